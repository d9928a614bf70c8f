// The effect modes that fill and empty the Frost, Arcane and Shock bars.
#include "combat/Hits.h"
#include "combat/effects/EffectTable.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

constexpr float PauseBetweenBars = 0.25f;

// The damage that the caster's stats add whenever it fills another's bar.
int DamageForFilling(const EffectLine& line) {
    // Filling one's own bar costs no health, and a negative stat counts as 0 instead of healing
    // the target.
    return line.Caster == line.Target ? 0 : std::max(0, StatOf(line.Caster, AttributeType::StatusAppliedDamageDealt));
}

Routine ApplyStatus(EffectLine& line, StatusType bar) {
    int amount =
        RoundToInt(line.Effect->CalculateStatusApplied(line.Target, line.Caster, line.Card, {.ApplyRandom = true}));
    NoteIfPlatedAbsorbed(line.Target, amount, line.Roll.Result);
    // Here the amount is a level to reach. Aiming for 8 with the bar at 5 adds 3, and with the bar
    // at 9 adds nothing, so this mode does not lower a bar.
    if (line.Mode() == EffectMode::ModifyStatusTo) amount = std::max(0, amount - line.Target->Bar(bar));

    co_await line.Target->ModifyStatus(amount, line.Roll.Result, bar, line.Caster, line.Card);
    // Goes by the line's Value, so a line that drains the bar deals no extra damage.
    if (line.Value > 0) line.Target->ModifyHealth(-DamageForFilling(line), HitResult::Hit);
}

Routine ChangeBar(EffectLine& line) {
    co_await line.LeadWithVFX(line.Target);
    co_await ApplyStatus(line, line.Effect->StatusType);
}

Routine ChangeRandomBar(EffectLine& line) {
    // Starting at Frost keeps NONE out of the draw.
    const auto bar = StatusType(Random::Range(Index(StatusType::Frost), CountOf<StatusType>));
    // The particles of the drawn bar stand in for the line's own effect, so it is marked as
    // played.
    line.FxPlayed = true;
    PlayOn(*line.Target, BarParticles(bar));
    co_await ApplyStatus(line, bar);
}

Routine ChangeBarByFixedAmount(EffectLine& line) {
    const StatusType bar = line.Effect->StatusType;
    co_await line.LeadWithVFX(line.Target);
    // Tested before the bar changes. A line of -3 fulfils the condition with 3 points on the bar
    // but not with 2, and takes points off either way.
    if (line.Value < 0 && line.Target->Bar(bar) >= -line.Value) line.Card->JustFulfilledCondition = true;
    co_await line.Target->ModifyStatus(line.Value, line.Roll.Result, bar, line.Caster, line.Card);
}

Routine FillAllBars(EffectLine& line) {
    // Read once, then dealt after each bar as a hit of its own: a stat of 2 means three hits of 2,
    // not one of 6.
    const int damage = DamageForFilling(line);
    for (const StatusType bar : {StatusType::Frost, StatusType::Shock, StatusType::Arcane}) {
        if (bar != StatusType::Frost) co_await Wait(PauseBetweenBars);
        co_await line.Target->ModifyStatus(line.Value, line.Roll.Result, bar, line.Caster);
        if (damage == 0) continue;
        co_await Wait(PauseBetweenBars);
        line.Target->ModifyHealth(-damage, HitResult::Hit);
    }
}

// The points that are taken off count as damage dealt, for later lines to scale with.
Routine DrainAllBars(EffectLine& line) {
    for (const StatusType bar : {StatusType::Arcane, StatusType::Frost, StatusType::Shock}) {
        // Counted before the drain, while the bar still holds its points. With a Value of -4 and 3
        // points there, only 3 count.
        line.CountAsDamage(std::min(line.Target->Bar(bar), -line.Value));
        co_await line.Target->ModifyStatus(line.Value, line.Roll.Result, bar, line.Caster);
    }
    if (const auto view = ViewOf(line.Target)) view->ChangeStatus(line.Value, StatusType::NONE);
}

Routine ChangeAllBars(EffectLine& line) {
    co_await line.LeadWithVFX(line.Target);
    // An ExactValue of 0 goes to DrainAllBars.
    co_await (line.ExactValue > 0 ? FillAllBars(line) : DrainAllBars(line));
}

void AbsorbBars(EffectLine& line) {
    // Summed before the reset, which would leave nothing to count. Bars of 4, 0 and 7 heal 11.
    const int points = line.Target->CurrentFrost + line.Target->CurrentArcane + line.Target->CurrentShock;
    line.Target->ResetAllStatuses();
    line.Target->ModifyHealth(points, HitResult::Heal);
}

} // namespace

EffectRules BarEffects() {
    using enum EffectMode;
    return {
        {{ModifyStatus, ModifyStatusTo}, Needs::Target, ChangeBar},
        {{ModifyRandomStatus}, Needs::Target, ChangeRandomBar},
        {{ModifyStatusFixed}, Needs::Target, ChangeBarByFixedAmount},
        {{ModifyAllStatuses}, Needs::Target, ChangeAllBars},
        {{AbsorbStatus}, Needs::Target, AbsorbBars},
    };
}

} // namespace Vesk
