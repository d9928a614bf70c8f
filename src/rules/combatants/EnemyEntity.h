// A monster or an ally: a combatant that lives for one fight and plays its deck as a list of moves.
#pragma once

#include "rules/combatants/Entity.h"

namespace Vesk {

class EnemyEntity final : public Entity {
public:
    explicit EnemyEntity(const EntityStatBlock* stats);

    Vesk::Faction Faction() const override;
    std::string GetName() const override;
    int MaxFrost() const override;
    int MaxArcane() const override;
    int MaxShock() const override;
    void InitializeAttributes(float startingHealthRatio, bool rebirth, bool summon) override;

private:
    const EnemyStatBlock* _EnemyStats;
};

} // namespace Vesk
