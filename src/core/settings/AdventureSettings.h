// The guild's adventures, step by step.
#pragma once

#include <array>
#include <vector>

#include "core/Prelude.h"
#include "core/content/Asset.h"
#include "core/enums/CombatantEnums.h"
#include "core/enums/TownEnums.h"
#include "core/enums/WorldEnums.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

class AbstractScriptableEvent;
class CombatEvent;
class NonCombatEventCanvas;

// An event that an adventure puts on the map.
struct AdventureEvent {
    AbstractScriptableEvent* Event = nullptr;
    CombatPlacement MapPlacement = CombatPlacement::IntroFights;
    Vesk::AreaType AreaType = AreaType::None;

    RECORD_FIELDS(AdventureEvent, Event, MapPlacement, AreaType);
};

// One step of an adventure. An id of -1 is no item or card.
struct AdventureData {
    bool IsConditionFulfilled() const;

    AdventureType Type = AdventureType::NONE;
    int StepNumber = 0;
    bool FinalStep = false;
    int RequiredDepth = 1;
    int Difficulty = 0;
    AdventureCondition Condition = AdventureCondition::NONE;
    PlayableCharacter ForceCharacter = PlayableCharacter::NONE;
    PlayableCharacter PreventCharacter = PlayableCharacter::NONE;
    AreaType PreventAreas = AreaType::None;
    Engine::Sprite Sprite;
    std::vector<AdventureEvent> Events;
    CombatEvent* FinalBossOverride = nullptr;
    int StartingItemId = -1;
    int DetectorItemId = -1; // what the hero must carry to find the step's events
    std::array<int, 2> CardRewardIds{-1, -1};
    int ItemRewardId = -1;

    RECORD_FIELDS(AdventureData, Type, StepNumber, FinalStep, RequiredDepth, Difficulty, Condition, ForceCharacter,
                  PreventCharacter, PreventAreas, Sprite, Events, FinalBossOverride, StartingItemId, DetectorItemId,
                  CardRewardIds, ItemRewardId);
};

struct AdventureSettings : Asset {
    static AdventureSettings* Instance();

    // The step that the profile is on; null without one.
    const Vesk::AdventureData* CurrentAdventure() const;
    // Counts one of the current step's events as done.
    void StepCurrentAdventureProgress() const;

    std::vector<Vesk::AdventureData> AdventureData;
    NonCombatEventCanvas* NoDetectorEvent = nullptr;

    RECORD_FIELDS(AdventureSettings, AdventureData, NoDetectorEvent);
};

} // namespace Vesk
