// How much the attacker's stats, runes and envenom add to a hit. The hit applies these amounts, and card texts
// announce them.
#pragma once

#include "core/Prelude.h"
#include "core/enums/Enums.h"

namespace Vesk {

struct Riders {
    static constexpr int WildStormShock = 3;

    int OnStrike(AttributeType stat) const;
    int OnSpell(AttributeType percentStat, int atLeast = 0) const;

    int Frost() const;
    int Shock() const;
    int Arcane() const;
    int Poison() const;

    EntityPtr Attacker;
    CardType Type;
    bool IsAttack; // a plain dose of Poison is none, and gets only what is not tied to damage
    int Damage;

private:
    int FromStatus(AppliedEffectType type) const;
    int FromRune(AppliedEffectType rune) const;
};

} // namespace Vesk
