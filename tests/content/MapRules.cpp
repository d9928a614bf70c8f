// What the map generator and the map screen assume of the areas.
#include "content/ContentCheck.h"
#include "core/content/ContentLibrary.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/WorldMapSettings.h"
#include "run/GameplayCoordinator.h"
#include "run/map/MapCreator.h"
#include "run/mapscreen/MapManager.h"
#include "run/mapscreen/MapScenery.h"
#include "run/portal/UIPortalMapRings.h"

using namespace Vesk;

namespace {

// Tries 30 seeds with the area, depth and mode that the caller has set. The seed and the number of
// wins are stored before the weather and bosses are rolled, and the map is made last. The wins run
// through 0 to 3 along with the seeds. A failed ASSERT leaves only this function, and the caller
// goes on with its next case.
void ExpectFilledMaps() {
    for (int seed = 1; seed <= 30; ++seed) {
        SaveLoad::Data().PortalMapData->PortalMapSeed = seed;
        SaveLoad::Data().ConsecutiveD4Wins = seed % 4;
        UIPortalMapRings::RollWeatherAndBosses();
        ASSERT_NO_THROW(MapCreator::MapCreation(MapManager::GetMapConfig(), seed));
        for (const MapNode& node : MapCreatorData::MapNodes) {
            // Fights and random events must have got an event. Nodes of other types may be without
            // one.
            ASSERT_TRUE(node.NodeEvent || !(node.IsFight() || node.Type == MapType::RandomEvent))
                << "nothing fits a " << NameOf(node.Type) << " on layer " << node.Layer;
        }
    }
}

} // namespace

TEST_F(ContentCheck, EveryAreaFillsItsMapsAtEveryDepth) {
    // The coordinator is added only so that its instance exists for the map code, and it stays
    // disabled.
    StartScene([](Node& scene) { scene.Add<GameplayCoordinator>().SetEnabled(false); });
    UIPortalMapRings::InitializePortalMapData();
    GameplayCoordinator& run = *GameplayCoordinator::Instance();
    for (const AreaType area : MembersOf<AreaType>()) {
        const AreaEventSettings* settings = GameplayEventSettings::Instance()->GetAreaSetting(area);
        if (!settings) continue;
        EXPECT_TRUE(Content().Find<MapScenery>(settings->MapPrefabLocation)) << NameOf(area);
        EXPECT_FALSE(settings->RestEvents.empty()) << NameOf(area);
        run.CurrentArea = area;
        // The area is set before this line, since the loop starts at the depth that the run then
        // reports. From there up to 4, the depth is written to both the run and the profile, so
        // that the two agree.
        for (run.MaxDepth = run.CurrentDepth(); run.MaxDepth <= 4; ++run.MaxDepth) {
            for (const bool rush : {false, true}) {
                SCOPED_TRACE(fmt::format("{} at depth {}{}", area, run.MaxDepth, rush ? " in rush mode" : ""));
                Profile().CurrentDepth = run.MaxDepth;
                Profile().RushMode = rush;
                ExpectFilledMaps();
            }
        }
    }
}

TEST_F(ContentCheck, EveryWeatherThatFormsZonesHasAnEffectOnTheMap) {
    StartScene([](Node& scene) {
        for (const WeatherSettings& weather : WorldMapSettings::Instance()->WeatherSettings) {
            // This weather is left out of both checks, the effect and the radius.
            if (weather.WeatherType == WeatherType::ManicPresence) continue;
            EXPECT_TRUE(BuildWeatherEffect(scene, {&weather})) << NameOf(weather.WeatherType);
            EXPECT_GT(weather.RadiusOfParticleSystems, 300) << "too small to cover two fights";
        }
    });
}

TEST_F(ContentCheck, EveryAdventureEventHasItsObjective) {
    for (const AdventureData& step : AdventureSettings::Instance()->AdventureData) {
        // A step without events still needs objective 0, hence the minimum of 1. A step with three
        // events needs 0, 1 and 2.
        for (int i = 0; i < std::max(1, int(step.Events.size())); ++i) {
            ExpectTerm(fmt::format("Adventures/Adventure_Objective_{}_{}_{}", int(step.Type), step.StepNumber, i));
        }
    }
}
