/*
 * Checks the number a card's effect line ends up with once stats, statuses, idols, the card's own
 * bonuses and its modifiers have had their say. Each test is a table of rows that ExpectValues
 * runs one by one: it builds a card from text, lets the row arrange the state around it, aims the
 * first line and reads its value. No card is played, so a row shows the calculation alone.
 */
#include "support/CardFixture.h"

namespace Vesk {
namespace {

class EffectValueTest : public CardFixture {
protected:
    // Keys is the text the card is built from. Arrange runs after the card exists and before its
    // value is read, so it may change the card as well as the combatants.
    struct Case {
        const char* Keys;
        std::function<void(Card&)> Arrange;
        float Expected;
    };

    // The first line's value, for the hero if it is aimed at its owner and else for the monster.
    void ExpectValues(const std::vector<Case>& cases) {
        for (int row = 0; const Case& test : cases) {
            // New combatants for each row keep the stats and statuses of one row out of the next.
            NewCombatants();
            const CardPtr card = HerosCard(test.Keys);
            test.Arrange(*card);
            const CardEffect& line = card->Effects().front();
            // The target has to be set before the value is read, since statuses such as Vulnerable
            // on the monster count too. A line aimed at 'Allies' is also given the monster here.
            line.SetAffectedEntity(line.Targeting == EffectTargeting::Self ? EntityPtr(Hero) : Monster);
            EXPECT_NEAR(line.GetFinalValue(card), test.Expected, 0.005) << "row " << row++ << ": " << test.Keys;
        }
    }

    // Arranges a flat and a percent bonus to both damage and bars.
    std::function<void(Card&)> Bonuses(int flat, int percent) {
        // flat and percent are captured by value because the lambda runs after Bonuses has
        // returned. Setting both pairs of stats lets the same arrangement serve damage rows and
        // bar rows.
        return [=, this](Card&) {
            SetStat(Hero, Stat::DamageBonus, flat);
            SetStat(Hero, Stat::StatusAppliedBonus, flat);
            SetStat(Hero, Stat::DamagePercentBonus, percent);
            SetStat(Hero, Stat::StatusAppliedPercentBonus, percent);
        };
    }
};

TEST_F(EffectValueTest, FlatAndPercentBonusesCombineByTheCardsWeight) {
    // A positive percentage raises the card's value alone and the flat bonus comes on top: 10 *
    // 1.5 + 2 = 17. A negative one cuts the flat bonus too: (10 + 2) * 0.5 = 6. Past -70 percent
    // the loss flattens out, so -100 still leaves 23 of 100. Stifled halves both bonuses: 10 *
    // 1.25 + 1 = 13.5. Amplified doubles the percentage: 10 * (1 - 0.5) = 5. With both flags, a
    // flat 2 adds 3 to damage but 1 to Frost.
    ExpectValues({
        {"mode = 'Damage', value = 10", Bonuses(2, 50), 17},
        {"mode = 'Damage', value = 10", Bonuses(2, -50), 6},
        {"mode = 'Damage', value = 10", Bonuses(-20, 0), 0},
        {"mode = 'Damage', value = 100", Bonuses(0, -70), 30},
        {"mode = 'Damage', value = 100", Bonuses(0, -71), 30},
        {"mode = 'Damage', value = 100", Bonuses(0, -100), 23},
        {"mode = 'Damage', value = 100", Bonuses(0, -1000), 3},
        {"mode = 'Damage', value = 10, flags = 'Stifled'", Bonuses(2, 50), 13.5},
        {"mode = 'Damage', value = 10, flags = 'Amplified'", Bonuses(0, -25), 5},
        {"mode = 'Damage', value = 10, flags = ['Stifled', 'Amplified']", Bonuses(2, 0), 13},
        {"mode = 'Damage', value = 10, target = 'Self'", Bonuses(2, 50), 10},
        {"mode = 'Damage', value = 10, target = 'Allies'", Bonuses(2, 50), 10},
        {"mode = 'DamageFixed', value = 10", Bonuses(2, 50), 10},
        {"mode = 'ApplyEffect', status = 'Poison', target = 'Melee', value = 10", Bonuses(2, 50), 17},
        {"mode = 'ApplyEffect', status = 'Burn', target = 'Melee', value = 10", Bonuses(2, 50), 10},
        {"mode = 'ModifyStatus', status = 'Frost', value = 10", Bonuses(2, 50), 17},
        {"mode = 'ModifyStatus', status = 'Frost', value = -10", Bonuses(2, 50), -10},
        {"mode = 'ModifyStatus', status = 'Frost', value = 10, flags = ['Stifled', 'Amplified']", Bonuses(2, 0), 11},
        {"mode = 'ModifyStatus', status = 'Frost', value = 100, flags = 'Amplified'", Bonuses(0, -50), 23},
    });
}

TEST_F(EffectValueTest, StatusesAndStatsCountWhereTheyApply) {
    const char* strike = "type = 'Strike', mode = 'Damage', value = 20";
    const char* spell = "type = 'Spell', cost = 3, mode = 'Damage', value = 20";
    // Shock is a bar and not damage, which is why Mighty leaves it alone below while Adept raises
    // it from 20 to 30.
    const char* shock = "mode = 'ModifyStatus', status = 'Shock', value = 20";
    const char* shield = "mode = 'Shield', value = 2";
    // Percentages from both sides are summed before they apply: Mighty 25 and Vulnerable 50 make
    // 20 * 1.75 = 35. Fortress counts per stack, so Weak 25 and two stacks of 10 take 45 percent
    // and leave 11. Enfeebled halves Powerful: 20 + 4 / 2 = 22. A multihit strike merged into a
    // single hit gets the flat bonus once: 4 * 3 + 1 = 13. Frail also cuts the flat shield bonus:
    // (2 + 3) * 0.75 = 3.75.
    ExpectValues({
        {strike, [&](Card&) { Give(Hero, Status::Mighty, 3, 25), Give(Monster, Status::Vulnerable, 2, 50); }, 35},
        {strike, [&](Card&) { Give(Hero, Status::Powerful, 3), Give(Monster, Status::Plated, 5); }, 18},
        {strike, [&](Card&) { Give(Hero, Status::Weak, 2, 25), Give(Monster, Status::Fortress, 2, 10); }, 11},
        {strike, [&](Card&) { Give(Hero, Status::Enfeebled), Give(Hero, Status::Powerful, 4); }, 22},
        {strike, [&](Card&) { SetStat(Hero, Stat::FirstStrikeDamageBonus, 5); }, 25},
        {strike, [&](Card&) { SetStat(Hero, Stat::FirstStrikeDamageBonus, 5), Hero->UsedStrikeThisTurn = true; }, 20},
        {strike, [&](Card&) { SetStat(Hero, Stat::Maniac, 100), Hero->CurrentHealth = HeroHealth / 4; }, 35},
        {strike, [&](Card&) { SetStat(Hero, Stat::SpellDamageBonus, 50); }, 20},
        {spell, [&](Card&) { SetStat(Hero, Stat::SpellDamageBonusPerCost, 10); }, 26},
        {"type = 'Strike', mode = 'Damage', value = 4, hits = 3",
         [&](Card&) { SetStat(Hero, Stat::MultihitStrikesAreSingleHit, 1), SetStat(Hero, Stat::DamageBonus, 1); }, 13},
        {shock, [&](Card&) { Give(Hero, Status::Adept, 1, 50), Give(Hero, Status::Mighty, 1, 50); }, 30},
        {shock, [&](Card&) { SetStat(Hero, Stat::ShockAppliedBonus, 2), SetStat(Hero, Stat::FrostAppliedBonus, 9); },
         22},
        {shield, [&](Card&) { SetStat(Hero, Stat::ShieldGainedBonus, 3), Give(Hero, Status::Frail, 1, 25); }, 3.75},
        {shield, [&](Card&) { SetStat(Hero, Stat::ShieldGainedBonus, 3), Give(Hero, Status::Sturdy, 20, 10); }, 6},
        {"mode = 'Heal', value = 10", [&](Card&) { Profile().ActivatedIdols = {IdolType::Corruption}; }, 8},
        {"mode = 'Heal', value = 10, target = 'Melee'", [&](Card&) {}, 10},
    });
}

TEST_F(EffectValueTest, EachModeTakesItsShareOfTheCardsOwnBonuses) {
    // Each bonus has a different size, so the result tells which ones a mode took. Damage takes
    // the general and the damage bonus and both doublings: (5 + 1 + 2) * 2 * 2 = 32. Shield gives
    // (5 + 1 + 3) * 2 = 18, mana (5 + 1 + 4) * 2 = 20 and Draw (5 + 1) * 2 = 12. IncreaseDamage is
    // doubled but not raised, and a negative AddMana stays as written.
    const auto raised = [](Card& card) {
        card.IncreaseEffectValueThisCombat = 1;
        card.IncreaseDamageValueThisTurn = 2;
        card.IncreaseShieldValueThisCombat = 3;
        card.IncreaseManaValueThisCombat = 4;
        card.ValuesDoubledThisCombat = 1;
        card.DamageDoubledThisTurn = 1;
    };
    // Draw stops at 1 under this penalty, whereas CreateAndDraw goes on to 2 - 9 = -7.
    const auto lowered = [](Card& card) { card.IncreaseEffectValueThisTurn = -9; };
    // Five hundred doublings exceed the range of a float, so the result has to be held at a
    // billion in either direction, and zero has to stay zero.
    const auto doubledEndlessly = [](Card& card) { card.ValuesDoubledThisCombat = 500; };
    ExpectValues({
        {"mode = 'Damage', value = 5", raised, 32},
        {"mode = 'DamageFixed', value = 5", raised, 32},
        {"mode = 'Shield', value = 5", raised, 18},
        {"mode = 'AddMana', value = 5", raised, 20},
        {"mode = 'AddMana', value = -2", raised, -2},
        {"mode = 'Draw', value = 5", raised, 12},
        {"mode = 'Discard', value = 5", raised, 5},
        {"mode = 'ReduceSpellCost', value = 5", raised, 12},
        {"mode = 'IncreaseDamage', value = 5", raised, 10},
        {"mode = 'DoubleValues', value = 1", raised, 1},
        {"mode = 'TransformID', value = 77, card = {}", raised, 77},
        {"mode = 'Draw', value = 2", lowered, 1},
        {"mode = 'CreateAndDraw', value = 2, card = {}", lowered, -7},
        {"mode = 'Damage', value = 5", doubledEndlessly, 1e9},
        {"mode = 'Shield', value = -5", doubledEndlessly, -1e9},
        {"mode = 'Damage', value = 0", doubledEndlessly, 0},
    });
}

TEST_F(EffectValueTest, ModifiersScaleTheAuthoredValue) {
    const auto burning = [&](Card&) { Give(Monster, Status::Burn, 3); };
    // The three card counts differ on purpose: two tools in hand, three cards in hand, four with
    // the deck. A value of 2 thus becomes 4, 6 or 8, depending on which of them the modifier uses.
    const auto holdingTools = [&](Card&) {
        Hero->Hand = {HerosCard("type = 'Tool'"), HerosCard("type = 'Tool'"), HerosCard("type = 'Skill'")};
        Hero->Deck = {HerosCard("type = 'Tool'")};
    };
    ExpectValues({
        {"mode = 'Damage', value = [2, 5]", [](Card& card) { card.SetIsUpgraded(true); }, 5},
        {"mode = 'Damage', value = 2, modifier = 'ScalePerEffect', of = 'Burn'", burning, 6},
        {"mode = 'Damage', value = 2, modifier = 'DoubleDamageEffectTarget', of = 'Burn'", burning, 4},
        {"mode = 'Heal', target = 'Melee', value = 2, modifier = 'DoubleDamageEffectTarget', of = 'Burn'", burning, 4},
        {"mode = 'Damage', value = 2, modifier = 'EffectDoubleDamage', of = 'Burn'", burning, 2},
        {"mode = 'Damage', value = 50, modifier = 'ScaleWithMaxHealth'", burning, 15},
        {"mode = 'Damage', value = 2, modifier = 'ScalePerEnemy'", burning, 2},
        {"mode = 'Damage', value = 2, modifier = 'ScalePerTool'", holdingTools, 4},
        {"mode = 'Damage', value = 2, modifier = 'ScalePerCard'", holdingTools, 6},
        {"mode = 'Damage', value = 2, modifier = 'ScalePerTotalCard'", holdingTools, 8},
    });
}

} // namespace
} // namespace Vesk
