/*
 * Finds the function that carries out an effect mode and runs it. The rows of all topics are
 * flattened into one map from mode to rule, built at the first lookup and kept from then on.
 * PerformMode looks up the rule, checks that the target or caster it needs is present, and then
 * either waits for a Timed function or simply calls an Instant one.
 */
#include "combat/effects/EffectTable.h"

namespace Vesk {
namespace {

std::map<EffectMode, EffectRule> BuildTable() {
    std::map<EffectMode, EffectRule> table;
    for (const auto topic : {HealthEffects, BarEffects, StatusEffects, PileEffects, CreationEffects, ValueEffects,
                             ManaEffects, CombatantEffects}) {
        for (const EffectRule& rule : topic()) {
            for (const EffectMode mode : rule.Modes) {
                // The first rule found for a mode stays in force, because emplace leaves an
                // existing entry alone. The order of the topics above therefore decides which one
                // that is.
                if (!table.emplace(mode, rule).second) Log::Error("The effect mode {} has two rules", mode);
            }
        }
    }
    return table;
}

bool IsMet(Needs needs, const EffectLine& line) {
    if (needs == Needs::Target) return bool(line.Target);
    if (needs == Needs::Caster) return bool(line.Caster);
    return true;
}

} // namespace

const EffectRule* FindEffectRule(EffectMode mode) {
    // The map never changes after it is built, so the row pointers handed out below stay valid.
    static const auto table = BuildTable();
    const auto row = table.find(mode);
    return row == table.end() ? nullptr : &row->second;
}

Routine PerformMode(EffectLine& line) {
    const EffectRule* rule = FindEffectRule(line.Mode());
    // A mode without a rule and a line without its required target or caster both end quietly, so
    // the functions in a row may use what the row demands without testing it.
    if (!rule || !IsMet(rule->Needs, line)) co_return;

    if (const auto* timed = std::get_if<EffectRule::Timed>(&rule->Perform)) {
        co_await (*timed)(line);
    } else {
        std::get<EffectRule::Instant>(rule->Perform)(line);
    }
}

} // namespace Vesk
