/*
 * Carries out the developer switches that are set, on the loaded profile and on the panels that
 * show it. Apply goes through them in a fixed order, which counts when several are set at once. A
 * bool is read through Take, which clears it in the same step, and a number goes back to its idle
 * value once it is used. Unlocking heroes or cards also saves the profile at once.
 */
#include "app/DeveloperSwitches.h"

#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "rewards/RunInventory.h"
#include "rules/cards/CardData.h"
#include "run/NavManager.h"
#include "run/portal/UIPortalMapRings.h"
#include "town/market/UIMarketPanel.h"
#include "town/quests/QuestManager.h"
#include "town/quests/UIQuestPanel.h"
#include "town/shrine/UIShrinePanel.h"

namespace Vesk {

namespace {

constexpr int MaxWinStreak = 3;
constexpr int RewardOnlyTier = 10;

bool Take(bool& developerSwitch) { return std::exchange(developerSwitch, false); }
const std::vector<int>& LevelThresholds() { return ProgressionSettings::Instance()->CharacterExpRequirements; }

void ShowerWithRiches(SaveData& profile) {
    profile.Gold() += 100000;
    profile.Aether() += 40000;
    profile.Gems() += 40000;
}

void RefreshQuestBoard() {
    if (const auto& board = UIQuestPanel::Instance()) board->Refresh();
}

void RefillRerolls(SaveData& profile) {
    profile.QuestRerolls = profile.UnlockedQuestSlots;
    RefreshQuestBoard();
}

void CompleteQuests() {
    const auto& quests = QuestManager::Instance();
    // Walks a copy, so that the loop holds even if progress changes the list of quests.
    for (const Quest& quest : std::vector(quests->CurrentQuests)) {
        quests->ProgressQuest(quest.QuestType, std::numeric_limits<int>::max(), Faction::Player);
    }
    quests->SaveQuests();
    RefreshQuestBoard();
}

// Adds one level's experience at a time and never takes any away: a hero at level 4 climbs to 7,
// one at level 9 stays there. The cap keeps the loop from waiting for a level above the top one.
void RaiseToLevel(SavedCharacter& hero, int level) {
    while (hero.CurrentLevel() < std::min(level, ProgressionSettings::Instance()->TopLevel()))
        hero.TotalExperience += hero.NextLevelExperience();
}

void MarkSeen(CardData& card, std::vector<int>& seen) {
    if (Contains(seen, card.CardID)) return;
    seen.push_back(card.CardID);
    card.RefreshUnlocked();
}

void UnlockEveryCard(SaveData& profile) {
    for (const auto& [id, card] : ResourcesManager::Instance()->CardData) {
        if (card->CanBeUnlocked() || card->UnlockTier == RewardOnlyTier) card->UnlockCard();
        if (card->CardOrigin == CardOrigin::Monster) MarkSeen(*card, profile.SeenMonsterCards);
        if (IsAnyOf(card->CardOrigin, CardOrigin::Weather, CardOrigin::Shrine))
            MarkSeen(*card, profile.SeenWeatherCards);
    }
    SaveLoad::Save();
}

void RefreshOffer(const auto& panel) {
    // The panel may not be there. The offers have been rerolled all the same.
    if (!panel) return;
    panel->RefreshIcons();
    panel->RefreshSlots();
}

void RerollOffers(SaveData& profile) {
    profile.PurchasedMarketBonuses.clear();
    UIMarketPanel::RerollMarketItems();
    profile.ActivatedIdols.clear();
    UIShrinePanel::RerollIdols();
    RefreshOffer(UIMarketPanel::Instance());
    RefreshOffer(UIShrinePanel::Instance());
}

void GiveLuckyCharms() {
    RunInventory::Instance()->MarketBonusItemsCount[MarketItem::Reroller] = 100;
    NavManager::Instance()->RefreshMarketItems();
}

void RerollPortal(SaveData& profile) {
    // The seed is set first, so that it is in place when the rings are shown again.
    if (profile.PortalMapData) profile.PortalMapData->PortalMapSeed = -1;
    if (const auto& portal = UIPortalMapRings::Instance()) portal->Debug_Reshow();
}

void CompleteEveryAdventure(SaveData& profile) {
    // Starts at 1, so the adventure type numbered 0 is left out, as is COUNT.
    for (int type = 1; type < Index(AdventureType::COUNT); ++type) {
        profile.CompletedAdventures.push_back(AdventureType(type));
    }
    profile.MaxUnlockedDepth = DeepestDepth;
    profile.Character(PlayableCharacter::Caitan).Unlocked = true;
}

void ApplyToHeroes(DeveloperSwitches& switches, SaveData& profile) {
    auto& heroes = profile.SavedCharacters;
    if (Take(switches.MaxHeroes)) {
        // Sets the total to the last threshold, whatever it was before.
        for (SavedCharacter& hero : heroes) hero.TotalExperience = LevelThresholds().back();
    }
    if (Take(switches.UnlockHeroes)) {
        for (SavedCharacter& hero : heroes) hero.Unlocked = true;
        SaveLoad::Save();
    }
    // Comes after the unlocking, so that heroes unlocked in the same call gain a level too.
    if (Take(switches.LevelUpHeroes)) {
        for (SavedCharacter& hero : heroes) {
            if (hero.Unlocked) RaiseToLevel(hero, hero.CurrentLevel() + 1);
        }
    }
    // Idle at 0. A level out of range does nothing and stays set. Unlike the step above, this one
    // raises locked heroes too.
    if (switches.SetHeroLevel >= 1 && switches.SetHeroLevel <= ProgressionSettings::Instance()->TopLevel()) {
        for (SavedCharacter& hero : heroes) RaiseToLevel(hero, switches.SetHeroLevel);
        switches.SetHeroLevel = 0;
    }
}

} // namespace

void DeveloperSwitches::Apply() {
    SaveData& profile = SaveLoad::Data();
    if (Take(GimmeGold)) ShowerWithRiches(profile);
    if (Take(FullQuestRerolls)) RefillRerolls(profile);
    if (Take(CompleteBounties)) CompleteQuests();
    ApplyToHeroes(*this, profile);
    if (Take(UnlockAllCards)) UnlockEveryCard(profile);
    // Idle at -1, since 0 is itself a streak that can be set. A 5 is cut to 3.
    if (SetConsecutiveWins >= 0)
        profile.ConsecutiveD4Wins = std::min(std::exchange(SetConsecutiveWins, -1), MaxWinStreak);
    if (Take(RerollMarket)) RerollOffers(profile);
    if (Take(RerollMapPortal)) RerollPortal(profile);
    if (Take(ManyLuckyCharms)) GiveLuckyCharms();
    // Comes after GimmeGold and overrules it: with 500 here, all three currencies are set to 500.
    if (SetAllCurrencies > 0) profile.Gold() = profile.Gems() = profile.Aether() = std::exchange(SetAllCurrencies, 0);
    // Comes before CompleteAdventures, so that with both set the list holds each adventure once.
    if (Take(ResetAdventures)) profile.CompletedAdventures.clear();
    if (Take(CompleteAdventures)) CompleteEveryAdventure(profile);
    if (Take(CompleteCurrentAdventureStep)) profile.CurrentAdventureProgress = 1;
}

} // namespace Vesk
