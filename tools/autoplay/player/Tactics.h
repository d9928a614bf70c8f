// The fight as it stands, and what playing a card would be worth in it: killing counts double, shield counts as far as
// the intents announce damage, and mana comes before all else.
#pragma once

#include <map>
#include <vector>

#include "core/Prelude.h"

namespace Vesk {
class CardEffect;
enum class EffectTargeting : int;
} // namespace Vesk

namespace Vesk::Autoplay {

struct Play {
    CardPtr Card;
    EntityPtr Aim; // none for a card that is not aimed
    float Worth = 0;

    // Where the card is let go, in world space.
    Vec2 DropPoint() const;
};

class Tactics {
public:
    Tactics();

    // An adventure asks more of this fight than to win it.
    static bool HasSpecialGoal();

    // With its best aim.
    Play Consider(const CardPtr& card) const;
    // Of the plays worth making, the higher comes first.
    static float UrgencyOf(const Play& play);

private:
    std::vector<EntityPtr> TargetsOf(EffectTargeting targeting, const EntityPtr& aim) const;
    float WorthOf(const CardPtr& card, const EntityPtr& aim) const;
    float WorthForHero(const CardEffect& line, float amount) const;
    float WorthOfHurting(const EntityPtr& monster, float damage) const;

    EntityPtr _Hero;
    std::vector<EntityPtr> _Monsters; // front first
    std::vector<EntityPtr> _Allies;
    bool _NeedsCaptive = false; // an adventure wants a monster alive, and the net is still at hand
    float _Unblocked = 0;       // of the damage that is announced
};

} // namespace Vesk::Autoplay
