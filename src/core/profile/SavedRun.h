// The run in progress, as it stood when the map was last reached. It holds the seeds of the next fight, so a resumed
// run meets the same one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/enums/AttributeType.h"
#include "core/enums/TownEnums.h"
#include "core/enums/WorldEnums.h"
#include "core/profile/GlobalCombatAppliedEffect.h"
#include "core/profile/SavedCardSet.h"

namespace Vesk {

struct SavedRun {
    int MapSeed = 0;
    int CombatSeed = 0; // of the hero's deck, and of the next narrative event
    int CombatMonsterSeed = 0;
    int CombatWeatherSeed = 0;
    int CombatCreationSeed = 0;
    PlayableCharacter CurrentCharacter = PlayableCharacter::NONE;
    SavedCardSet CardSet;
    int ChosenDeckId = 0;
    int RestRemaining = 0;
    bool HasRested = false;
    int MaxHealthBonus = 0, MaxManaBonus = 0, MaxShieldBonus = 0, RecoveryBonus = 0; // reserved
    int PlayerHealth = 0;
    int RecoverableHealth = 0;
    std::vector<int> EquipmentIds;
    std::vector<int> TrinketIds;
    int Energy = 0;
    int EpicCardEnergy = 0; // reserved
    std::vector<GlobalCombatAppliedEffect> GlobalCombatAppliedEffects;
    AreaType CurrentArea = AreaType::None;
    std::vector<MapNodeState> MapNodeStates;
    Platform::SizedArray<int64_t, CountOf<Currency>> Currencies;
    Platform::SizedArray<int, CountOf<MarketItem>> MarketItems;
    int CurrentDepth = 0; // the level of CurrentArea
    std::vector<std::string> SeenNCEs;
    int Restarts = 0;
    std::vector<AttributeType> BonusAttributeTypes; // pairwise with their values
    std::vector<int> BonusAttributeValues;
    int QuestsCompletedThisRun = 0;

    RECORD_FIELDS(SavedRun, MapSeed, CombatSeed, CombatMonsterSeed, CombatWeatherSeed, CombatCreationSeed,
                  CurrentCharacter, CardSet, ChosenDeckId, RestRemaining, HasRested, MaxHealthBonus, MaxManaBonus,
                  MaxShieldBonus, RecoveryBonus, PlayerHealth, RecoverableHealth, EquipmentIds, TrinketIds, Energy,
                  EpicCardEnergy, GlobalCombatAppliedEffects, CurrentArea, MapNodeStates, Currencies, MarketItems,
                  CurrentDepth, SeenNCEs, Restarts, BonusAttributeTypes, BonusAttributeValues, QuestsCompletedThisRun);
};

} // namespace Vesk
