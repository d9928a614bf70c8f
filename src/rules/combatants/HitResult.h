// The kind of a health or bar change, and the odds that decide how an attack lands.
#pragma once

namespace Vesk {

enum class HitResult {
    Heal = 0,
    Hit = 1,
    Critical = 2,
    Evade = 3,
    SelfDamage = 4,
    HealIgnoreRecovery = 5,
    Status = 6,
    Effect = 7,
    Reflect = 8,
    Whiteflame = 9,
};

// Both are percentages and may pass 100.
struct HitChances {
    int Crit = 0;
    int Evade = 0;
};

struct HitRoll {
    HitResult Result = HitResult::Hit;
    HitChances Chances;
};

} // namespace Vesk
