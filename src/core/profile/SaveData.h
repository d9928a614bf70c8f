// The player's profile: all that the game keeps from one launch to the next. The names, types and order of its fields
// are the stored format, here and in the records that it holds: fields are only ever appended.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/enums/TutorialType.h"
#include "core/profile/PortalMap.h"
#include "core/profile/Quest.h"
#include "core/profile/SavedCharacter.h"
#include "core/profile/SavedRun.h"

namespace Vesk {

struct SaveData {
    static constexpr PlayableCharacter FirstHero = PlayableCharacter::Raodan;
    static constexpr float DefaultVolume = 6;
    static constexpr float MaxVolume = 10;
    static constexpr size_t HeroSlots = CountOf<PlayableCharacter>;

    SaveData();

    // Repairs what an old or damaged file may have left unusable. Every profile goes through it before use.
    void VerifyInitialization();

    SavedCharacter& Character(PlayableCharacter hero) { return SavedCharacters.at(Index(hero)); }
    const SavedCharacter& Character(PlayableCharacter hero) const { return SavedCharacters.at(Index(hero)); }
    int64_t& Gold() { return Currencies[Index(Currency::Gold)]; }
    int64_t& Aether() { return Currencies[Index(Currency::AetherMat)]; }
    int64_t& Gems() { return Currencies[Index(Currency::Gems)]; }
    bool IsIdolActivated(IdolType idol) const;
    bool HasBought(MarketItem item) const;
    bool HasCompleted(AdventureType adventure) const;
    bool GetIsHighPerformance() const;

    std::vector<int> UnlockedCardIdsList;
    std::vector<int> NewCardIdsList;          // unlocked, but not yet looked at
    std::vector<int> NewCardIdsToDismissList; // looked at in the browser that is open now
    // A slot for each hero, by number; a file may hold more, and keeps them.
    Platform::Array<SavedCharacter> SavedCharacters = Platform::Array<SavedCharacter>(HeroSlots);
    std::vector<TutorialType> CompletedTutorials;
    std::vector<Quest> CurrentQuests;
    std::vector<int> SeenMonsterCards;
    std::vector<int> SeenWeatherCards; // shrine cards too
    std::vector<int> SeenTrinketCards;
    std::vector<int> PurchasedCardbacks;
    std::optional<SavedRun> OngoingRun;
    PlayableCharacter LastPlayedCharacter = PlayableCharacter::NONE;
    AreaType DefeatedAreas = AreaType::None;
    int QuestRerolls = 0;
    int CurrentDepth = 1; // chosen at the portal
    std::optional<PortalMap> PortalMapData;
    int ConsecutiveD4Wins = 0;
    std::optional<Platform::Array<MarketItem>> CurrentMarketOptions; // absent until they are rolled
    std::optional<Platform::Array<IdolType>> CurrentShrineOptions;
    int MarketTrinketOptionId = 0;
    std::vector<MarketItem> PurchasedMarketBonuses;
    std::vector<IdolType> ActivatedIdols;
    bool HasFinishedFirstRun = false;
    int MaxUnlockedDepth = 1;
    int UnlockedQuestSlots = 1;
    Platform::SizedArray<int, CountOf<ForgeUpgrade>> ForgeUpgrades;
    Platform::SizedArray<int, CountOf<MarketUpgrade>> MarketUpgrades;
    int ShrineUpgrades = 0;
    bool UncappedShrine = false;
    std::vector<AdventureType> CompletedAdventures;
    AdventureType CurrentAdventure = AdventureType::NONE;
    int CurrentAdventureStep = 0;
    float CurrentAdventureProgress = 0; // 1 when the step is done
    std::vector<int> AdventureItemRewards;
    int MaxShrineVictory = 0; // the most idols that a run at the deepest depth was won with
    bool HasWonQuickplay = false;
    int QuickplayVictories = 0;
    Platform::SizedArray<int64_t, CountOf<Currency>> Currencies;
    bool Quickplay = false;
    bool DraftMode = false;
    bool RushMode = false;
    float MusicVolume = DefaultVolume;
    float SoundVolume = DefaultVolume;
    bool GottaGoFast = false;
    bool EnableGPG = true;     // part of the stored format only
    bool AutoCloudSave = true; // likewise
    bool HighPerformanceMode = false;
    bool LockIdols = false;
    bool SaveEmail = false;
    std::string SavedEmail;
    bool UseMobileUI = false;
    bool ForceEnglish = false; // part of the stored format only
    double PreviousGameVersion = 0;

    // Of old versions; the migration moves them into the lists.
    std::set<int> UnlockedCardIds;
    std::set<int> NewCardIds;
    std::set<int> NewCardIdsToDismiss;

    RECORD_FIELDS(SaveData, UnlockedCardIdsList, NewCardIdsList, NewCardIdsToDismissList, SavedCharacters,
                  CompletedTutorials, CurrentQuests, SeenMonsterCards, SeenWeatherCards, SeenTrinketCards,
                  PurchasedCardbacks, OngoingRun, LastPlayedCharacter, DefeatedAreas, QuestRerolls, CurrentDepth,
                  PortalMapData, ConsecutiveD4Wins, CurrentMarketOptions, CurrentShrineOptions, MarketTrinketOptionId,
                  PurchasedMarketBonuses, ActivatedIdols, HasFinishedFirstRun, MaxUnlockedDepth, UnlockedQuestSlots,
                  ForgeUpgrades, MarketUpgrades, ShrineUpgrades, UncappedShrine, CompletedAdventures, CurrentAdventure,
                  CurrentAdventureStep, CurrentAdventureProgress, AdventureItemRewards, MaxShrineVictory,
                  HasWonQuickplay, QuickplayVictories, Currencies, Quickplay, DraftMode, RushMode, MusicVolume,
                  SoundVolume, GottaGoFast, EnableGPG, AutoCloudSave, HighPerformanceMode, LockIdols, SaveEmail,
                  SavedEmail, UseMobileUI, ForceEnglish, PreviousGameVersion, UnlockedCardIds, NewCardIds,
                  NewCardIdsToDismiss);
};

} // namespace Vesk
