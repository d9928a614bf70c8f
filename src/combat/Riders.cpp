/*
 * Works out the points of Frost, Shock, Arcane and Poison that come with a hit. Each total adds
 * independent parts: a flat stat on Strikes, a share of Damage from a rune or Envenom on attacks,
 * and a percentage stat on Spells, in whose place Arcane has a flat bonus for a raging Strike.
 * Parts whose condition fails give 0, so the totals need no checks of their own.
 */
#include "combat/Riders.h"

#include "core/settings/AppliedEffectSettings.h"
#include "rules/combatants/Entity.h"

namespace Vesk {
namespace {

using enum AttributeType;

constexpr int MaxRuneAmount = 10;
constexpr int ArcaneRageStrikeBonus = 2;
constexpr float RiderPercent = 0.0100001f; // a hair more than it seems, so that halves round up

} // namespace

int Riders::OnStrike(AttributeType stat) const {
    return Type == CardType::Strike ? Attacker->GetAttributeValue(stat) : 0;
}

int Riders::OnSpell(AttributeType percentStat, int atLeast) const {
    const int percent = Type == CardType::Spell ? Attacker->GetAttributeValue(percentStat) : 0;
    // With a stat of 5 and 4 damage the share is 0.2, which rounds to 0. Frost and Shock lift that
    // to 1, while Poison stays at 0.
    return percent > 0 ? std::max(atLeast, RoundToInt(Damage * 0.01f * percent)) : 0;
}

int Riders::FromStatus(AppliedEffectType type) const {
    if (!IsAttack || !Attacker->HasEffect(type)) return 0;
    const int percent = AppliedEffectSettings::GetEffectValue(type, Attacker->Faction(), 0);
    // At 10 percent, 25 damage gives just over 2.5 and so 3. Even a hit of 0 damage yields 1.
    return std::max(1, RoundToInt(percent * RiderPercent * Damage));
}

// A share of 15 is cut to 10. Envenom calls FromStatus directly and has no such cap.
int Riders::FromRune(AppliedEffectType rune) const { return std::min(FromStatus(rune), MaxRuneAmount); }

int Riders::Frost() const {
    return OnStrike(StrikeFrostBonus) + FromRune(AppliedEffectType::FrostRune) + OnSpell(SpellsApplyFrost, 1);
}

int Riders::Shock() const {
    return OnStrike(StrikeShockBonus) + FromRune(AppliedEffectType::ShockRune) + OnSpell(SpellsApplyShock, 1);
}

int Riders::Arcane() const {
    const bool rages = Type == CardType::Strike && Attacker->HasEffect(AppliedEffectType::ArcaneRage);
    return OnStrike(StrikeArcaneBonus) + FromRune(AppliedEffectType::ArcaneRune) + (rages ? ArcaneRageStrikeBonus : 0);
}

int Riders::Poison() const {
    return OnStrike(StrikePoisonBonus) + FromStatus(AppliedEffectType::Envenom) + OnSpell(SpellsApplyPoison);
}

} // namespace Vesk
