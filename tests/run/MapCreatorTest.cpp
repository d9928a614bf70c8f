/*
 * Makes maps from seeds and checks that they hold together and come out the same again. Some tests
 * pin a whole map as text, while the parameterised one makes thousands for each kind of journey
 * and looks for broken links. The creator leaves its result in the shared MapCreatorData, where
 * each new map replaces the last. It also depends on the profile, the coordinator and the portal
 * map as they stand, so a test sets those first.
 */
#include "run/map/MapCreator.h"

#include "core/ExtensionMethods.h"
#include "core/events/CombatEvent.h"
#include "core/settings/AdventureSettings.h"
#include "run/GameplayCoordinator.h"
#include "run/map/MapCreatorConfiguration.h"
#include "run/mapscreen/MapManager.h"
#include "run/portal/UIPortalMapRings.h"
#include "support/CoreFixture.h"
#include "support/SmallWorld.h"

using namespace Vesk;
using namespace testing;

namespace {

const std::vector ThreeIdols{IdolType::Whiteflame, IdolType::Hunger, IdolType::Endurance};

class MapCreatorTest : public CoreFixture {
protected:
    MapCreatorTest() {
        // The coordinator is added because the tests and helpers reach it through its Instance,
        // but it stays disabled so that it does not run a game of its own.
        StartScene([](Node& scene) { scene.Add<GameplayCoordinator>().SetEnabled(false); });
        SmallWorld::Install();
        UIPortalMapRings::InitializePortalMapData();
    }

    static GameplayCoordinator& Coordinator() { return *GameplayCoordinator::Instance(); }
    static PortalMap& Portal() { return *Profile().PortalMapData; }

    static void ActivateIdols(int count) {
        Profile().ActivatedIdols.clear();
        // Idols are single bits starting at 2, so a count of 3 activates the values 2, 4 and 8.
        // The earlier list is dropped, which lets a test call this repeatedly.
        for (int i = 0; i < count; ++i) Profile().ActivatedIdols.push_back(IdolType(2 << i));
    }

    // Its event replaces one of the second half, and its boss is b3.
    static void TakeAdventure(AdventureType type) {
        // The event is tied to the area the coordinator is in at this moment, so a test that
        // changes the area must do so before it takes the adventure.
        const AdventureEvent event{&Content().Get<AbstractScriptableEvent>("camp"), CombatPlacement::SecondHalf,
                                   Coordinator().CurrentArea};
        AdventureSettings::Instance()->AdventureData = {
            {.Type = type, .Events = {event}, .FinalBossOverride = &Content().Get<CombatEvent>("b3")}};
        Profile().CurrentAdventure = type;
    }

    // The map, and the stream's next draw, which tells whether any was skipped or added.
    static std::string Pinned(int seed, int layers = 7) {
        MapCreatorConfiguration config;
        config.LayerCount = layers;
        config.MiddleBossLayer = 4;
        config.NodeTypeChances = {0, 50, 10, 10, 30, 0, 0};
        config.HorizontalEmptyNodeChances = {40};
        config.ChanceToGenArrowForward = {100, 150, 40, 0};
        config.ChanceToGenArrowRandom = {0, 0, 30, 200};
        MapCreator::MapCreation(config, seed);
        return fmt::format("{} #{}", SmallWorld::DescribeMap(), MapCreator::MapRandom.Next(1000));
    }
};

// Links lead only upward, so a way on from every node but the last is a way to the last.
std::string FindDeadEnd() {
    // Returns the first node that breaks a rule, or an empty string for a sound map.
    const auto& nodes = MapCreatorData::MapNodes;
    if (nodes.back().Type != MapType::End) return "the last node is no boss";
    for (const MapNode& node : nodes) {
        const bool isOnPath = node.Type != MapType::Empty;
        // A link must be known at both ends: the upper node has to list this one among its
        // previous nodes.
        const auto leadsUp = [&](const MapNode* next) {
            return next->Layer > node.Layer && Contains(next->PreviousNodes, &node);
        };
        // Each comparison is true when a node is wrong in either direction. A node on the path,
        // other than the last, must have a way on, while a gap or the last node must have none.
        // Likewise a node on the path above layer 0 must have a way in, and gaps and the bottom
        // layer must not.
        if (node.NextNodes.empty() == (isOnPath && &node != &nodes.back()) ||
            node.PreviousNodes.empty() == (isOnPath && node.Layer > 0) ||
            !std::ranges::all_of(node.NextNodes, leadsUp) || (node.IsFight() && !node.NodeEvent)) {
            return node.ToString();
        }
    }
    return {};
}

struct Journey {
    // It becomes the end of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* Name;
    AreaType Area;
    int Depth;
    bool Rush = false;
};

class EveryShapeTest : public MapCreatorTest, public WithParamInterface<Journey> {};

} // namespace

// Saved runs hold only a seed, so these must never change.
TEST_F(MapCreatorTest, LayeredMapsArePinned) {
    // Bars part the layers, and nodes are numbered from 0 in the order written, gaps included.
    // Each ">" names the number of a node that is linked to. Here the rest is 12, the gap beside
    // it 13 and the boss 16, so "m0>12>16" leads to the rest and also straight to the boss.
    EXPECT_EQ(Pinned(1),
              "start>2>3>1 | i1>4 i0>5>6 i1>6 | i0>7 v10>8>7 i1>9 | v1>10 f1>11>10 v5>11 | "
              "m0>12>16 m2>14>15 | rest>16 gap s1>16 s1>16 | b0 #796");

    Profile().ActivatedIdols = ThreeIdols;
    Portal().IdolTypesByAreaB[0] = {{IdolType::Hunger, IdolType::Endurance}};
    Portal().WeatherTypesByAreaB[0] = {{WeatherType::IcyGale, WeatherType::BlindingClouds}};
    EXPECT_EQ(Pinned(7),
              "start>1>2 | i0~*4>3 i1~*12>4>3 | v13>6>5 v6>6 | f1*8>7 v0>7>8 | m1*4>10>12 m2*8>11 | "
              "gap s0~*12>12 v4>12 | b0*12 #246");
}

TEST_F(MapCreatorTest, LayersAreCutShortOnceTheEventsRunOut) {
    // Replaces the world that the constructor installed with one that has fewer events.
    SmallWorld::Install(1);
    // The map keeps its seven layers, but two of them are only a gap. Links pass over these: the
    // start is node 0 and the gap node 1, so the start leads to 2, 3 and 4.
    EXPECT_EQ(Pinned(12), "start>3>4>2 | gap | i0>5 i1>5 v0>5 | v0>6>7 | m0>9 m2>9 | gap | b0 #771");
}

TEST_F(MapCreatorTest, RushAndVortexMapsArePinned) {
    Profile().ActivatedIdols = ThreeIdols;
    Profile().RushMode = true;
    Portal().WeatherTypesByAreaB[0] = {{WeatherType::IcyGale}};
    // A rush map has a single node on each layer, so it is one straight line.
    EXPECT_EQ(Pinned(5, 8), "start>1 | f1*8>2 | e0*8>3 | m2*8>4 | v9>5 | s0*6>6 | e4~*6>7 | b1*6 #353");

    const int vortex = GetIndex(AreaType::TheVortex);
    Profile().RushMode = false;
    Coordinator().CurrentArea = AreaType::TheVortex;
    // Bits 1 and 4 are set, and the map pinned below goes through e1 and e4.
    Portal().BossIndexByArea[vortex] = 0b10010;
    Portal().IdolTypesByAreaB[vortex] = {ThreeIdols};
    // The vortex has four layers although the configuration still asks for seven.
    EXPECT_EQ(Pinned(9), "start>1 | e4~*6>2 | e1~*10>3 | b0~*12 #651");
}

TEST_F(MapCreatorTest, AnAdventureTakesOneEventNodeAndOnlyTheRunsLastBoss) {
    TakeAdventure(AdventureType::Blacksmith);
    for (const auto& [depth, boss] : {std::pair{1, "b3"}, std::pair{2, "b0"}}) {
        Coordinator().MaxDepth = depth;
        // Only the map it leaves behind matters here, so the text is dropped.
        Pinned(1);
        EXPECT_EQ(std::ranges::count(MapCreatorData::MapNodes, MapType::Adventure, &MapNode::Type), 1);
        // The adventure's boss stands in only when this map is the run's last. With a second depth
        // still to come, the boss is the usual b0.
        EXPECT_EQ(MapCreatorData::MapNodes.back().NodeEvent->AssetName, boss);
    }
}

TEST_F(MapCreatorTest, ThePortalRollFollowsItsSeedAndTheIdols) {
    Profile().CurrentDepth = 3;
    Profile().CurrentAdventure = AdventureType::SpecialMeal;
    ActivateIdols(4);
    // A negative seed asks the roll to choose one itself, as the check for a seed of at least 0
    // shows. The later rounds step on from the chosen seed.
    Portal().PortalMapSeed = -1;
    for (int round = 0; round < 20; ++round, ++Portal().PortalMapSeed) {
        UIPortalMapRings::RollWeatherAndBosses();
        // This has to be a copy, since the second roll writes over the same portal map.
        const PortalMap first = Portal();
        UIPortalMapRings::RollWeatherAndBosses();
        ASSERT_GE(first.PortalMapSeed, 0);
        EXPECT_EQ(Portal().BossIndexByArea, first.BossIndexByArea);
        EXPECT_EQ(Portal().IdolTypesByAreaB[1].IdolTypes, first.IdolTypesByAreaB[1].IdolTypes);

        // Each idol is one bit, so an idol rolled twice would leave fewer than three bits set.
        EXPECT_EQ(std::popcount(unsigned(Combined(first.IdolTypesByAreaB[0].IdolTypes))), 3);
        // The last area holds five idols, one more than the four activated, with Cruelty among
        // them.
        EXPECT_THAT(first.IdolTypesByAreaB.back().IdolTypes, AllOf(SizeIs(5), Contains(IdolType::Cruelty)));
        EXPECT_THAT(first.WeatherTypesByAreaB[2].WeatherTypes, Each(Ne(WeatherType::ManicPresence)));
        EXPECT_THAT(first.WeatherTypesByAreaB.back().WeatherTypes, ElementsAre(WeatherType::ManicPresence));
    }
}

TEST_P(EveryShapeTest, EveryMapLeadsToItsBossAndIsTheSameWhenMadeAgain) {
    const Journey& journey = GetParam();
    Coordinator().CurrentArea = journey.Area;
    // With both depths equal the journey is at its last map, which brings the adventure's boss
    // into play.
    Coordinator().MaxDepth = Profile().CurrentDepth = journey.Depth;
    Profile().RushMode = journey.Rush;
    // The configuration is chosen from the state set above, as the call takes no arguments, so it
    // must come after those lines.
    const MapCreatorConfiguration& config = MapManager::GetMapConfig();

    for (int seed = 1; seed <= 10'000; ++seed) {
        // The idols, adventure and portal change at every hundredth seed, and the hundred maps
        // between share them. Seed 101 starts batch 1, for example, with one idol, the Blacksmith
        // and portal seed 1.
        if (seed % 100 == 1) {
            const int batch = seed / 100;
            ActivateIdols(batch % (IdolCount + 1));
            TakeAdventure(
                std::array{AdventureType::NONE, AdventureType::Blacksmith, AdventureType::RampartsUnlock}[batch % 3]);
            Portal().PortalMapSeed = batch;
            UIPortalMapRings::RollWeatherAndBosses();
        }
        MapCreator::MapCreation(config, seed);
        // The text is kept because making the map again overwrites the nodes it describes.
        const std::string map = SmallWorld::DescribeMap();
        ASSERT_EQ(FindDeadEnd(), "") << "seed " << seed << ": " << map;
        MapCreator::MapCreation(config, seed);
        ASSERT_EQ(SmallWorld::DescribeMap(), map) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, EveryShapeTest,
    Values(Journey{"Gentle", AreaType::MushroomForest, 1}, Journey{"Broad", AreaType::CrystalValley, 2},
           Journey{"Tangled", AreaType::FetidMarsh, 3}, Journey{"Short", AreaType::MonsterPrairie, 4},
           Journey{"Vortex", AreaType::TheVortex, 4}, Journey{"Rush", AreaType::FetidMarsh, 3, true},
           Journey{"DeepRush", AreaType::FetidMarsh, 4, true}, Journey{"RushVortex", AreaType::TheVortex, 4, true}),
    [](const auto& test) { return test.param.Name; });
