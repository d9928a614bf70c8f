/*
 * Fits the shared combatant rules to a definition of type EnemyStatBlock, which supplies the name,
 * faction and shield. Entity::Initialize reaches the InitializeAttributes override, which runs the
 * base version first, because that rebuilds the attribute and effect slots and would wipe anything
 * added earlier.
 */
#include "rules/combatants/EnemyEntity.h"

#include "core/settings/GameplaySettings.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/StartingEffects.h"

namespace Vesk {
namespace {

constexpr float EmptinessBarFactor = 1.2f;

int UnderEmptiness(const Entity& entity, int barMaximum) {
    const bool applies = entity.IsMonster() && Arena::IsIdolActivated(IdolType::Emptiness);
    return applies ? RoundToInt(EmptinessBarFactor * barMaximum) : barMaximum;
}

} // namespace

EnemyEntity::EnemyEntity(const EntityStatBlock* stats) : Entity(stats), _EnemyStats(EnemyStats()) {
    // The base class is built first, so its cast of the definition is available here. Other
    // methods dereference the result without a test.
    if (!_EnemyStats) throw std::invalid_argument("A monster or an ally needs a monster's definition.");
}

Faction EnemyEntity::Faction() const { return _EnemyStats->Faction; }
std::string EnemyEntity::GetName() const { return _EnemyStats->GetName() + (IsUpgraded ? "+" : ""); }

int EnemyEntity::MaxFrost() const {
    const int rankBonus = GameplaySettings::Instance()->EnemyMaxFrostBonusPerRarity.at(Index(_EnemyStats->StatType));
    // The rank bonus is scaled too: 10 plus 5 becomes 18, not 17.
    return UnderEmptiness(*this, Entity::MaxFrost() + rankBonus);
}

int EnemyEntity::MaxArcane() const { return UnderEmptiness(*this, Entity::MaxArcane()); }
int EnemyEntity::MaxShock() const { return UnderEmptiness(*this, Entity::MaxShock()); }

void EnemyEntity::InitializeAttributes(float startingHealthRatio, bool rebirth, bool summon) {
    Entity::InitializeAttributes(startingHealthRatio, rebirth, summon);
    GetAttribute(AttributeType::MaxFrostBonus).BaseValue += std::max(0, Stats->BonusMaxFrost);
    GrantPermanentEffects(*this, *_EnemyStats);
    WasJustFrenzied = false;
    SetShields(RoundToInt(_EnemyStats->StartingShield() * startingHealthRatio));

    // Either the call or the definition can mark a summon.
    const bool opensTheFight = IsMonster() && !rebirth && !summon && !_EnemyStats->IsSummon;
    if (!opensTheFight) return;
    // Added after the scaling above, so a low health ratio does not shrink it.
    AddShields(Arena::HeroStat(AttributeType::EnemyStartingShield));
    GrantIdolEffects(*this);
}

} // namespace Vesk
