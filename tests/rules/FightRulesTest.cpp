// The rules of combatants and of the battlefield that show only in a running fight.
#include <fmt/ranges.h>

#include "core/content/ContentLibrary.h"
#include "core/settings/GameplaySettings.h"
#include "core/settings/IdolSettings.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "run/GameplayCoordinator.h"
#include "run/map/MapCreatorData.h"
#include "run/mapscreen/MapNodeScript.h"
#include "support/RulesTest.h"

namespace Vesk {
namespace {

using testing::ElementsAre;

// A test describes hand, draw pile and monsters as text for StartFight, adjusts the running fight
// with Set and then plays cards or asks the entities directly. Monsters are addressed by their
// place in that description, so a number still means the same one after the row has changed.
class FightRules : public RulesTest {
protected:
    static BattlefieldPositions& Field() { return *Combat().BattlefieldPositions; }

    // H for the hero, else the place in the setup.
    std::string Reached(EffectTargeting targeting, const EntityPtr& caster) const {
        std::string places;
        // The string keeps the order in which targets are returned, and a target returned twice
        // would appear twice. The order matters because effects reach their targets one after
        // another.
        for (const EntityPtr& target : Field().GetAffectedEntities(targeting, caster)) {
            if (target->IsHero()) places += 'H';
            for (int place = 0; place < 4; ++place) {
                if (target == Monster(place)) places += std::to_string(place);
            }
        }
        return places;
    }
};

TEST_F(FightRules, TargetingReachesEachSideInItsOrder) {
    using enum EffectTargeting;
    // Places 0 and 1 are allies, 2 and 3 are hostile.
    StartFight({.Monsters = {"side = 'Ally'", "side = 'Ally'", "", ""}});
    // Sides are named as the hero sees them, whoever casts: Monsters is 23 and Allies is H01 for
    // monster 3 as well. Melee and Cleave do turn with the caster and reach the hero from the
    // other side. FirstAlly is the later of the two allies, and Previous finds nobody because
    // nothing has been targeted yet.
    const struct {
        EffectTargeting Targeting;
        const char *ByHero, *ByMonster;
    } cases[] = {
        {Self, "H", "3"},        {Melee, "2", "H"},      {Cleave, "23", "H"},          {Monsters, "23", "23"},
        {All, "H0123", "H0123"}, {Allies, "H01", "H01"}, {OnlyAllies, "01", "01"},     {AlliesDivide, "01", "01"},
        {FirstAlly, "1", "1"},   {Player, "H", "H"},     {MonstersDivide, "23", "23"}, {Previous, "", ""},
    };
    for (const auto& [targeting, byHero, byMonster] : cases) {
        EXPECT_EQ(Reached(targeting, Hero()), byHero) << NameOf(targeting);
        EXPECT_EQ(Reached(targeting, Monster(3)), byMonster) << NameOf(targeting);
    }

    // A ranged line takes the hovered monster, until a taunt overrules it.
    Hover(Monster(2)->UIEntity);
    EXPECT_EQ(Reached(Ranged, Hero()), "2");
    // One taunter on each side: the hero's ranged line is drawn to 3, although 2 is still hovered,
    // and monster 2 has to go for the ally at 1 instead of the hero, even with a random target.
    for (const int taunter : {1, 3}) Set(Monster(taunter), "Taunt 1");
    EXPECT_EQ(Reached(Ranged, Hero()), "3");
    EXPECT_EQ(Reached(Melee, Monster(2)), "1");
    EXPECT_EQ(Reached(Random, Monster(2)), "1");

    // Empty effects leave just the rule that the game code ties to this weather.
    DefineWeather(WeatherType::MirrorMist, "effects = []");
    StartFight({.Monsters = {"", "", "", ""}, .Weather = WeatherType::MirrorMist});
    // The mist turns the row round for the hero: a cleave starts with the last monster and goes on
    // to the one before it.
    EXPECT_EQ(Reached(Cleave, Hero()), "32");
}

TEST_F(FightRules, BurnGrowsWithTheWindsAndWithTheFireMastersOfTheOtherSide) {
    DefineWeather(WeatherType::ScorchingWinds, "effects = []");
    // Health of 50 is more than any of the burns below take, so no loss is cut short by a death.
    StartFight({.Monsters = {"side = 'Ally', health = 50", "health = 50", "health = 50"},
                .Weather = WeatherType::ScorchingWinds});
    Set(Hero(), "BurnEffectDamageBonus 2 FireMastery 1");
    Set(Monster(0), "FireMastery 2");
    Set(Monster(1), "BurnFrostbiteEffectsSelf 1");
    Set(Monster(2), "FireMastery 10");
    // Measures a burn as the health lost by the time StartRoutine returns.
    const auto burnOf = [](const EntityPtr& holder) {
        const int health = holder->CurrentHealth;
        Combat().StartRoutine(holder->GetEffect(Status::Burn).TriggerEffects());
        return health - holder->CurrentHealth;
    };
    // Every holder takes the 4 + 3. Hostile monsters add the hero's bonus of 2 and the masteries
    // of the hero and the ally, 1 and 2, which makes 12. The mastery of 10 on monster 2 does not
    // count against its own side, only against the hero and the ally: 7 + 10 = 17.
    EXPECT_EQ(burnOf(Monster(2)), 4 + 3 + 2 + 1 + 2);
    // The last 1 is this monster's own BurnFrostbiteEffectsSelf.
    EXPECT_EQ(burnOf(Monster(1)), 4 + 3 + 2 + 1 + 2 + 1);
    EXPECT_EQ(burnOf(Hero()), 4 + 3 + 10);
    EXPECT_EQ(burnOf(Monster(0)), 4 + 3 + 10);
}

TEST_F(FightRules, TrilComesEvenWhenTheProfileNamesASkinThatHasNoLookForHim) {
    // Tril1 is pointed at a block the lineup can name, so the check sees who came and that he
    // stands right behind the hero.
    GameplaySettings::Instance()->Tril1 = Content().Find<EnemyStatBlock>(Wisp);
    Profile().Character(PlayableCharacter::Zuzerir).CurrentSkin = 4;
    StartFight({.Stats = {{Stat::StartWithTril, 1}}});
    EXPECT_THAT(Lineup(), testing::StartsWith("Hero 50, Wisp 7"));
}

TEST_F(FightRules, MonstersToughenWithDepthIdolsAndRush) {
    using enum AreaType;
    LoadContent(R"(
        GameplaySettings.IdolHealthBonus = 25
        [ProgressionSettings]
        HealthBonusPerDepth_Tier_1 = [0, 20, 30]
        HealthBonusPerDepth_Tier_2 = [0, 40, 60]
        HealthBonusForEnemySummons = [0, 50, 100, 200]
        RushModeDepth1HealthBonusMin = 140
        RushModeDepth1HealthBonusMax = 210)");
    StartFight({});
    MapNode here;
    MapNodeScript::CurrentNode = Instantiate<MapNodeScript>(World::SceneRoot(), here);
    const IdolSettings idol;

    // In the first area, depth 3 adds 30 percent. In the prairie the same depth uses the second
    // entry of its own table, 40. Two idols multiply that: 140 * 1.5 = 210. Endurance adds 20
    // points to the idols' 50: 140 * 1.7 = 238. Rush at layer 1 adds 140 percent, and depth 2
    // multiplies it: 240 * 1.2 = 288. Summons follow the area and not the depth, and they ignore
    // the number of idols, but Endurance raises them too: 150 * 1.2 = 180.
    const struct {
        AreaType Area;
        int Depth;
        int Idols;
        bool Endurance;
        int RushLayer; // 0 outside rush mode
        int Monster, Summon;
    } cases[] = {
        {MushroomForest, 1, 0, false, 0, 100, 100}, {MushroomForest, 3, 0, false, 0, 130, 100},
        {MushroomForest, 4, 0, false, 0, 100, 100}, // past the table's end
        {MonsterPrairie, 3, 0, false, 0, 140, 150}, {MonsterPrairie, 3, 2, false, 0, 210, 150},
        {MonsterPrairie, 3, 2, true, 0, 238, 180},  {TheVortex, 4, 1, false, 3, 125, 300},
        {MushroomForest, 1, 0, false, 1, 240, 100}, {MushroomForest, 1, 0, false, 7, 300, 200},
        {MushroomForest, 4, 0, false, 7, 310, 200}, {MushroomForest, 2, 0, false, 1, 288, 100},
    };
    for (int row = 0; const auto& it : cases) {
        SCOPED_TRACE(row++);
        GameplayCoordinator::Instance()->CurrentArea = it.Area;
        GameplayCoordinator::Instance()->MaxDepth = Profile().CurrentDepth = it.Depth;
        // Only the number of idols matters here, so the same settings are entered several times.
        Combat().CurrentIdolSettings.assign(it.Idols, &idol);
        // The bool serves as a count: one Endurance or none.
        Profile().ActivatedIdols.assign(it.Endurance, IdolType::Endurance);
        Profile().RushMode = it.RushLayer > 0;
        // The script was created on this node, so changing the layer here moves the run without a
        // new script.
        here.Layer = it.RushLayer;

        EnemyStatBlock stats;
        // With a base of 100, the result reads directly as a percentage, for health and shield
        // alike.
        stats.StartingHealth = stats.BaseStartingShield = 100;
        EXPECT_EQ(stats.GetStartingAttributes().front().BonusValue(), it.Monster);
        EXPECT_EQ(stats.StartingShield(), it.Monster);
        stats.IsSummon = true;
        EXPECT_EQ(stats.GetStartingAttributes().front().BonusValue(), it.Summon);
    }
    // The list and CurrentNode lead to locals of this test and would outlive them if they were not
    // reset.
    Combat().CurrentIdolSettings.clear();
    MapNodeScript::CurrentNode = nullptr;
}

TEST_F(FightRules, AParkedMonsterGetsItsGrantsOnce) {
    DefineWeather(WeatherType::ScorchingWinds, "effects = []");
    Profile().ActivatedIdols = {IdolType::Hunger};
    // The second monster is 3 wide, so the row has no room left for the summoned one, which has to
    // wait in the ally's place.
    StartFight(
        {.Hand = {"type = 'Mana', mode = 'Summon', monster = 950", "mode = 'Kill'", "mode = 'Summon', monster = 951"},
         .Monsters = {"", "width = 3"},
         .Weather = WeatherType::ScorchingWinds});
    Acknowledge();
    Play(0);
    const EntityPtr parked = Field().UIAllyEntity()->Entity;
    ASSERT_TRUE(parked && parked->IsMonster());
    // Noted while the monster is parked, because the check further down is about it not growing
    // and not about its size.
    const int lifesteal = parked->Stacks(Status::Lifesteal);

    // Makes room in the row. The next summon is an ally and claims the ally's place, which pushes
    // the parked monster into the row.
    Monster(0)->ModifyHealth(-999, HitResult::Hit);
    Play(2);
    EXPECT_TRUE(Field().UIAllyEntity()->Entity->IsAlly());
    EXPECT_EQ(Field().RowInOrder().front()->Entity, parked);
    // Entering the row must not grant anything a second time: another round would make this 2 and
    // raise the lifesteal.
    EXPECT_EQ(parked->Stacks(Status::Burn), 1);
    EXPECT_EQ(parked->Stacks(Status::Lifesteal), lifesteal);
    EXPECT_EQ(parked->GetAttributeValue(Stat::ExcessHealingShieldBonus), 1);
}

TEST_F(FightRules, ADrawThatADrawCausesTakesAnotherCard) {
    // The first draw's Frost freezes the monster, which rewards the hero with a draw in the middle of it.
    StartFight({.Hand = {"mode = 'Draw', value = 2"}, .DrawPile = std::vector<std::string>(4, "effects = []")});
    Set(Hero(), "BrainFreeze 1 DrawCardOnStatusTriggered 1");
    // Leaves the bar so close to its maximum that the Frost of the first draw fills it.
    Set(Monster(0), "BrainFreeze 1 Frost 9");
    Aim(CardAt(0), Monster(0));
    Release();
    // Waits for the drawing to begin and then for its end. The second wait alone would be
    // satisfied at once, before the card had started to draw.
    ASSERT_TRUE(RunUntil([] { return Hero()->IsDrawingCards(); }));
    ASSERT_TRUE(RunUntil([] { return !Hero()->IsDrawingCards(); }));

    // Two cards for the effect and a third for the reward. Had the inner draw taken the same card
    // as the outer one, fewer would have left the pile.
    EXPECT_THAT(Hero()->Hand, ElementsAre(CardAt(1), CardAt(2), CardAt(3)));
    EXPECT_THAT(Hero()->Deck, ElementsAre(CardAt(4)));
}

TEST_F(FightRules, ExtraDrawsTireTheHeroAndInviteOpportunists) {
    const std::string blank = "cost = 1, effects = []";
    const std::string opportunist = "opportunity = { mode = 'Damage', value = 3 }";
    StartFight({.Hand = {"mode = 'DrawNoFatigue', value = 2", "mode = 'Draw', value = 5"},
                .DrawPile = {blank, blank, blank, blank, blank, "type = 'Mana', " + blank, blank},
                .Monsters = {opportunist, opportunist},
                .Stats = {{Stat::FatigueThreshold, 2}}});
    Set(Monster(0), "Opportunist 3");
    Set(Monster(1), "Opportunist 1");
    Play(0);
    EXPECT_FALSE(Hero()->HasEffect(Status::Fatigue));

    Play(1);
    std::vector<int> costs;
    for (const CardPtr& card : Hero()->Hand) costs.push_back(card->Cost());
    // The threshold of 2 covers the first two of the five draws. The next one brings a stack of
    // Fatigue and costs 1 + 1, the mana card keeps its cost and adds no stack, and the last one
    // costs 1 + 2.
    EXPECT_THAT(costs, ElementsAre(1, 1, 1, 1, 2, 1, 3));
    EXPECT_EQ(Hero()->Stacks(Status::Fatigue), 2);
    // Two hits of 3, which match the two stacks that monster 0 spends in going from 3 to 1.
    // Monster 1 keeps its single stack.
    EXPECT_EQ(Hero()->CurrentHealth, 44);
    EXPECT_EQ(Monster(0)->Stacks(Status::Opportunist), 1);
    EXPECT_EQ(Monster(1)->Stacks(Status::Opportunist), 1);

    EndTurn();
    EXPECT_FALSE(Hero()->HasEffect(Status::Fatigue));
}

TEST_F(FightRules, ABarriersRoomGoesWithItHoweverItEnds) {
    // Three ways to lose both stacks: running down, being removed and having a negative amount
    // applied. Each goes through a different call, and each has to take back the added room.
    const std::function<void(AppliedEffect&)> endings[] = {
        [](AppliedEffect& barrier) { barrier.ModifyDuration(-2, true); },
        [](AppliedEffect& barrier) { barrier.RemoveEffect(true); },
        [](AppliedEffect& barrier) { barrier.Apply(Hero(), -2, EffectMode::ApplyEffect); },
    };
    for (const EffectMode mode : {EffectMode::ApplyEffect, EffectMode::ApplyEffectBaseValue}) {
        for (const auto& end : endings) {
            StartFight({});
            Hero()->ApplyEffect(Status::FrostBarrier, 2, nullptr, mode);
            // Comes after the barrier, because 11 fits into the bar only while the maximum is 12.
            Set(Hero(), "Shock 11");
            EXPECT_EQ(Hero()->MaxShock(), 12);
            end(Hero()->GetEffect(Status::FrostBarrier));
            Settle();
            // An 11 left in a bar of 10 would count as full. The bar comes down along with its
            // maximum and ends below it.
            EXPECT_EQ(std::pair(Hero()->CurrentShock, Hero()->MaxShock()), std::pair(9, 10));
        }
    }
}

TEST_F(FightRules, TriggersFireOnTheirCondition) {
    const std::string hit = "mode = 'Damage', value = ";
    // A threshold fires once when it is crossed: 24 damage leaves 26 of 50, just above half, while
    // 13 * 3 passes it and fires a single time. A killing blow fires it only if the threshold is
    // 0. One hit of 35 covers three tens and fires three times in spite of times = 2, but six hits
    // of 6 fire only twice. Shield counts when it appears from nothing, not when it grows. Weak
    // fires at 2 stacks and again at 3.
    const struct {
        std::string Trigger, Card;
        int Firings;
    } cases[] = {
        {"when = 'HealthThreshold', value = 0.5", hit + "24", 0},
        {"when = 'HealthThreshold', value = 0.5", hit + "13, hits = 3", 1},
        {"when = 'HealthThreshold', value = 0.5", hit + "50", 0},
        {"when = 'HealthThreshold', value = 0", hit + "50", 1},
        {"when = 'DamageTaken', value = 10, times = 2", hit + "35", 3},
        {"when = 'DamageTaken', value = 10, times = 2", hit + "6, hits = 6", 2},
        {"when = 'GainsShield', times = 9", "mode = 'Shield', target = 'Melee', hits = 2", 1},
        {"when = 'LosesShield', times = 9", Lines({"mode = 'Shield', target = 'Melee'", hit + "1, hits = 2"}), 1},
        {"when = 'EffectReachesValue', status = 'Weak', value = 2, times = 9",
         "mode = 'ApplyEffect', status = 'Weak', target = 'Melee', hits = 3", 2},
        {"when = 'EffectReachesValue', status = 'Frozen', value = 1",
         "mode = 'ModifyStatus', status = 'Frost', value = 10", 1},
        {"when = 'MonsterDies'", "mode = 'Damage', value = 5, target = 'Monsters'", 1},
        {"when = 'StartOfCombat'", hit + "1", 1},
        {"when = 'StartOfCombat', minDepth = 1", hit + "1", 0},
    };
    for (const auto& [trigger, card, firings] : cases) {
        // The second monster is there to die of 5 damage for the MonsterDies row.
        StartFight({.Hand = {card},
                    .Monsters = {"triggers = [{ play = { mode = 'Damage' }, " + trigger + " }]", "health = 5"}});
        Play(0);
        // Gives late triggers time to land. Without it, a row that expects no firing could pass
        // too early.
        RunFor(1.5f);
        // Each firing deals the hero 1 damage, so the health lost is the number of firings.
        EXPECT_EQ(50 - Hero()->CurrentHealth, firings) << trigger << " / " << card;
    }
}

TEST_F(FightRules, AnIntentSkipsMovesThatWouldBeWasted) {
    // A shield move is wasted when that much shield is already there, and a heal when fewer wounds
    // can be healed than it offers: 4 of 5 is skipped, 5 of 5 is not. Scaling with a status nobody
    // has would deal nothing. Exactly half health, 25 of 50, satisfies both UnderHalfHealth and
    // AboveHalfHealth.
    const struct {
        const char *Move, *State;
        bool IsSkipped;
    } cases[] = {
        {"mode = 'Shield', value = 5", "shield 5", true},
        {"mode = 'Shield', value = 5", "shield 4", false},
        {"mode = 'Heal', value = 5", "hp 20 wounds 4", true},
        {"mode = 'Heal', value = 5", "hp 20 wounds 5", false},
        {"mode = 'Summon', monster = 950", "", true},
        {"mode = 'Damage', modifier = 'ScalePerEffect', of = 'Weak'", "", true},
        {"mode = 'Damage', when = 'Has3PlusMonsters'", "", true},
        {"mode = 'Damage', when = 'Has2PlusMonsters'", "", false},
        {"mode = 'Damage', when = 'Has1Monster'", "", true},
        {"mode = 'Damage', when = 'UnderHalfHealth'", "hp 26", true},
        {"mode = 'Damage', when = 'UnderHalfHealth'", "hp 25", false},
        {"mode = 'Damage', when = 'AboveHalfHealth'", "hp 25", false},
        {"mode = 'Damage', when = 'HasShield'", "", true},
        {"mode = 'Damage', when = 'PlayerHasCondition', condition = 'Weak'", "", true},
        {"mode = 'Damage', when = 'PlayerHasntCondition', condition = 'Weak'", "", false},
        {"mode = 'Damage', when = 'Phase2'", "", true},
    };
    for (const auto& [move, state, isSkipped] : cases) {
        // The move under test sits between two empty ones, so skipping it shows as the third. The
        // wide second monster fills the row for the Summon case and makes the number of monsters
        // exactly two.
        StartFight({.Monsters = {fmt::format("moves = [{{ effects = [] }}, {{ {} }}, {{ effects = [] }}]", move),
                                 "width = 3"}});
        Set(Monster(0), state);
        // The next move is chosen after Set, so that the choice takes the new state into account.
        Monster(0)->DrawNextEnemyCard();
        EXPECT_EQ(Monster(0)->GetNextCard(), Monster(0)->Deck[isSkipped ? 2 : 1]) << move << " / " << state;
    }
}

} // namespace
} // namespace Vesk
