// A run's hero and a monster that stand on no battlefield: for the rules that need no fight.
#pragma once

#include "core/settings/AppliedEffectSettings.h"
#include "rewards/RunInventory.h"
#include "rules/combatants/EnemyEntity.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerEntity.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "support/CoreFixture.h"

namespace Vesk {

class CombatantFixture : public CoreFixture {
protected:
    using Stat = AttributeType;
    using Status = AppliedEffectType;

    static constexpr int HeroHealth = 50;

    CombatantFixture() {
        _HeroStats.Character = PlayableCharacter::Raodan;
        _HeroStats.StartingAttributes = {{.ExactValue = HeroHealth, .AttributeType = Stat::Health}};
        Instantiate<RunInventory>(World::SceneRoot());
        NewCombatants();
    }

    void NewCombatants() {
        Hero = MakeShared<PlayerEntity>(&_HeroStats);
        RunInventory::Instance()->CurrentPlayer = Hero;
        Hero->InitializeAttributes(1, false, false);
        Monster = MakeShared<EnemyEntity>(&MonsterStats);
    }

    void SetHeroStat(Stat stat, int value) { Hero->GetAttribute(stat).BaseValue = value; }

    // The status's row, put back to its defaults so that the shipped numbers play no part.
    static AppliedEffectData& FreshRow(Status type) {
        return AppliedEffectSettings::Instance()->AppliedEffectData[type] = {.EffectType = type};
    }

    // Runs a routine through all its pauses, and counts them.
    static int Finish(Routine routine) {
        int pauses = 0;
        while (routine.Step()) ++pauses;
        return pauses;
    }

    EnemyStatBlock MonsterStats;
    Shared<PlayerEntity> Hero;
    EntityPtr Monster;

private:
    PlayerStatBlock _HeroStats;
};

} // namespace Vesk
