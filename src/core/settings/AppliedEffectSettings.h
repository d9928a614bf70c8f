// The status table: one row for each status effect, and the strength that a status has on each side.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/content/Asset.h"
#include "core/enums/CombatantEnums.h"
#include "core/enums/EnumArray.h"
#include "core/enums/StatusEnums.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

struct AppliedEffectData {
    bool CanBeIncreased = true;  // by a stance switch
    bool CanBeDecreased = true;  // by cleansing and dispelling
    bool DisplayDuration = true; // its icon shows the stacks
    int EffectValue = 0;         // its strength for each stack or trigger
    AppliedEffectType EffectType = AppliedEffectType::NONE;
    Engine::Sprite Sprite;
    AppliedEffectTag EffectTag = AppliedEffectTag::NONE;
    AppliedEffectTickDownTiming Timing = AppliedEffectTickDownTiming::EndOfTurn;
    Vesk::TickDownSpeed TickDownSpeed = TickDownSpeed::One;

    RECORD_FIELDS(AppliedEffectData, CanBeIncreased, CanBeDecreased, DisplayDuration, EffectValue, Sprite, EffectTag,
                  Timing, TickDownSpeed);
};

struct AppliedEffectSettings : Asset {
    AppliedEffectSettings() { RefreshEffects(); }

    static AppliedEffectSettings* Instance();

    static const Vesk::AppliedEffectData& GetData(AppliedEffectType type);
    static AppliedEffectTag GetEffectTag(AppliedEffectType type);
    // The row's value with every bonus that applies on that side. The bonuses are the hero's, whoever applied it.
    static int GetEffectValue(AppliedEffectType type, Faction affectedFaction, int rank = 1);
    static std::string GetEffectName(AppliedEffectType type);
    static std::string GetEffectDescription(AppliedEffectType type);
    static bool ShouldTriggerWhenCorrupted(AppliedEffectType type);

    EnumArray<AppliedEffectType, Vesk::AppliedEffectData> AppliedEffectData;

    RECORD_FIELDS(AppliedEffectSettings, AppliedEffectData);

private:
    // Tells each row which status it describes.
    void RefreshEffects();
};

} // namespace Vesk
