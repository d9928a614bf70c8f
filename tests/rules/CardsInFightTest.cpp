// The card rules that read the battlefield.
#include <regex>

#include "core/settings/GameplaySettings.h"
#include "core/settings/IdolSettings.h"
#include "support/CardFixture.h"
#include "support/FightTest.h"

namespace Vesk {
namespace {

// Starts a fight with one card in hand, one in the draw pile and two monsters of 50 health. Only
// the second has an attack as its move, and the tests put Burn and Poison on that one too, so
// front and back give different answers.
class CardsInFightTest : public FightTest {
protected:
    CardsInFightTest() {
        StartFight({.Hand = {"cost = 1"},
                    .DrawPile = {"cost = 1"},
                    .Monsters = {"health = 50", "health = 50, moves = { mode = 'Damage' }"}});
    }

    static CardPtr HerosCard(std::string_view keys) { return Card::Create(DefineCard(keys), Hero()); }
    // The combatant counts as the applier of its own status.
    static void Give(const EntityPtr& combatant, Status status, int stacks = 1) {
        combatant->GetEffect(status).Apply(combatant, stacks, EffectMode::ApplyEffect);
    }
};

TEST_F(CardsInFightTest, TheCastersSituationDecidesWhetherALineRunsAndGlows) {
    // The table below rests on these numbers: 5 shields, 3 frost, a Strike played before, 8 Poison
    // on the back monster and a Legendary already played this fight.
    Hero()->GetAttribute(Stat::BaseShield).BaseValue = 10;
    Hero()->SetShields(5);
    Hero()->CurrentFrost = 3;
    Hero()->PreviousCardTypePlayed = CardType::Strike;
    Give(Hero(), Status::Supercharged);
    Give(Monster(1), Status::Poison, 8);
    Combat().HasPlayedLegendaryCard = true;

    const Usability plain{true, false}, glows{true, true}, fails{false, false};
    // Closes the first line and opens a Draw that depends on it; the braces added in the loop
    // close this one. It turns the first line into a price that has to be paid in full.
    const std::string paidFor = "}, { mode = 'Draw', modifier = 'Condition' ";
    // Alone, losing 6 shields is allowed with only 5 there, but as a price 6 fails and 5 glows.
    // ShieldTo 5 fails because the hero has 5 already. Frost can be spent from the hero's 3 but
    // not from a target without any, and Poison can't be triggered on the front monster, which has
    // none. The last case passes without a glow, since the condition depends on a target that
    // isn't chosen yet.
    const std::pair<std::string, Usability> cases[] = {
        {"mode = 'Damage'", plain},
        {"mode = 'ApplyEffect', status = 'Energy', target = 'Self'", fails},
        {"mode = 'Damage', modifier = 'TriggerOnEvade'", fails},
        {"mode = 'Damage', modifier = 'WhenDiscarded'", fails},
        {"mode = 'Damage', modifier = 'Phase1'", glows},
        {"mode = 'Damage', modifier = 'OnlyIfAlly'", fails},
        {"mode = 'Heal', target = 'AnyAlly'", fails},
        {"mode = 'ShieldTo', value = 5", fails},
        {"mode = 'DrawTo', value = 3", glows},
        {"mode = 'Shield', value = -6", plain},
        {"mode = 'Shield', value = -6" + paidFor, fails},
        {"mode = 'Shield', value = -5" + paidFor, glows},
        {"mode = 'Shield', target = 'Melee', value = -1", fails},
        {"mode = 'ModifyStatus', status = 'Frost', target = 'Self', value = -3", glows},
        {"mode = 'ModifyStatus', status = 'Frost', value = -3", fails},
        {"mode = 'TriggerEffect', status = 'Poison', target = 'Melee'", fails},
        {"mode = 'TriggerEffect', status = 'Poison', target = 'Ranged', value = 3" + paidFor, glows},
        {"mode = 'TriggerEffect', status = 'Poison', target = 'Ranged', value = 4" + paidFor, plain},
        {"mode = 'DrawID', card = 9001, value = 1", plain},
        {"mode = 'DrawID', card = 9000, value = 9001", fails},
        {"mode = 'Damage', modifier = 'ScalePerCard'", fails},
        {"mode = 'Damage', modifier = 'LastCard'", glows},
        {"mode = 'Damage', modifier = 'FollowStrike'", glows},
        {"mode = 'Damage', modifier = 'FollowSpell'", fails},
        {"mode = 'Damage', modifier = 'IfTargetWillAttack'", glows},
        {"mode = 'Damage', modifier = 'OnlyIfAnEnemyHas5PlusEffects', of = 'Poison'", glows},
        {"mode = 'Damage', modifier = 'OnlyIfAnEnemyHas10PlusEffects', of = 'Poison'", fails},
        {"mode = 'Damage', modifier = 'OnlyIfTargetHasEffect', of = 'Poison'", plain},
    };
    for (const auto& [lines, expected] : cases) {
        const CardPtr card = HerosCard("effects = [{ " + lines + " }]");
        // The card is alone in the hand, so LastCard glows, ScalePerCard has no other card to
        // count, and DrawTo 3 still has room.
        Hero()->Hand = {card};
        EXPECT_EQ(card->Effects()[0].CanBeUsedByCaster(Hero(), UseCardMode::PlayNormally, card, false), expected)
            << lines;
    }

    // The fight still remembers a Legendary from the setup above, so a second one is refused.
    const CardPtr legend = HerosCard("flags = 'Legendary', mode = 'Damage'");
    EXPECT_EQ(legend->Effects()[0].CanBeUsedByCaster(Hero(), UseCardMode::PlayNormally, legend, true), fails);
    // When discarded, the roles swap: the ordinary line is refused and the WhenDiscarded line,
    // which fails in normal play, runs and glows.
    const CardPtr parting = HerosCard("effects = [{ mode = 'Damage' }, { mode = 'Draw', modifier = 'WhenDiscarded' }]");
    EXPECT_EQ(parting->Effects()[0].CanBeUsedByCaster(Hero(), UseCardMode::PlayDiscardEffects, parting, true), fails);
    EXPECT_EQ(parting->Effects()[1].CanBeUsedByCaster(Hero(), UseCardMode::PlayDiscardEffects, parting, true), glows);
}

TEST_F(CardsInFightTest, ACardIsFreeAgainstTheTargetOfItsPlayAndNoOther) {
    // Only the back monster burns, so a Melee card aimed at the front one still costs 2, while
    // Cleave also reaches the back one and is free.
    Give(Monster(1), Status::Burn);
    const auto aimed = [&](const char* target) {
        return HerosCard(fmt::format(
            "cost = 2, flags = 'FreeIfEffectOnTarget', condition = 'Burn', mode = 'Damage', target = '{}'", target));
    };
    EXPECT_EQ(aimed("Melee")->Cost(), 2);
    EXPECT_EQ(aimed("Cleave")->Cost(), 0);
    EXPECT_EQ(aimed("Ranged")->Cost(), 2); // The pointer is over neither.
    // CostAgainst names the target itself, so the answer doesn't depend on the pointer.
    EXPECT_EQ(aimed("Ranged")->CostAgainst(Monster(0)), 2);
    EXPECT_EQ(aimed("Ranged")->CostAgainst(Monster(1)), 0);
}

TEST_F(CardsInFightTest, ACardIsCastableWithItsManaOrByAFrozenHero) {
    const auto castable = [](const char* keys) { return HerosCard(keys)->Castable(); };
    Hero()->SetMana(2);
    EXPECT_TRUE(castable("cost = 2"));
    EXPECT_FALSE(castable("cost = 3"));
    EXPECT_FALSE(castable("cost = 1, flags = 'UnplayableUnlessFree'"));
    // UnplayableUnlessFree looks at the cost and not at the mana: 1 is refused above with 2 mana
    // at hand.
    EXPECT_TRUE(castable("cost = 0, flags = 'UnplayableUnlessFree'"));
    EXPECT_TRUE(castable("flags = 'Legendary'"));
    Combat().HasPlayedLegendaryCard = true;
    EXPECT_FALSE(castable("flags = 'Legendary'"));

    // Frozen lifts the need for mana, so a cost of 3 passes with 2 mana, but it doesn't lift
    // Unplayable.
    Give(Hero(), Status::Frozen);
    EXPECT_TRUE(castable("cost = 3"));
    EXPECT_FALSE(castable("flags = 'Unplayable'"));

    // This has to come last, because after the turn has ended even a card that costs nothing can't
    // be cast.
    Combat().EndTurn();
    EXPECT_FALSE(castable("cost = 0"));
}

// With two monsters alive 5 is split into 2.5, which rounds to 3. With none alive there is nothing
// to divide by, and the whole 5 is kept.
TEST_F(CardsInFightTest, DividedDamageStaysFiniteAfterTheLastKill) {
    const CardPtr card = HerosCard("mode = 'Damage', target = 'MonstersDivide', value = 5");
    EXPECT_EQ(RoundToInt(card->Effects()[0].GetFinalValue(card)), 3);
    Monster(0)->CurrentHealth = Monster(1)->CurrentHealth = 0;
    EXPECT_EQ(RoundToInt(card->Effects()[0].GetFinalValue(card)), 5);
}

TEST_F(CardsInFightTest, IdolsStrengthenMonstersAndHalfAsMuchTheirBlights) {
    GameplaySettings::Instance()->IdolEffectBonus = 25;
    GameplaySettings::Instance()->CrueltyDamageStatusBonus = 20;
    // The same settings are listed twice, so the idol bonus of 25 counts double, as 50%.
    const IdolSettings idol;
    Combat().CurrentIdolSettings = {&idol, &idol};
    Profile().ActivatedIdols = {IdolType::Cruelty};
    // The cards are made for the monsters' faction even when the hero is the owner, as a Blight in
    // the hero's hands would be.
    const auto valueOf = [](const char* keys, const EntityPtr& owner) {
        const CardPtr card = Card::Create(DefineCard(keys), owner, nullptr, false, Faction::Monster);
        return RoundToInt(card->Effects()[0].GetUpgradedEffectValue(card));
    };
    // Damage gets the 50% of the two idols and Cruelty's 20%, so 100 becomes 170. Shields get only
    // the idols' share, 150, and the stacks of a status get nothing. The hero's own card stays at
    // 100, but a Blight takes half of the 70% and deals 135.
    EXPECT_EQ(valueOf("mode = 'Damage', value = 100", Monster(0)), 170);
    EXPECT_EQ(valueOf("mode = 'Shield', value = 100", Monster(0)), 150);
    EXPECT_EQ(valueOf("mode = 'ApplyEffect', status = 'Doom', target = 'Melee', value = 100", Monster(0)), 100);
    EXPECT_EQ(valueOf("mode = 'Damage', value = 100", Hero()), 100);
    EXPECT_EQ(valueOf("type = 'Blight', mode = 'Damage', value = 100", Hero()), 135);
    // The list holds pointers to a local object, so it must be emptied before the test returns.
    // The checks above are EXPECTs, which go on after a failure, so this line is still reached.
    Combat().CurrentIdolSettings.clear();
}

TEST_F(CardsInFightTest, TextsShowTotalsOnceTheyCanBeCounted) {
    Hero()->CurrentHealth -= 10;
    // Of the 10 health lost only 2 can be recovered, so a heal of 6 shows a total of 2.
    Hero()->RecoverableHealth = 2;
    const std::pair<const char*, const char*> cases[] = {
        {"mode = 'Damage', value = 3, modifier = 'ScalePerEnemy'", "3 (6)"},
        {"mode = 'Damage', value = 3, modifier = 'ScalePerCard'", "3 (6)"},
        {"mode = 'Heal', value = 6", "6 (2)"},
    };
    for (const auto& [keys, expected] : cases) {
        const CardPtr card = HerosCard(keys);
        // The hand holds two cards besides the one shown, which isn't counted itself: 3 * 2 = 6.
        // The two living monsters give the same total.
        Hero()->Hand = {card, HerosCard("cost = 1"), HerosCard("cost = 1")};
        // Tags are stripped because only the numbers matter here, not their colours.
        EXPECT_EQ(std::regex_replace(card->Effects()[0].GetEffectValueStr(card, true), std::regex("<.*?>"), ""),
                  expected);
    }
}

} // namespace
} // namespace Vesk
