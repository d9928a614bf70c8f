/*
 * Checks numbers that depend on the hero's stats and stances. One test sets a status's table value
 * to a known 10, gives the hero one stat and reads the value for each faction. The other looks at
 * which astral card comes first when two stances are held at once.
 */
#include "core/settings/GameplaySettings.h"
#include "rules/CombatantFixture.h"
#include "rules/cards/CardData.h"

namespace Vesk {

using StatusValueTest = CombatantFixture;

TEST_F(StatusValueTest, TheHerosStatsAddToAStatusOnTheSideThatTheyConcern) {
    struct Case {
        Status Type;
        Stat Bonus;
        int Amount, Rank, OnHero, OnMonster;
    };
    // With 10 in the table, flat and percentage bonuses are easy to tell apart: Weak's 5 gives 15
    // by addition, while Doom's 50 gives 15 as a percentage.
    constexpr int TableValue = 10;
    // Critical's bonus counts the ranks above the first: rank 1 stays at 10 and rank 3 gives 10 +
    // 2 * 4 = 18. A negative bonus leaves 10 rather than lowering it to 2.
    const Case cases[]{
        {Status::Weak, Stat::DebuffEffects, 5, 0, 10, 15},
        {Status::Frail, Stat::DebuffEffectsSelf, 5, 0, 15, 10},
        {Status::Burn, Stat::BurnEffectDamageBonus, 2, 0, 10, 12},
        {Status::Doom, Stat::DoomEffectsBonus, 50, 0, 10, 15},
        {Status::ShockRune, Stat::RuneShockStatusBonus, 4, 0, 14, 10},
        {Status::Critical, Stat::CriticalBoostPerRank, 4, 1, 10, 10},
        {Status::Critical, Stat::CriticalBoostPerRank, 4, 3, 18, 10},
        {Status::Critical, Stat::CriticalBoostPerRank, -4, 3, 10, 10},
        {Status::Fatigue, Stat::FatigueThreshold, 8, 0, 5, 10}, // outside a run
    };
    for (const Case& it : cases) {
        SCOPED_TRACE(NameOf(it.Type));
        // The combatants are renewed before the stat is set, so that it lands on the hero this
        // case reads.
        NewCombatants();
        FreshRow(it.Type).EffectValue = TableValue;
        SetHeroStat(it.Bonus, it.Amount);
        EXPECT_EQ(AppliedEffectSettings::GetEffectValue(it.Type, Faction::Player, it.Rank), it.OnHero);
        EXPECT_EQ(AppliedEffectSettings::GetEffectValue(it.Type, Faction::Monster, it.Rank), it.OnMonster);
        // Allies read the plain table value in every case, whatever the hero's stat.
        EXPECT_EQ(AppliedEffectSettings::GetEffectValue(it.Type, Faction::Ally, it.Rank), TableValue);
    }
}

TEST_F(StatusValueTest, TheMoonsCardsComeBeforeTheStars) {
    LoadContent("card = [{ id = 1823 }, { id = 1817 }, { id = 1818 }]");
    EXPECT_TRUE(GameplaySettings::Instance()->GetAstralCards(*Hero).empty());

    // The stars are applied first, so the moon's card in front cannot be owed to the order in
    // which the stances came.
    for (const Status stance : {Status::StanceStars, Status::StanceMoon})
        Hero->GetEffect(stance).Apply(Hero, 1, EffectMode::ApplyEffect);
    EXPECT_EQ(GameplaySettings::Instance()->GetAstralCards(*Hero).at(0)->CardID, 1823);
}

} // namespace Vesk
