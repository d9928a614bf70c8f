// Fights the shipped encounters to their end. An error in the log, a fight that never comes back to the player or one
// that cannot be won fails the test.
#include <set>

#include "core/ExtensionMethods.h"
#include "core/events/CombatEvent.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/AreaEventSettings.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/GameplaySettings.h"
#include "core/settings/WorldMapSettings.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "support/FightTest.h"

namespace Vesk {
namespace {

constexpr int DeepestRun = 4;
constexpr int HeroHealth = 9000;
constexpr int MostKillingBlows = 8;
constexpr float Haste = 8;
constexpr auto Bystander = "health = 900, moves = [{ mode = 'Damage', value = 2 }]";
// The index is the level itself, from 1 to 4, and None only fills the place of level 0. A tier or
// depth above 4 would read past the end.
constexpr AreaType AreaOfLevel[]{AreaType::None, AreaType::MushroomForest, AreaType::MonsterPrairie,
                                 AreaType::FetidMarsh, AreaType::TheVortex};

struct Visit {
    AreaType Area;
    int Depth;
};

// The tests of the suite are named after this text, so it has to be unique for each visit and may
// hold only letters, digits and underscores.
void PrintTo(const Visit& visit, std::ostream* out) { *out << NameOf(visit.Area) << visit.Depth; }

std::vector<Visit> EveryVisit() {
    using enum AreaType;
    std::vector<Visit> visits;
    for (const AreaType area :
         {MushroomForest, MonsterPrairie, FetidMarsh, BatteredRamparts, CrystalValley, TheVortex}) {
        // An area is visited from its own level down to the deepest run, so one of level 2 gives
        // three visits, at depths 2, 3 and 4.
        for (int depth = GetLevel(area); depth <= DeepestRun; ++depth) visits.push_back({area, depth});
    }
    return visits;
}

class Encounters : public FightTest, public testing::WithParamInterface<Visit> {
protected:
    static FightSetup SetupFor(const Visit& visit) {
        return {.Hand = {"mode = 'Shield'"},
                .Stats = {{Stat::Health, HeroHealth}},
                .Area = visit.Area,
                .Depth = visit.Depth};
    }

    static std::vector<EntityPtr> Monsters() {
        return Combat().BattlefieldPositions->IterateFaction(Faction::Monster).Entities();
    }

    // Waits out whatever the weather and the shrine show.
    void Resume() {
        while (!HasFatalFailure() && !Combat().IsCombatOver && !Combat().PlayerTurn()) Acknowledge();
    }

    // Does nothing for zero turns or once the fight is over, so callers may pass a count without
    // checking first.
    void PassTurns(int turns) {
        for (; turns > 0 && !Combat().IsCombatOver; --turns) {
            EndTurn();
            Resume();
        }
    }

    // The monsters that are new to this test get to go through their moves, whole and wounded.
    int TurnsToShowNewMoves() {
        int turns = 0;
        for (const EntityPtr& monster : Monsters()) {
            // The insert also marks the monster as met, so a second call returns 0 until somebody
            // new turns up. The longest deck decides: new monsters with 3 and 5 moves need 5
            // turns.
            if (_Met.insert(monster->Stats).second) turns = std::max(turns, int(monster->Deck.size()));
        }
        return turns;
    }

    // The loss is worked out for each monster from its own state. The dead are skipped, as they
    // may still be listed.
    void Wound(int (*loss)(const Entity&)) {
        for (const EntityPtr& monster : Monsters()) {
            if (!monster->IsDead()) monster->ModifyHealthDirectly(-loss(*monster), HitResult::Hit);
        }
        Settle();
    }

    // PrepareFight must have been called before. It shows new monsters half of their moves unhurt
    // and the rest wounded, then strikes everyone down until the fight is over.
    void Fight(const CombatEvent& shipped) {
        SCOPED_TRACE(shipped.Origin);
        Encounter().NormalEnemies = shipped.NormalEnemies;
        Encounter().EncounterType = shipped.EncounterType;
        Hasten();
        BeginFight();
        Resume();
        if (shipped.GetRarity() == Rarity::Epic) Screenshot(shipped.AssetName);

        const int turns = TurnsToShowNewMoves();
        // Five new moves are split into (5 + 1) / 2 = 3 turns unhurt and 5 / 2 = 2 wounded. With
        // nothing new the first part is skipped and the second still lasts one turn.
        PassTurns((turns + 1) / 2);
        // The shield is added to four fifths of the health: with 10 shield and 50 health the loss
        // is 10 + 40 = 50.
        Wound([](const Entity& monster) { return monster.CurrentShield() + monster.CurrentHealth * 4 / 5; });
        PassTurns(std::max(1, turns / 2));
        // One blow need not be enough, as a death can bring a rebirth or a summon. The limit turns
        // a fight that goes on for ever into a failure.
        for (int blows = 0; !Combat().IsCombatOver; ++blows) {
            ASSERT_LT(blows, MostKillingBlows) << "The fight cannot be won";
            Wound([](const Entity& monster) { return monster.CurrentShield() + monster.CurrentHealth; });
            RunUntil([] { return Combat().IsCombatOver; }, 1);
            // The condition becomes 1 or 0 turns. The first blow is followed by a turn only if it
            // brought somebody new, and each later one by a turn in any case. The call comes first
            // in the condition so that newcomers are always marked as met.
            PassTurns(TurnsToShowNewMoves() > 0 || blows > 0);
        }
        EXPECT_FALSE(Hero()->IsDead());
    }

    // Sits through a whole pass of that deck, against monsters that outlast it.
    void Endure(FightSetup setup, std::size_t deckSize, const std::string& name) {
        SCOPED_TRACE(name);
        setup.Monsters = {Bystander, Bystander};
        PrepareFight(setup);
        Hasten();
        BeginFight();
        Resume();
        // The first turn is ended on its own so that the picture is taken before Resume
        // acknowledges what is on show. The turns for the whole deck come after it.
        EndTurn();
        Screenshot(name);
        Resume();
        PassTurns(int(deckSize));
        EXPECT_FALSE(Combat().IsCombatOver);
    }

private:
    // Both the profile's switch and the speed are set, after the fight is prepared and before it
    // begins.
    static void Hasten() {
        Profile().GottaGoFast = true;
        GameplaySettings::Instance()->FastModeSpeed = Haste;
    }

    // Lives as long as one test, since each test gets a new fixture. Within a test it saves
    // repeating the moves of a monster that was already seen.
    std::set<const EntityStatBlock*> _Met;
};

TEST_P(Encounters, CanBeFoughtToTheirEnd) {
    PrepareFight(SetupFor(GetParam()));
    const AreaEventSettings& area = *GameplayEventSettings::Instance()->GetAreaSetting(GetParam().Area);
    for (const auto* pool : {&area.CommonEncounters, &area.EliteEncounters, &area.BossEncounters}) {
        for (const CombatEvent* fight : *pool) {
            // A failed ASSERT only leaves the function it stands in, so without this wrapper the
            // loop would go on to the next fight.
            if (fight->MinDepth <= GetParam().Depth) ASSERT_NO_FATAL_FAILURE(Fight(*fight));
        }
    }
}

TEST_F(Encounters, CanBeFoughtUnderEveryWeatherAndIdol) {
    // This test and those after it are not parameterised, so they bring their own visit and must
    // not call GetParam.
    const Visit marsh{AreaType::FetidMarsh, DeepestRun};
    PrepareFight(SetupFor(marsh));
    const auto weathers = WorldMapSettings::Instance()->WeatherSettings;
    const auto idols = WorldMapSettings::Instance()->IdolSettings;
    const auto elites = GameplayEventSettings::Instance()->GetAreaSetting(marsh.Area)->EliteEncounters;
    // Runs as often as the longer list is long and starts the shorter ones again: with 5 weathers
    // and 3 idols, the last round pairs weather 4 with idol 1.
    for (std::size_t i = 0; i < std::max(weathers.size(), idols.size()); ++i) {
        FightSetup setup = SetupFor(marsh);
        setup.Weather = weathers[i % weathers.size()].WeatherType;
        setup.Idols = {idols[i % idols.size()].IdolType};
        PrepareFight(setup);
        ASSERT_NO_FATAL_FAILURE(Fight(*elites[i % elites.size()]));
    }
}

TEST_F(Encounters, OutlastTheWholeDeckOfEveryWeather) {
    for (const WeatherSettings& weather : std::vector(WorldMapSettings::Instance()->WeatherSettings)) {
        FightSetup setup = SetupFor({AreaType::MonsterPrairie, DeepestRun});
        setup.Weather = weather.WeatherType;
        ASSERT_NO_FATAL_FAILURE(Endure(setup, weather.WeatherCardSet.size(), Format("{0}", NameOf(setup.Weather))));
    }
}

TEST_F(Encounters, OutlastTheWholeDeckOfEveryIdolAtEveryTier) {
    for (const IdolSettings& idol : std::vector(WorldMapSettings::Instance()->IdolSettings)) {
        for (int tier = 1; tier <= DeepestRun; ++tier) {
            // The tier goes in through the level of the area, while the depth stays at the deepest
            // for every tier.
            FightSetup setup = SetupFor({AreaOfLevel[tier], DeepestRun});
            setup.Idols = {idol.IdolType};
            // Only the cards of this tier are counted, as they are the deck that has to be sat
            // through.
            const auto deckSize = std::ranges::count(idol.IdolCardSet, tier, &CardData::UnlockTier);
            ASSERT_NO_FATAL_FAILURE(Endure(setup, deckSize, Format("{0}-{1}", NameOf(idol.IdolType), tier)));
        }
    }
}

TEST_F(Encounters, ThatEndAnAdventureCanBeFoughtToTheirEnd) {
    for (const AdventureData& step : AdventureSettings::Instance()->AdventureData) {
        // Steps without a boss of their own have nothing to fight here.
        if (!step.FinalBossOverride) continue;
        FightSetup setup = SetupFor({AreaOfLevel[step.RequiredDepth], step.RequiredDepth});
        setup.Weather = step.FinalBossOverride->ForcedWeather;
        PrepareFight(setup);
        ASSERT_NO_FATAL_FAILURE(Fight(*step.FinalBossOverride));
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Encounters, testing::ValuesIn(EveryVisit()), testing::PrintToStringParamName());

} // namespace
} // namespace Vesk
