/*
 * Credits a finished run to the profile and later shows the player what it brought. Credit does
 * the lasting work once, and keeps the hero and the experience before and after. Open has to come
 * after it, and replays the gain from those kept values without paying again. The bar runs as a
 * routine over several frames; if a level was gained, that routine ends in the fanfare, which
 * brings back the continue button.
 */
#include "rewards/recap/UIRunRewards.h"

#include "app/SceneCoordinator.h"
#include "app/audio/AudioManager.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "engine/animation/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "rewards/RunInventory.h"
#include "rewards/Supplies.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "town/quests/QuestManager.h"
#include "town/shrine/UIShrinePanel.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/effects/UITextNumberChanger.h"

namespace Vesk {
namespace {

constexpr int PacksForFirstRun = 2;
constexpr int PlainStreak = 2; // it grows one longer only under more idols than that
constexpr float ShahruOffset = -133;
constexpr float BarSeconds = 2;
constexpr float FanfareVolume = 1.5f;

constexpr int DeckEditingLevel = 2;
constexpr int PoolEditingLevel = 3;
// Governs only which levels reveal cards on screen. What is unlocked depends on each card's own
// tier.
constexpr std::array NewCardLevels{2, 5, 8};
constexpr std::array TrinketSlotLevels{3, 6, 9};

// Whatever came of it, the first run is worth exactly one level, and the aether for two packs.
void GiveFirstRunGifts() {
    const ProgressionSettings& progression = *ProgressionSettings::Instance();
    // Assigned, not added, so it replaces whatever the run earned, a boss bonus included.
    RunInventory::Instance()->Experience() = progression.CharacterExpRequirements.at(1);
    Supplies::Credit(Currency::AetherMat, PacksForFirstRun * progression.AetherCostPerPack);
}

// Counts only at the deepest depth and outside adventures. A defeat takes one off instead of
// starting over, and never goes below 0. From 2, a win under three idols gives 3, while a win
// under two stays at 2.
void CountStreak(SaveData& profile, bool victory) {
    if (profile.CurrentDepth != DeepestDepth || profile.CurrentAdventure != AdventureType::NONE) return;
    const int longest = victory && std::ssize(profile.ActivatedIdols) > PlainStreak ? PlainStreak + 1 : PlainStreak;
    profile.ConsecutiveD4Wins = std::clamp(profile.ConsecutiveD4Wins + (victory ? 1 : -1), 0, longest);
}

// A notice stands in a row with its picture.
void ShowNotice(const Ref<Text>& notice, std::string_view text) {
    notice->Node().Parent()->SetActive(!text.empty());
    notice->SetText(text);
}

std::string EditingNotice(int level) {
    if (level == DeckEditingLevel) return Translate("UI/Recap_EditDeck");
    return level == PoolEditingLevel ? Translate("UI/Recap_EditPool") : "";
}

// The first passive is the hero's from the start.
std::string PassiveNotice(const PlayerStatBlock& hero, int level) {
    for (int passive = 1; passive < std::ssize(hero.BonusLevels); ++passive) {
        if (hero.BonusLevels[passive] == level)
            return Translate("UI/Recap_NewPassive") + hero.GetLevelBonusAttribute(passive).GetValueString(true);
    }
    return {};
}

// The cards of the hero's own that a level brings into deck building, in catalogue order.
std::vector<CardData*> CardsUnlockedAt(PlayableCharacter hero, int level) {
    std::vector<CardData*> cards;
    for (const auto& [id, card] : ResourcesManager::Instance()->CardData) {
        if (ToCharacter(card->CardOrigin) == hero && card->UnlockTier == level && card->IncludeInDeckbuilding)
            cards.push_back(card);
    }
    return cards;
}

// Levels are worked out from a hero's total experience alone.
SavedCharacter WithExperience(int total) {
    SavedCharacter hero;
    hero.TotalExperience = total;
    return hero;
}

} // namespace

// The order matters: the gifts must be in the run's experience before CreditLevels reads it, and
// the streak must be counted before the idols are cleared. The caller saves afterwards.
void UIRunRewards::Credit(bool victory) {
    if (std::exchange(_IsCredited, true)) return;
    SaveData& profile = SaveLoad::Data();
    // Kept for Open, which draws this hero after the run's player has been reset.
    _Player = RunInventory::Instance()->CurrentPlayer;
    UIShrinePanel::RerollIdols();

    if (!profile.HasFinishedFirstRun) GiveFirstRunGifts();
    CountStreak(profile, victory);
    profile.ActivatedIdols.clear();
    CreditLevels();

    profile.HasFinishedFirstRun = true;
    // With the ongoing run gone from the profile, the save that follows leaves nothing to resume.
    profile.OngoingRun.reset();
    QuestManager::Instance()->SaveQuests();
}

// A hero at the top level earns nothing more. Every level gained pays its aether and unlocks its cards.
void UIRunRewards::CreditLevels() {
    SavedCharacter& record = SaveLoad::Data().Character(_Player->Character());
    const int oldLevel = record.CurrentLevel();
    _ExperienceBefore = record.TotalExperience;
    if (oldLevel < ProgressionSettings::Instance()->TopLevel())
        record.TotalExperience =
            SaturatingAdd(record.TotalExperience, Saturate(RunInventory::Instance()->Experience()));
    _ExperienceAfter = record.TotalExperience;

    // Starts above the old level, so going from 2 to 4 pays for 3 and 4. The loop is empty if no
    // level was gained.
    for (int level = oldLevel + 1; level <= record.CurrentLevel(); ++level) {
        SaveLoad::Data().Aether() += ProgressionSettings::Instance()->AetherGainPerLevelUp;
        for (CardData* card : CardsUnlockedAt(_Player->Character(), level)) {
            // The flag marks the card in memory, and the list records its id in the profile.
            card->NewCard = true;
            SaveLoad::Data().NewCardIdsList.push_back(card->CardID);
        }
    }
}

void UIRunRewards::Open() {
    RunInventory& run = *RunInventory::Instance();
    ShowCenterScreen(*this);
    run.ResetPlayer();

    _CharacterSprite->Initialize(_Player->PlayerStats(), false);
    _CharacterSprite->Node().AnchoredPosition.X = _Player->Character() == PlayableCharacter::Shahru ? ShahruOffset : 0;
    RefreshLevels();

    _RewardGold->SetNumber(run.Gold(), true);
    _RewardAether->SetNumber(run.Aether(), true);
    _RewardGems->SetNumber(run.Gems(), true);
    _RewardExperience->SetNumber(run.Experience(), true);
}

// The profile is already up to date, so the old state is rebuilt from _ExperienceBefore. A hero at
// the top gets a full bar and no routine.
void UIRunRewards::RefreshLevels() {
    const SavedCharacter before = WithExperience(_ExperienceBefore);
    const int oldLevel = before.CurrentLevel();
    const int newLevel = WithExperience(_ExperienceAfter).CurrentLevel();
    const int topLevel = ProgressionSettings::Instance()->TopLevel();
    ShowHeroLevel(oldLevel);
    if (oldLevel < topLevel) {
        const auto start = static_cast<float>(before.CurrentExperience());
        // The end is measured from the start of the old level and may pass its limit: 40 of 100
        // with a gain of 90 ends at 130.
        StartRoutine(RefreshExpGained(start, start + static_cast<float>(_ExperienceAfter - _ExperienceBefore),
                                      static_cast<float>(before.NextLevelExperience())));
    } else {
        ShowBar(1, Translate("Characters/CharacterLevel", topLevel));
    }

    // After a new level the button waits for the fanfare.
    _ContinueButton->SetActive(newLevel == oldLevel);
    _NewLevelText->SetText(Translate("Characters/CharacterLevel", newLevel));
    // These run at once, without waiting for the bar, so after several levels the notices are
    // those of the last.
    for (int level = oldLevel + 1; level <= newLevel; ++level) LevelUp(level);
}

// Fills the bar over two seconds, or until it reaches the level's limit. Without a gain it draws
// once and ends.
Routine UIRunRewards::RefreshExpGained(float startingExp, float endExp, float maxExp) {
    for (float progress = 0;; progress += Time::Delta() / BarSeconds) {
        // From progress 1 on, the exact end value is used, so the comparisons below are sure to be
        // met.
        const float shown = progress < 1 ? SmoothStep(startingExp, endExp, progress) : endExp;
        // Tested before the end of the gain, so experience that fills the level exactly still
        // counts as a new level.
        if (shown >= maxExp) break;
        ShowBar(shown / maxExp, Format("{0} / {1}", RoundToInt(shown), RoundToInt(maxExp)));
        if (shown >= endExp) co_return;
        co_await NextFrame();
    }
    ShowBar(1, Translate("UI/Recap_LevelUp"));
    ShowLevelUp();
}

void UIRunRewards::ShowHeroLevel(int level) {
    _HeroText->SetText(_Player->GetName() + " · " + Translate("Characters/CharacterLevel", level));
}

void UIRunRewards::ShowBar(float fill, std::string_view text) {
    _ExpBarFill->FillAmount = fill;
    _ExpBarText->SetText(text);
}

// Each level replaces the notices of the one before.
void UIRunRewards::LevelUp(int level) {
    _AetherGains->SetText(fmt::format("+{}", ProgressionSettings::Instance()->AetherGainPerLevelUp));
    ShowNotice(_EditingText, EditingNotice(level));
    ShowNotice(_NewPassiveText, PassiveNotice(*_Player->PlayerStats(), level));
    _NewTrinketSlotText->SetActive(Contains(TrinketSlotLevels, level));
    _UICardsPlaceholder->SetActive(Contains(NewCardLevels, level));
    if (Contains(NewCardLevels, level)) RevealCards(level);
}

// Shows as many cards as there are slots and leaves out the rest. Unused slots are hidden, and
// with no cards at all the whole placeholder goes, although LevelUp had just switched it on.
void UIRunRewards::RevealCards(int level) {
    size_t shown = 0;
    for (CardData* card : CardsUnlockedAt(_Player->Character(), level)) {
        if (shown < _UICards.size()) _UICards[shown++]->SetCurrentCard(Card::Create(card));
    }
    for (size_t i = 0; i < _UICards.size(); ++i) _UICards[i]->Node().Parent()->SetActive(i < shown);
    _UICardsPlaceholder->SetActive(shown > 0);
}

// Does nothing while the animation is playing, so the fanfare is not doubled. The heading jumps
// straight to the final level, even after several.
void UIRunRewards::ShowLevelUp() {
    if (_LevelUpAnimation->IsPlaying()) return;
    ShowHeroLevel(WithExperience(_ExperienceAfter).CurrentLevel());
    _LevelUpAnimation->Play();
    for (const auto& confetti : _Confettis) confetti->Play();
    // The music stops first, so that the fanfare is heard alone.
    AudioManager::Instance()->StopCurrentSoundtrack();
    PlayUISound(AudioSettings::Instance()->LevelUpSound, FanfareVolume);
    // RefreshLevels hid the button for a new level, and this brings it back; without it the player
    // could not leave.
    _ContinueButton->SetActive(true);
}

void UIRunRewards::Continue() { SceneCoordinator::Instance()->LoadTownScene(false, 0); }

} // namespace Vesk
