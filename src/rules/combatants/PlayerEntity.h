// The hero: one combatant for the whole run, whose stats and health carry over from fight to fight.
#pragma once

#include "rules/combatants/Entity.h"

namespace Vesk {

class PlayerStatBlock;

class PlayerEntity final : public Entity {
public:
    using Entity::Entity;

    const PlayerStatBlock* PlayerStats() const;
    PlayableCharacter Character() const;

    Vesk::Faction Faction() const override { return Faction::Player; }
    std::string GetName() const override;
    void InitializeDeck(bool upgradeCards) override;
    void InitializeAttributes(float startingHealthRatio, bool rebirth, bool summon) override;
    int GetAttributeValue(AttributeType type) const override;
    void Die(bool forceDeath) override;
    void OnEndCombat();

    bool HasBeenInitialized = false;
};

} // namespace Vesk
