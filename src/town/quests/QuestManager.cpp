/*
 * Keeps the list of current quests: it loads them, draws new ones until each unlocked slot is
 * filled, adds reported progress, and swaps a quest for a successor. All of this works on
 * `CurrentQuests`; the profile's own list changes only in `SaveQuests`. Rewards go into the
 * profile's purse at once, so whoever calls `CompleteQuest` has to call `SaveQuests` too.
 */
#include "town/quests/QuestManager.h"

#include <algorithm>

#include "core/RandomPicks.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/QuestSettings.h"
#include "rules/cards/CardData.h"

namespace Vesk {
namespace {

// The quest of a new player, which the first hero's starting deck can do.
constexpr QuestType FirstQuest = QuestType::FreezeEnemies;

bool HasHeroOfLevel(int level) {
    return std::ranges::any_of(SaveLoad::Data().SavedCharacters,
                               [level](const SavedCharacter& hero) { return hero.CurrentLevel() >= level; });
}

// Quests stay a tier behind the deepest depth unlocked, unless some hero is ready for it.
int CurrentTier() {
    const int deeperDepths = std::max(0, SaveLoad::Data().MaxUnlockedDepth - 1);
    const bool isReady = (deeperDepths == 1 && HasHeroOfLevel(3)) || (deeperDepths == 2 && HasHeroOfLevel(6));
    // With `MaxUnlockedDepth` at 3 there are 2 deeper depths: a hero of level 6 gives tier 2,
    // otherwise it is 1. At depth 1 the sum gives -1, which the clamp lifts to 0.
    return std::clamp(isReady ? deeperDepths : deeperDepths - 1, 0, QuestTiers - 1);
}

bool IsUnlocked(PlayableCharacter hero) { return SaveLoad::Data().Character(hero).Unlocked; }

bool IsOffered(QuestType type, int tier) {
    const PlayableCharacter hero = QuestSettings::GetRequiredCharacter(type);
    return type != QuestType::NONE && QuestSettings::GetRequiredDepth(type) <= tier &&
           (hero == PlayableCharacter::NONE || IsUnlocked(hero));
}

QuestType DrawType(int tier, const std::vector<Quest>& current, QuestType previous) {
    if (!SaveLoad::Data().HasFinishedFirstRun) return FirstQuest;
    auto types = MembersOf<QuestType>();
    std::erase_if(types, [&](QuestType type) {
        return !IsOffered(type, tier) || type == previous || std::ranges::count(current, type, &Quest::QuestType) > 0;
    });
    // A pick needs a candidate, so an empty list falls back to `FirstQuest`, whatever is on the
    // board.
    return types.empty() ? FirstQuest : PickAtRandom(types);
}

PlayableCharacter DrawHero() {
    auto heroes = MembersOf<PlayableCharacter>();
    std::erase_if(heroes, [](PlayableCharacter hero) { return hero == PlayableCharacter::NONE || !IsUnlocked(hero); });
    return heroes.empty() ? PlayableCharacter::Raodan : PickAtRandom(heroes);
}

// The modifier decides how a report counts. For the boss quest it is a hero's index that must
// match; otherwise, above 0, it is a threshold: with 5, a report of 7 adds 1 and a report of 4
// adds nothing. Without one, the reported amount itself is added.
int ProgressFrom(const Quest& quest, int reported) {
    if (quest.QuestType == QuestType::DefeatBossesWithCharacter) return reported == quest.QuestModifier ? 1 : 0;
    if (quest.QuestModifier > 0) return reported >= quest.QuestModifier ? 1 : 0;
    return std::max(0, reported);
}

} // namespace

// Loading replaces the whole list, so it has to come before the empty slots are filled.
void QuestManager::Start() {
    LoadQuests();
    FillQuestSlots();
}

void QuestManager::LoadQuests() { CurrentQuests = SaveLoad::Data().CurrentQuests; }

void QuestManager::SaveQuests() const { SaveLoad::Data().CurrentQuests = CurrentQuests; }

void QuestManager::FillQuestSlots() {
    while (std::ssize(CurrentQuests) < SaveLoad::Data().UnlockedQuestSlots) CreateNewQuest();
}

Quest QuestManager::CreateNewQuest(int index, QuestType previousType) {
    const int tier = CurrentTier();
    const QuestType type = DrawType(tier, CurrentQuests, previousType);
    const bool namesHero = type == QuestType::DefeatBossesWithCharacter;
    const Quest quest{
        .QuestType = type,
        .QuestModifier = namesHero ? Index(DrawHero()) : QuestSettings::GetModifier(type, tier),
        .MaxProgress = QuestSettings::GetMaxValue(type, tier),
        .Reward = QuestSettings::GetReward(tier),
    };
    const bool hasSlot = index >= 0 && index < std::ssize(CurrentQuests);
    // When the last of three quests was erased, index 2 is no longer below the size, and the end
    // is slot 2 again.
    CurrentQuests.insert(hasSlot ? CurrentQuests.begin() + index : CurrentQuests.end(), quest);
    return quest;
}

void QuestManager::ProgressQuest(QuestType type, int value, Faction faction) {
    if (faction != Faction::Player) return;
    for (Quest& quest : CurrentQuests) {
        if (quest.QuestType != type || quest.IsCompleted()) continue;
        // Summed in 64 bits, so that a large report cannot overflow before the cap applies.
        const int64_t reached = int64_t{quest.CurrentProgress} + ProgressFrom(quest, value);
        quest.CurrentProgress = static_cast<int>(std::min<int64_t>(reached, quest.MaxProgress));
        // Raised inside the loop over `CurrentQuests`, so a listener must not add or remove
        // quests.
        if (quest.IsCompleted()) OnQuestCompletedEvent.Invoke(quest);
    }
}

Quest QuestManager::CompleteQuest(int index, bool giveRewards) {
    // A copy, because the entry is erased before its type is passed on to keep the successor from
    // repeating it.
    const Quest quest = CurrentQuests.at(index);
    if (giveRewards) {
        const Payment payment = PaymentFor(quest);
        SaveLoad::Data().Currencies[Index(payment.Currency)] += payment.Amount;
    }
    CurrentQuests.erase(CurrentQuests.begin() + index);
    return CreateNewQuest(index, quest.QuestType);
}

QuestManager::Payment QuestManager::PaymentFor(const Quest& quest) {
    const bool hasCardsToUnlock = std::ranges::any_of(ResourcesManager::Instance()->CardData,
                                                      [](const auto& entry) { return entry.second->CanBeUnlocked(); });
    if (hasCardsToUnlock) return {Currency::AetherMat, quest.Reward};
    // The currency is decided at each call, not stored in the quest. A reward of 40 at a ratio of
    // 2.5 makes 100 gold.
    return {Currency::Gold, RoundToInt(quest.Reward * QuestSettings::Instance()->AetherToGoldRatio)};
}

} // namespace Vesk
