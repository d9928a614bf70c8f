// The round: the hero's end of turn, the monsters, the weather and the shrine.
#include <fmt/ranges.h>

#include "core/ResourcesManager.h"
#include "core/settings/UISettings.h"
#include "engine/ui/Image.h"
#include "rewards/RunInventory.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "support/RulesTest.h"
#include "ui/combat/cards/CardDragger.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two moves deal different amounts, so the health lost tells which were made: 1 for the first,
// 10 for the second, 11 for both.
const std::string Biter = "moves = [{ mode = 'Damage', value = 1 }, { mode = 'Damage', value = 10 }]";
const std::string Sting = "mode = 'Damage', target = 'Player', value = 2";

class Turns : public RulesTest {
protected:
    // Steps on through turns that are not the hero's. The end of the fight and a failed ASSERT
    // also stop the loop, which could otherwise run forever.
    void PassToTheHero() {
        while (!Combat().PlayerTurn() && !Combat().IsCombatOver && !HasFatalFailure()) Acknowledge();
    }
};

TEST_F(Turns, QueuedPlaysComeBeforeTheEndOfTurnStats) {
    // Four hits of 1 and a card that takes 8 of the 10 mana, so that both plays leave a trace.
    StartFight({.Hand = {"mode = 'Damage', hits = 4", "cost = 8, effects = []"},
                .Stats = {{Stat::ManaRegen, 0}, {Stat::BaseShield, 20}}});
    Set(Hero(),
        "hp 40 wounds 9 shield 0 mana 10 EndOfTurnRandomShock 11 EndOfTurnMeleeCurse 2 EndOfTurnEvasion 3 "
        "EndOfTurnGrowth 4 EndOfTurnSturdy 5 EndOfTurnHealing 6 ManaShield 3");
    // Neither play is waited for, so the key that ends the turn arrives while they are queued.
    for (const int card : {0, 1}) {
        Aim(CardAt(card), Monster(0));
        Release();
    }
    PressKey(KeyCode::Space);
    // Stops as the monster's turn comes up, before a new hero turn can change shield or mana.
    ASSERT_TRUE(RunUntil([] { return Combat().MonsterTurn(); }));

    // The hero's 40 and the healing of 6 make 46. The monster lost 4, the plain damage of four
    // hits, although it ends up Shocked, which raises damage; so the hits came first.
    EXPECT_EQ(Lineup(), "Hero 46, Monster 46");
    EXPECT_EQ(Hero()->CurrentShield(), 8);
    EXPECT_EQ(Hero()->CurrentMana(), 0);
    // The 11 points of random Shock fill the bar of 10 once, which leaves Shocked 1 and 1 point
    // over.
    EXPECT_THAT(
        (std::array{Hero()->Stacks(Status::Evasion), Hero()->Stacks(Status::Growth), Hero()->Stacks(Status::Sturdy),
                    Monster(0)->Stacks(Status::Curse), Monster(0)->Stacks(Status::Shocked), Monster(0)->CurrentShock}),
        ElementsAre(3, 4, 5, 2, 1, 1));
}

// Each case runs two rounds, because some effects show just in the second: a skipped move, a
// summoned Imp's first blow, or the list of moves starting again.
TEST_F(Turns, WhoActsAndHowOften) {
    // The first move grants Frenzy and the second repeats. The Frenzy counts from the next turn,
    // where two hits of 5 take the hero from 50 to 40.
    const std::string frenzy =
        "moves = [{ mode = 'ApplyEffect', status = 'Frenzy', target = 'Self' }, "
        "{ mode = 'Damage', value = 5, forever = true }]";
    // Frozen 2 costs one turn, and that turn uses up its move: the next blow is the 10, not the 1.
    // Frenzy 1 makes both moves at once, 50 - 11 = 39, then starts over with 1. Frenzy 2 gives 1 +
    // 10 + 10 = 21, since the move flagged Removed is passed over the second time. After a
    // transformation the remaining effect hits the new shape, so the Imp stands at 6 instead of 7.
    const struct {
        std::string Monster, State, AfterOneRound, AfterTwo;
    } cases[] = {
        {Biter, "", "Hero 49, Monster 50", "Hero 39, Monster 50"},
        {Biter, "Frozen 2", "Hero 50, Monster 50", "Hero 40, Monster 50"},
        {Biter, "Frenzy 1", "Hero 39, Monster 50", "Hero 38, Monster 50"},
        {frenzy, "", "Hero 50, Monster 50", "Hero 40, Monster 50"},
        {"moves = [{ mode = 'Damage', flags = 'Removed' }, { mode = 'Damage', value = 10 }]", "Frenzy 2",
         "Hero 29, Monster 50", "Hero 19, Monster 50"},
        {"moves = [{ mode = 'Summon', monster = 950 }, { effects = [] }]", "", "Hero 50, Imp 7, Monster 50",
         "Hero 48, Imp 7, Monster 50"},
        {"moves = [{ effects = [{ mode = 'TransformEntity', monster = 950 }, { mode = 'DamageFixed', target = 'Self' "
         "}] }]",
         "", "Hero 50, Imp 6", "Hero 48, Imp 6"},
    };
    for (const auto& [monster, state, afterOneRound, afterTwo] : cases) {
        SCOPED_TRACE(monster + " / " + state);
        StartFight({.Monsters = {monster}});
        Set(Monster(0), state);
        EndTurn();
        EXPECT_EQ(Lineup(), afterOneRound);
        EndTurn();
        EXPECT_EQ(Lineup(), afterTwo);
    }
}

TEST_F(Turns, AFrenziedHeroGoesAgain) {
    StartFight({.Monsters = {Biter}});
    Set(Hero(), "Frenzy 1");
    // The hero's extra turn comes before the monster's, so health is still full. The bite of 1
    // lands after the second end of turn.
    EndTurn();
    EXPECT_EQ(Hero()->CurrentHealth, 50);
    EndTurn();
    EXPECT_EQ(Hero()->CurrentHealth, 49);
}

TEST_F(Turns, CardsSummonAndForceCombatants) {
    // Has an opportunity of 3 beside the moves of 1 and 10, so each way of forcing it deals a
    // different amount.
    const std::string thorn = "opportunity = { mode = 'Damage', value = 3 }, " + Biter;
    // Dies of its own move, which must end a repeated trigger.
    const std::string martyr =
        "moves = [{ effects = [{ mode = 'Damage', value = 4 }, "
        "{ mode = 'DamageFixed', target = 'Self', value = 50 }] }]";
    // Turns into another monster in the middle of its move, which must end a repeated trigger as
    // well.
    const std::string shifter =
        "moves = [{ effects = [{ mode = 'Damage', value = 4 }, "
        "{ mode = 'TransformEntity', monster = 950 }] }]";
    // Deals 1 in its first phase and 7 in its second, so the damage tells which phase is in force.
    const std::string phased =
        "wideInPhase2 = true, moves = [{ effects = [{ mode = 'Damage', modifier = 'Phase1' }, "
        "{ mode = 'Damage', value = 7, modifier = 'Phase2' }] }]";
    // TriggerEnemy repeats the current move without stepping on: 1 + 1, and then 1 again in the
    // round. Martyr and shifter are triggered three times but strike once for 4, as they are gone
    // after that. Two opportunities cost 6. Two Wisps take 2 each from the monster, while one
    // summoned with SummonSick waits a round. Summon puts the Imp before the monster and
    // SummonOverride behind it; with a monster of width 4 no Imp appears, and the effect marked
    // Condition deals its 1.
    const struct {
        std::string Card;
        std::vector<std::string> Monsters;
        std::string AfterPlay, AfterRound;
    } cases[] = {
        {"mode = 'Summon', monster = 951, value = 2",
         {""},
         "Hero 50, Wisp 7, Wisp 7, Monster 50",
         "Hero 50, Wisp 7, Wisp 7, Monster 46"},
        {"mode = 'SummonSick', monster = 951", {""}, "Hero 50, Wisp 7, Monster 50", "Hero 50, Wisp 7, Monster 50"},
        {"mode = 'Summon', monster = 950", {""}, "Hero 50, Imp 7, Monster 50", "Hero 48, Imp 7, Monster 50"},
        {"mode = 'SummonOverride', monster = 950", {""}, "Hero 50, Monster 50, Imp 7", "Hero 48, Monster 50, Imp 7"},
        {Lines({"mode = 'SummonOverride', monster = 950", "mode = 'Damage', modifier = 'Condition'"}),
         {"width = 4"},
         "Hero 50, Monster 49",
         "Hero 50, Monster 49"},
        {"mode = 'TriggerEnemy', target = 'Melee', value = 2", {thorn}, "Hero 48, Monster 50", "Hero 47, Monster 50"},
        {"mode = 'TriggerEnemy', target = 'Melee', value = 3",
         {martyr, ""},
         "Hero 46, Monster 50",
         "Hero 46, Monster 50"},
        {"mode = 'TriggerEnemy', target = 'Melee', value = 3", {shifter}, "Hero 46, Imp 7", "Hero 44, Imp 7"},
        {"mode = 'TriggerOpportunity', target = 'Melee', value = 2",
         {thorn},
         "Hero 44, Monster 50",
         "Hero 43, Monster 50"},
        {"mode = 'ChangeNextAction', target = 'Melee'", {thorn}, "Hero 50, Monster 50", "Hero 40, Monster 50"},
        {"mode = 'ChangePhase', target = 'Melee', value = 2", {phased}, "Hero 50, Monster 50", "Hero 43, Monster 50"},
    };
    // The line-up is read twice, since a card may act at once, in the next round, or both.
    for (const auto& [card, monsters, afterPlay, afterRound] : cases) {
        SCOPED_TRACE(card);
        StartFight({.Hand = {card}, .Monsters = monsters});
        Play(0);
        EXPECT_EQ(Lineup(), afterPlay);
        EndTurn();
        EXPECT_EQ(Lineup(), afterRound);
    }
}

// The monster breaks the hero's shield, which draws a card in the monster's turn; only a retained one is kept.
TEST_F(Turns, EveryTurnEndDiscardsTheHeroesHand) {
    for (const bool retained : {false, true}) {
        SCOPED_TRACE(retained ? "retained" : "plain");
        const std::string flags = retained ? "['DrawOnNoShield', 'Retained']" : "'DrawOnNoShield'";
        // Three cards with separate parts: the first is in hand when the turn ends, the second is
        // drawn when the shield breaks, and the third is the next turn's draw.
        StartFight({.Hand = {"effects = []"},
                    .DrawPile = {"flags = " + flags + ", effects = []", "effects = []"},
                    .Monsters = {"moves = [{ mode = 'Damage', value = 8 }]"}});
        // The blow of 8 has to be larger than the shield for it to break. The remaining 3 take the
        // hero to 47.
        Set(Hero(), "shield 5");
        PressKey(KeyCode::Space);
        // Makes sure that the card really was drawn during the monster's turn. Without this, the
        // plain case could pass with a card that went elsewhere.
        ASSERT_TRUE(RunUntil([&] { return Combat().MonsterTurn() && std::ranges::count(Hero()->Hand, CardAt(1)); }));

        Settle();
        EXPECT_EQ(Lineup(), "Hero 47, Monster 50");
        if (retained) {
            EXPECT_THAT(Hero()->Hand, ElementsAre(CardAt(1), CardAt(2)));
            EXPECT_THAT(Hero()->DiscardPile, ElementsAre(CardAt(0)));
        } else {
            EXPECT_THAT(Hero()->Hand, ElementsAre(CardAt(2)));
            EXPECT_THAT(Hero()->DiscardPile, ElementsAre(CardAt(0), CardAt(1)));
        }
        // The cards on screen must match the hand, so a discarded card may not leave its picture
        // behind.
        EXPECT_EQ(CardDragger::Instance()->LiveCards().size(), Hero()->Hand.size());
    }
}

TEST_F(Turns, RunWideEffectsOpenTheFightAndRunOut) {
    PrepareFight({.Monsters = {"", ""}});
    // A reference to the run's own list, so the checks below see what the fight did to it. It is
    // filled after PrepareFight() and before BeginFight().
    auto& effects = RunInventory::Instance()->GlobalCombatAppliedEffects;
    effects = {{Status::Growth, Faction::Player, 1, 1}, {Status::Weak, Faction::Monster, 3, 2}};
    BeginFight();
    EXPECT_EQ(Hero()->Stacks(Status::Growth), 6);
    // Counts the monsters that are Weak, not the stacks: both of them.
    EXPECT_EQ(Combat().GetEnemyCount(Status::Weak), 2);
    // The last number of an entry is how many fights it lasts. Growth had 1 and is dropped, while
    // Weak goes from 2 to 1.
    ASSERT_EQ(effects.size(), 1);
    EXPECT_EQ(effects[0].CombatsDuration, 1);
}

TEST_F(Turns, TheFatigueCircleStopsAtItsLastPicture) {
    // However high the threshold, the picture shown must come from the list; here it is the last.
    StartFight({.Stats = {{Stat::FatigueThreshold, 99}}});
    EXPECT_EQ(Find("FatigueCircle").Get<Image>()->Sprite, UISettings::Instance()->FatigueCircles.back());
}

TEST_F(Turns, WeatherRidesOnTheHerosCards) {
    // Two effects in one card show whether a weather acts for the card or for each effect.
    const std::string twice = "type = 'Strike', " + Lines({"mode = 'Damage'", "mode = 'Damage'"});
    // Starts a new fight each time, so no bar or pile carries over from the weather before. The
    // weather's own effects are emptied, which leaves what it does to played cards.
    const auto playUnder = [&](WeatherType weather) {
        DefineWeather(weather, "effects = []");
        StartFight({.Hand = {twice, "type = 'Mana', effects = []"}, .Weather = weather});
        PassToTheHero();
        Play(0);
        Play(1);
    };
    playUnder(WeatherType::WildStorm);
    EXPECT_EQ(Monster(0)->CurrentShock, 3);
    playUnder(WeatherType::IcyGale);
    // One point each for hero and monster, although the card hit twice.
    EXPECT_EQ(std::pair(Hero()->CurrentFrost, Monster(0)->CurrentFrost), std::pair(1, 1));
    playUnder(WeatherType::ScorchingWinds);
    // The Strike is missing from the discard pile, while the Mana card went there as usual.
    EXPECT_THAT(Hero()->DiscardPile, ElementsAre(CardAt(1)));
}

TEST_F(Turns, AWeatherLineThatReachesNobodyRunsOnlyIfItNeedsNobody) {
    std::string lines;
    // The hero has no ally here, so none of these lines finds its target. Creating a card is the
    // one that can do without.
    for (const char* mode : {"'Damage'", "'DamageFixed'", "'Heal'", "'Shield'", "'Kill'", "'Cleanse'", "'TriggerEnemy'",
                             "'ModifyStatus', status = 'Frost'", "'ApplyEffect', status = 'Weak'", "'Recycle'",
                             "'ChangePhase'", "'DoubleSpell'", "'CreateAndDraw', card = 9100"}) {
        // Doubled braces come out as single ones, so each mode becomes an entry of its own in the
        // list of effects.
        lines += fmt::format("{{ mode = {}, target = 'FirstAlly', hits = 2 }},", mode);
    }
    DefineWeather(WeatherType::BlindingClouds, "effects = [" + lines + "]");
    StartFight({.Weather = WeatherType::BlindingClouds});
    PassToTheHero();
    EndTurn();
    PassToTheHero();
    EXPECT_EQ(Lineup(), "Hero 50, Monster 50");
    // The created card is the one trace left. The line-up above shows that damage, healing and
    // kills were not passed on to somebody else.
    EXPECT_EQ(Hero()->Hand.size(), 1);
}

TEST_F(Turns, AnImpatientPlayerEndsTheWeathersAndTheShrinesTurnOnce) {
    DefineWeather(WeatherType::BlindingClouds, Sting);
    DefineIdols("mode = 'Damage', target = 'Monsters', value = 3");
    // Both idols share the one effect, so the shrine's turn costs the monster 3 + 3 = 6.
    StartFight({.Weather = WeatherType::BlindingClouds, .Idols = {IdolType::Hunt, IdolType::Endurance}});
    PassToTheHero();
    // Taken once the hero's turn has come, so the checks count what the later turns do.
    const int health = Monster(0)->CurrentHealth;
    EndTurn();

    // The first pass ends the weather's turn, with no loss to the monster yet. The second ends the
    // shrine's, which costs it 6.
    for (const int lost : {0, 6}) {
        CardData* token = ResourcesManager::Instance()->FindCard(Token);
        // A card is still being created when the keys arrive, so the turn is asked to end in the
        // middle of a running routine.
        Combat().StartRoutine(Combat().CreateCards(token, 1, Hero(), EffectMode::CreateAndDiscard));
        PressKey(KeyCode::Space);
        // The second press must have no effect of its own. If it ended the next turn too, the
        // monster's health would not match this pass.
        PressKey(KeyCode::Space);
        RunFor(8);
        // The weather's 2 damage must be counted a single time, in both passes.
        EXPECT_EQ(Hero()->CurrentHealth, 48);
        EXPECT_EQ(Monster(0)->CurrentHealth, health - lost);
    }
    EXPECT_TRUE(Combat().PlayerTurn());
}

TEST_F(Turns, NoTurnBeginsOnceTheFightIsDecided) {
    // The damage comes as the hero's turn ends and takes all 50 health, so the fight is won
    // between two turns.
    StartFight({.Hand = {"mode = 'Damage', value = 50, modifier = 'EndOfTurn'"}});
    EndTurn();
    RunFor(1);
    EXPECT_TRUE(Combat().IsCombatOver);
    EXPECT_FALSE(Combat().MonsterTurn());

    // This time the weather strikes the last blow, so the fight ends in a turn that belongs to
    // neither side.
    DefineWeather(WeatherType::BlindingClouds, "mode = 'Damage', target = 'Monsters', value = 50");
    StartFight({.Hand = {"effects = []"}, .Weather = WeatherType::BlindingClouds});
    PassToTheHero();
    EndTurn();
    Acknowledge();
    RunFor(1.5f);
    EXPECT_TRUE(Combat().IsCombatOver);
    // Nobody may be given the turn after that, not even the hero.
    EXPECT_FALSE(Combat().CurrentTurnEntity);
}

TEST_F(Turns, TheSameSeedsAndPlaysGiveTheSameFight) {
    // Plays up to two cards in each of four rounds and writes down their ids and the line-up, so a
    // change in draws, targets or damage shows up in the text.
    const auto chronicle = [&](int seed) {
        // Random damage, a random status and a shuffled order of moves, with 200 health so that
        // the fight has room for several rounds.
        const std::string gambler =
            "health = 200, shuffled = true, moves = [{ mode = 'Damage', value = 4, modifier = "
            "'Random' }, { mode = 'ModifyRandomStatus' }, { mode = 'Shield', value = 3 }]";
        const std::string volley = "mode = 'Damage', value = 6, hits = 2, target = 'Random'";
        StartFight({.Hand = {volley, volley, "flags = 'ShuffleBack', " + volley, "mode = 'Draw'",
                             "mode = 'CreateAndShuffle', card = 9100", "mode = 'DiscardRandom'"},
                    .Monsters = {gambler, gambler},
                    .Stats = {{Stat::CardsPerTurn, 3}, {Stat::CriticalChance, 30}, {Stat::EvadeChance, 30}},
                    .Seed = seed});
        std::string text;
        for (int round = 0; round < 4; ++round) {
            // The hand may run out, and front() must not be called on an empty one.
            for (int play = 0; play < 2 && !Hero()->Hand.empty(); ++play) {
                text += fmt::format("{} ", Hero()->Hand.front()->ID());
                // A copy of the pointer, because playing the card takes it out of the hand, and a
                // reference into the hand would not survive that.
                Play(CardPtr(Hero()->Hand.front()));
            }
            EndTurn();
            text += Lineup() + "\n";
        }
        return text;
    };
    const std::string first = chronicle(7);
    // Another seed must give another story, or the comparison below would prove nothing. Its fight
    // also lies between the two with seed 7, so anything it left behind would show.
    EXPECT_NE(chronicle(8), first);
    EXPECT_EQ(chronicle(7), first);
}

} // namespace
} // namespace Vesk
