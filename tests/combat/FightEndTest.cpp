// Deaths and what they bring, and the ways that a fight ends.
#include "core/content/ContentLibrary.h"
#include "core/events/CombatEvent.h"
#include "core/settings/GameplaySettings.h"
#include "rewards/events/EndOfRunEvent.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "run/GameplayCoordinator.h"
#include "support/RulesTest.h"

namespace Vesk {
namespace {

using testing::IsEmpty;

const std::string Slay = "mode = 'Kill'";
// More than the hero's 50 health, so one blow ends the fight.
const std::string Killer = "moves = [{ mode = 'Damage', value = 99 }]";

// An event without a screen.
struct Signpost : AbstractScriptableEvent {
    Signpost() : AbstractScriptableEvent(ScreenType::Complete) {}
};

class FightEnd : public RulesTest {
protected:
    static GameplayCoordinator& Run() { return *GameplayCoordinator::Instance(); }

    // Runs until the fight hands the run on, and says where to.
    AbstractScriptableEvent* AwaitHandOver() {
        // The tests compare the event they get with this address, so a victory that goes on with
        // the run is known by &Onward.
        Encounter().NextEvent = &Onward;
        EXPECT_TRUE(RunUntil([] { return !Combat().IsInCombat; }, 10));
        return Run().CurrentEvent();
    }

    // The cast is to a reference, so an event of another type throws and fails the test instead of
    // giving a null.
    const EndOfRunEvent& AwaitEndOfRun() { return dynamic_cast<EndOfRunEvent&>(*AwaitHandOver()); }

    // Onward follows a fight that was won and Detour a hunt that failed. They belong to the
    // fixture because the encounter keeps pointers to them.
    Signpost Onward, Detour;
};

TEST_F(FightEnd, ADeathShakesTheSurvivorsAndRewardsTheHero) {
    // The results stand in the order hero, first monster, second monster. In the first row the
    // dying monster costs the hero 4 and leaves the other one Powerful 2; in the second the kill
    // pays the hero 3 mana on top of 10.
    const PlayCase cases[] = {
        {Slay, {.First = "Unstable 4 DeathSpores 2"}, {"hp 46", "hp 0", "Powerful 2"}},
        {Slay, {"PowerfulGainedAfterKill 2 ManaGainedOnKill 3"}, {"Powerful 2 mana 13", "hp 0"}},
    };
    Check(cases);

    DefineBlanks({65});
    StartFight({.Hand = {Slay}, .DrawPile = {Slay, Slay, Slay}, .Monsters = {"", ""}});
    GameplaySettings::Instance()->VoidSprite = Content().Find<EnemyStatBlock>(Wisp);
    Set(Hero(), "CreateTreasureOnKill 1 Necromancy 1 EvasionOnKill 2");
    Set(Monster(0), "Mark 2");
    Play(0);
    RunFor(2);
    EXPECT_EQ(Lineup(), "Hero 50, Wisp 7, Monster 50");
    // The only card dealt to the hand was the one just played, so all three came with the kill.
    EXPECT_EQ(Hero()->Hand.size(), 3);
    EXPECT_EQ(Hero()->Stacks(Status::Evasion), 2);
}

TEST_F(FightEnd, OnlyTheFirstAllyOfATurnIsHarvested) {
    StartFight({.Hand = {"mode = 'Summon', monster = 951, value = 2", "mode = 'Kill', target = 'OnlyAllies'"},
                .DrawPile = {Slay, Slay}});
    Set(Hero(), "AlliesHarvesting 1 ManaGainedOnAllyDeath 10 ManaGainedOnKill 100");
    Play(0);
    Play(1);
    // Both deaths pay 10, which makes 10 + 20 = 30. The other 2 mana and the one card in the hand
    // come from a single harvest, although two allies died, and the 100 for a kill is not paid for
    // allies.
    EXPECT_EQ(Hero()->CurrentMana(), 32);
    EXPECT_EQ(Hero()->Hand.size(), 1);
    EXPECT_EQ(Combat().DeathsThisTurn, 2);
}

TEST_F(FightEnd, TheRebornKeepTheBuffsTheyEarned) {
    StartFight(
        {.Hand = {Slay}, .Monsters = {"statuses = { Rebirth = 1, Tough = 1 }, reborn = 950, stunOnRebirth = true"}});
    // Given during the fight, unlike Rebirth and Tough, which the monster came with. Of all these
    // only Powerful, a buff it gained later, goes over to the reborn.
    Set(Monster(0), "Powerful 3 Weak 2");
    Play(0);
    RunFor(2);
    ASSERT_EQ(Lineup(), "Hero 50, Imp 7");
    const EntityPtr reborn = Combat().BattlefieldPositions->FindFirstTarget(Faction::Monster)->Entity;
    EXPECT_EQ(reborn->Stacks(Status::Powerful), 3);
    for (const Status lost : {Status::Rebirth, Status::Tough, Status::Weak}) EXPECT_FALSE(reborn->HasEffect(lost));

    EndTurn();
    EXPECT_EQ(Hero()->CurrentHealth, 45);
    // Rebirth is used up, so this second kill is final and the fight hands over.
    Play(0);
    EXPECT_EQ(AwaitHandOver(), &Onward);
}

TEST_F(FightEnd, ASummonOnDeathPutsTheVictoryOffOnlyIfAMonsterComes) {
    const auto onDeath = [](const std::string& keys) {
        // The doubled braces come out as single ones. A threshold of 0 makes the trigger fire on
        // the monster's death.
        return fmt::format("triggers = [{{ when = 'HealthThreshold', value = 0, {} }}]", keys);
    };
    const std::string imp = "{ mode = 'Summon', monster = 950 }";
    // A lineup says who must stand there after the death, and nullptr means that the victory comes
    // at once. Depth 5 is out of reach and zero times never fires, while 951 is summoned but does
    // not hold up the victory.
    const std::pair<std::string, const char*> cases[] = {
        {"play = " + imp, "Hero 50, Imp 7"},
        {fmt::format("play = {{ effects = [{0}, {0}, {0}] }}", imp), "Hero 50, Imp 7, Imp 7, Imp 7"},
        {fmt::format("play = [{0}, {0}]", imp), "Hero 50, Imp 7, Imp 7"},
        {"minDepth = 5, play = " + imp, nullptr},
        {"times = 0, play = " + imp, nullptr},
        {"play = { mode = 'Summon', monster = 951 }", nullptr},
    };
    for (const auto& [trigger, lineup] : cases) {
        SCOPED_TRACE(trigger);
        StartFight({.Hand = {Slay}, .Monsters = {onDeath(trigger)}});
        Play(0);
        if (!lineup) {
            EXPECT_EQ(AwaitHandOver(), &Onward);
            continue;
        }
        // Long enough for a victory that should not come to show itself.
        RunFor(4);
        EXPECT_FALSE(Combat().IsCombatOver);
        EXPECT_EQ(Lineup(), lineup);
    }

    // The first ally takes the slot, so the one with the trigger stands in the row.
    StartFight({.Hand = {Slay}, .Monsters = {"side = 'Ally'", "side = 'Ally', " + onDeath("play = " + imp), ""}});
    // Aims at the third one, the only monster that is not an ally. The ally's trigger must not
    // keep the fight going.
    Play(0, 2);
    EXPECT_EQ(AwaitHandOver(), &Onward);
}

TEST_F(FightEnd, VictoryTendsTheHeroAndDropsWhatWasQueued) {
    StartFight({.Hand = {Lines({"mode = 'IncreaseDamage'", "mode = 'Damage', value = 12, hits = 4"}),
                         "mode = 'DamageFixed', target = 'Self', value = 5"}});
    Set(Hero(), "Berserk 1 EndOfCombatHealing 3 Tough 2");
    Hero()->ModifyHealth(-50, HitResult::Hit);
    // Both cards are let go before the first has finished, so the second is still queued when the
    // monster dies.
    for (const int card : {0, 1}) {
        Aim(CardAt(card), Monster(0));
        Release();
    }
    EXPECT_EQ(AwaitHandOver(), &Onward);
    // The 3 of healing came on top of 1. The queued card would have cost 5, so the hero would not
    // stand here if it had been played.
    EXPECT_EQ(Hero()->CurrentHealth, 4);
    EXPECT_EQ(Hero()->BuffCount, 0);
    EXPECT_FALSE(Hero()->HasEffect(Status::Tough));
    // What a card gains for the fight is taken off again at the victory, not at the start of the
    // next fight.
    EXPECT_EQ(CardAt(0)->IncreaseDamageValueThisCombat, 0);
}

TEST_F(FightEnd, VictoryTakesTheLostStatusesOffTheHerosView) {
    StartFight({.Hand = {Slay}});
    Set(Hero(), "Tough 2");
    // The icons follow the hero only as frames go by, so the view needs some steps before it is
    // read, here and after the victory.
    Step(2);
    const Engine::Node& icons = *Hero()->UIEntity->Node().Find("Statuses");
    ASSERT_EQ(ShownText(icons), "2");
    Play(0);
    // Read while the victory is on show and before the handover, so the icons must be gone while
    // the player can still see them.
    ASSERT_TRUE(RunUntil([] { return IsShowing("Victory"); }, 10));
    Step(2);
    EXPECT_EQ(ShownText(icons), "");
    EXPECT_EQ(AwaitHandOver(), &Onward);
}

TEST_F(FightEnd, AHuntGoesOnOnlyAfterACapture) {
    for (const auto& [card, next] : {std::pair("mode = 'Capture'", &Onward), std::pair("mode = 'Kill'", &Detour)}) {
        StartFight({.Hand = {card}});
        // AwaitHandOver sets only the event for a success, so the one for a failure has to be set
        // here.
        Encounter().NextEventIfFail = &Detour;
        Play(0);
        EXPECT_EQ(AwaitHandOver(), next) << card;
    }
}

TEST_F(FightEnd, TheLastBossOfTheRunEndsIt) {
    // An End fight finishes the run at depth 1 without the rush and at depth 3 with it. At depth 4
    // of a rush it does so only in TheVortex, and a MiddleBoss never does in these rows.
    const struct {
        MapType Encounter;
        int Depth;
        bool IsRush;
        AreaType Area;
        bool EndsRun;
    } cases[] = {
        {MapType::End, 1, false, AreaType::MushroomForest, true},
        {MapType::MiddleBoss, 1, false, AreaType::MushroomForest, false},
        {MapType::End, 2, false, AreaType::MushroomForest, false},
        {MapType::End, 3, true, AreaType::MushroomForest, true},
        {MapType::End, 4, true, AreaType::MushroomForest, false},
        {MapType::End, 4, true, AreaType::TheVortex, true},
    };
    for (const auto& [encounter, depth, isRush, area, endsRun] : cases) {
        SCOPED_TRACE(fmt::format("{} at depth {} in {}", encounter, depth, area));
        StartFight({.Hand = {Slay}});
        Encounter().EncounterType = encounter;
        Run().MaxDepth = Profile().CurrentDepth = depth;
        Run().CurrentArea = area;
        Profile().RushMode = isRush;
        Profile().QuestRerolls = 0;
        Profile().UnlockedQuestSlots = 2;
        Play(0);

        // Gives null when the run goes on with Onward, and the comparison below then reads as
        // false.
        const auto* ending = dynamic_cast<EndOfRunEvent*>(AwaitHandOver());
        EXPECT_EQ(ending && ending->Victory && ending->LastCombat == &Encounter(), endsRun);
        // Starts from 0 in each row, so the one reroll is paid whether or not the run ends.
        EXPECT_EQ(Profile().QuestRerolls, 1);
    }
}

TEST_F(FightEnd, DefeatNamesTheKillerOfThisRunOnly) {
    StartFight({.Monsters = {"", Killer, Killer}});
    EndTurn();
    const EndOfRunEvent& slain = AwaitEndOfRun();
    EXPECT_FALSE(slain.Victory);
    // Both killers could have done it, and the first to strike is the one that is named.
    EXPECT_EQ(slain.KillingEntity, Monster(1)->Stats);

    // A hero who dies within the winning play loses, whatever else is queued.
    StartFight(
        {.Hand = {Lines({"mode = 'Damage', hits = 4", Slay, "mode = 'DamageFixed', target = 'Self', value = 50"}),
                  Slay}});
    for (const int card : {0, 1}) {
        Aim(CardAt(card), Monster(0));
        Release();
    }
    const EndOfRunEvent& spent = AwaitEndOfRun();
    EXPECT_TRUE(Monster(0)->IsDead());
    EXPECT_FALSE(spent.Victory);
    // The hero died by his own card, so nobody is named, and the killer from the fight before must
    // not be left over.
    EXPECT_EQ(spent.KillingEntity, nullptr);
}

TEST_F(FightEnd, AbandoningStopsTheFightForGood) {
    StartFight({.Monsters = {"", Killer}});
    PressKey(KeyCode::Space);
    // Stops in the middle of the monsters' turn, with the deadly blow still to come.
    ASSERT_TRUE(RunUntil([] { return Combat().MonsterTurn(); }));
    Run().StartRoutine(Combat().DefeatTransition(/*abandoned=*/true));
    // No time has passed since the routine was started, so the fight has to be left before the
    // transition first waits.
    EXPECT_FALSE(Combat().IsInCombat);
    EXPECT_EQ(AwaitEndOfRun().KillingEntity, nullptr);

    // Gives the 99 damage time to land if anything of the fight were still running.
    RunFor(3);
    EXPECT_FALSE(Hero()->IsDead());
    // A defeat that is reported late must find the fight closed and show no screen.
    Combat().Defeat();
    EXPECT_FALSE(Find("Defeat").IsActive());
}

// The hand, a picked card and the hero's view start routines of the fight too, and an abandon ends them with the rest.
TEST_F(FightEnd, AbandoningStopsWhatTheHandAndTheHeroSetGoing) {
    // Twenty hits make sure that the damage is still going on when the fight is abandoned.
    const std::string barrage = "mode = 'Damage', value = 1, hits = 20";
    const std::string onDiscard = barrage + ", modifier = 'TriggerOnCardDiscarded'";
    const auto playFirst = [this] {
        Aim(CardAt(0), Monster(0));
        Release();
    };
    // Each Begin returns while something is under way and does not settle, as settling would let
    // it run to its end.
    const struct {
        const char* Name;
        FightSetup Setup;
        std::function<void()> Begin;
    } cases[] = {
        {"a discard's trigger",
         {.Hand = {"mode = 'DiscardAll'", onDiscard}},
         [&] {
             playFirst();
             // The first hit has landed, so the trigger is known to be running.
             ASSERT_TRUE(RunUntil([this] { return Monster(0)->CurrentHealth < 50; }));
         }},
        {"a card picked for a discard",
         {.Hand = {"mode = 'Discard'", onDiscard, onDiscard}},
         [this] {
             Play(0);
             Aim(CardAt(1), Monster(0));
             Release();
         }},
        {"a drawn card's play",
         {.Hand = {"mode = 'Draw'"}, .DrawPile = {barrage + ", modifier = 'WhenDrawn'"}},
         [&] {
             playFirst();
             ASSERT_TRUE(RunUntil([] { return Hero()->Hand.size() == 1; }));
         }},
        {"the supercharge's new card",
         {.Hand = {barrage}, .HeroKeys = "altTrigger = 'Supercharged', altParticles = 'sparks'"},
         [this] {
             Hero()->ApplyEffect(Status::Energy, 5);
             Step();
             Tap("Supercharge");
             ASSERT_TRUE(Combat().IsCreatingCards());
         }},
    };
    LoadContent("card = [{ id = 1608, title = 'Surge', text = 'Zap.', type = 'Spell', mode = 'Damage' }]");
    // Sums up what a leftover routine could change: health, the size of the hand and whether a
    // play is queued.
    const auto now = [] {
        return fmt::format("{}, {} in hand, {}", Lineup(), Hero()->Hand.size(),
                           Combat().PlayedCardsStack.IsEmpty() ? "nothing queued" : "a play queued");
    };
    for (const auto& [name, setup, begin] : cases) {
        SCOPED_TRACE(name);
        StartFight(setup);
        ASSERT_NO_FATAL_FAILURE(begin());
        Run().StartRoutine(Combat().DefeatTransition(/*abandoned=*/true));
        // Taken right after the abandon, so whatever changes in the 3 seconds that follow was done
        // by a routine that had outlived the fight.
        const std::string left = now();
        RunFor(3);
        EXPECT_EQ(now(), left);
        EXPECT_EQ(AwaitEndOfRun().KillingEntity, nullptr);
    }
}

TEST_F(FightEnd, NothingOfAWonFightLingersInTheNext) {
    DefineIdols("effects = []");
    StartFight({.Hand = {"flags = 'Legendary', mode = 'Kill'"}, .Idols = {IdolType::Hunt}});
    Acknowledge();
    EndTurn();
    ASSERT_TRUE(IsShowing("Acknowledge"));
    // Both are set by hand as leftovers. If the second lasted, the Legendary card below would be
    // refused.
    Combat().IsTurnInterrupted = Combat().HasPlayedLegendaryCard = true;
    // Wins while the prompt is still open, so that closing it is left to the end of the fight.
    Combat().DEBUG_WinCombat();
    AwaitHandOver();

    // Begins again without preparing anew, so whatever the first fight left behind would still be
    // there.
    BeginFight();
    EXPECT_FALSE(IsShowing("Acknowledge"));
    Acknowledge();
    Play(0);
    EXPECT_TRUE(Monster(0)->IsDead());
}

} // namespace
} // namespace Vesk
