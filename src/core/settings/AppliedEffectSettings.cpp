/*
 * Gives a status its strength, name and description. A strength starts as the value in the
 * settings' table and, while the inventory has a current player, is adjusted by who bears it: on a
 * monster the hero's attributes add to what is inflicted, on the hero to what is borne, and other
 * factions get the plain value. Names and descriptions are translations looked up by a key built
 * from the status.
 */
#include "core/settings/AppliedEffectSettings.h"

#include "rewards/RunInventory.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"

namespace Vesk {
namespace {

using Status = AppliedEffectType;
using Stat = AttributeType;

constexpr int ScorchingWindsBurnBonus = 3;
constexpr int FatigueThresholdOutsideRuns = 5;

// What the weather and the fire masters of one side add to each tick of Burn.
int BurnBonusInFight(Faction stokers) {
    // The weather's 3 is added whichever side stokes.
    int bonus = Arena::HasWeather(WeatherType::ScorchingWinds) ? ScorchingWindsBurnBonus : 0;
    for (const EntityPtr& stoker : Arena::Side(stokers))
        bonus = SaturatingAdd(bonus, stoker->Stacks(Status::FireMastery));
    return bonus;
}

int ValueOnMonster(Status type, int value, const Entity& hero) {
    const auto stat = [&](Stat attribute) { return hero.GetAttributeValue(attribute); };
    switch (type) {
        case Status::Weak:
        case Status::Vulnerable:
        case Status::Frail: return value + stat(Stat::DebuffEffects);
        // Value 2, attribute bonus 1 and 2 stacks on the hero make 5; ScorchingWinds and one stack
        // among the allies add 3 + 1, for 9.
        case Status::Burn:
            return SaturatingAdd(value + stat(Stat::BurnEffectDamageBonus) + hero.Stacks(Status::FireMastery),
                                 BurnBonusInFight(Faction::Ally));
        case Status::Frostbite: return value + stat(Stat::FrostbiteEffectDamageBonus);
        // The attribute is a percentage of the value: 20 with a bonus of 25 becomes 20 + 5 = 25.
        case Status::Doom: return value + RoundToInt(float(value) * 0.01f * float(stat(Stat::DoomEffectsBonus)));
        case Status::Crystallize: return value + stat(Stat::CrystallizeEffectBonus);
        default: return value;
    }
}

int ValueOnHero(Status type, int value, const Entity& hero, int rank) {
    const auto stat = [&](Stat attribute) { return hero.GetAttributeValue(attribute); };
    // Rank 1 adds nothing; an attribute of 2 at rank 3 adds 2 * 2 = 4. With the floor of 0 this
    // share never lowers the value.
    const auto perExtraRank = [&](Stat attribute) { return std::max(0, stat(attribute) * (rank - 1)); };
    switch (type) {
        case Status::Weak:
        case Status::Vulnerable:
        case Status::Frail: return value + stat(Stat::DebuffEffectsSelf);
        case Status::Mighty:
        case Status::Adept: return value + stat(Stat::BuffEffects) + perExtraRank(Stat::BuffRankEffectiveness);
        case Status::Tough: return value + stat(Stat::BuffEffects);
        case Status::FrostRune: return value + stat(Stat::RuneStatusBonus) + stat(Stat::RuneFrostStatusBonus);
        case Status::ShockRune: return value + stat(Stat::RuneStatusBonus) + stat(Stat::RuneShockStatusBonus);
        case Status::ArcaneRune: return value + stat(Stat::RuneStatusBonus) + stat(Stat::RuneArcaneStatusBonus);
        // Here the monsters' FireMastery counts, not the hero's.
        case Status::Burn: return value + BurnBonusInFight(Faction::Monster);
        // The table's value is ignored: the hero's own threshold counts while there is a
        // coordinator, and a fixed 5 without one.
        case Status::Fatigue:
            return GameplayCoordinator::Exists() ? hero.CurrentFatigueThreshold() : FatigueThresholdOutsideRuns;
        case Status::FrostBarrier:
        case Status::ShockBarrier:
        case Status::ArcaneBarrier: return value + stat(Stat::BarrierEffectBonus);
        case Status::Critical: return value + perExtraRank(Stat::CriticalBoostPerRank);
        case Status::ManaBoost: return value + stat(Stat::ManaBoostEffect);
        default: return value;
    }
}

// Statuses that map to the same description share its name and text.
std::string KeywordTerm(Status type) {
    return "EffectDescriptions/Description_" + NameOf(UIKeywordDescriptionPanel::EffectTypeToDescription(type));
}

} // namespace

void AppliedEffectSettings::RefreshEffects() {
    // Makes the type stored in each entry agree with the status that the entry is indexed by.
    for (const Status type : MembersOf<Status>()) AppliedEffectData[type].EffectType = type;
}

const AppliedEffectData& AppliedEffectSettings::GetData(Status type) { return Instance()->AppliedEffectData[type]; }

AppliedEffectTag AppliedEffectSettings::GetEffectTag(Status type) { return GetData(type).EffectTag; }

int AppliedEffectSettings::GetEffectValue(Status type, Faction affectedFaction, int rank) {
    const int value = GetData(type).EffectValue;
    const auto& inventory = RunInventory::Instance();
    // Without a hero there are no attributes to read, so the table's value stands.
    if (!inventory || !inventory->CurrentPlayer) return value;

    const Entity& hero = *inventory->CurrentPlayer;
    if (affectedFaction == Faction::Monster) return ValueOnMonster(type, value, hero);
    return affectedFaction == Faction::Player ? ValueOnHero(type, value, hero, rank) : value;
}

std::string AppliedEffectSettings::GetEffectName(Status type) { return Translate(KeywordTerm(type) + "_Name"); }

std::string AppliedEffectSettings::GetEffectDescription(Status type) { return Translate(KeywordTerm(type) + "_Text"); }

bool AppliedEffectSettings::ShouldTriggerWhenCorrupted(Status type) {
    using enum AppliedEffectType;
    // A status that is not listed gives false, so a new one that should trigger must be added
    // here.
    return IsAnyOf(type, Burn, Bleed, Frostbite, Leech, ArcaneLeak, Poison, Overcharged, Curse, Decay, BrainFreeze);
}

} // namespace Vesk
