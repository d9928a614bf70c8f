// A run's hero and a monster with no battlefield, and cards that a test writes for itself.
#pragma once

#include "core/settings/AppliedEffectSettings.h"
#include "rewards/MetaInventory.h"
#include "rewards/RunInventory.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "support/CoreFixture.h"

namespace Vesk {

// A definition from the keys of a card, e.g. `mode = 'Damage', value = 5`.
CardData* DefineCard(std::string_view keys);

class CardFixture : public CoreFixture {
protected:
    using Stat = AttributeType;
    using Status = AppliedEffectType;

    static constexpr int HeroHealth = 60;

    CardFixture();

    // Starts over with a hero who has nothing but health, and a monster like it.
    void NewCombatants();
    CardPtr HerosCard(std::string_view keys) const { return Card::Create(DefineCard(keys), Hero); }
    static void SetStat(const EntityPtr& combatant, Stat stat, int value);
    // Gives stacks of a status, and sets its strength so that the shipped number plays no part.
    static void Give(const EntityPtr& combatant, Status status, int stacks = 1, int strength = 0);
    static void SetHeroLevel(int level);
    static RunInventory& Run() { return *RunInventory::Instance(); }

    Shared<PlayerEntity> Hero;
    EntityPtr Monster;
};

} // namespace Vesk
