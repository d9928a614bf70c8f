// The roll that decides, before a run, what it will meet in each area.
#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/WorldMapSettings.h"
#include "run/portal/UIPortalMapRings.h"

namespace Vesk {

namespace {

constexpr int SeedLimit = std::numeric_limits<int>::max() - 100;
// The order in which areas draw from the seeded stream. Reordering them changes what a given seed
// yields.
constexpr AreaType Areas[]{AreaType::MushroomForest,   AreaType::MonsterPrairie, AreaType::FetidMarsh,
                           AreaType::BatteredRamparts, AreaType::CrystalValley,  AreaType::TheVortex};

// The last weather of the settings is the Vortex's own, and is drawn for no other area.
WeatherTypeList RollWeathers(AreaType area, SeededRandom& random) {
    const SaveData& profile = SaveLoad::Data();
    const WorldMapSettings& world = *WorldMapSettings::Instance();
    const auto [min, max] =
        world.GetMinAndMaxAmountOfWeatherEvents(profile.CurrentDepth, area, int(profile.ActivatedIdols.size()));
    WeatherTypeList list;
    // The upper bound is exclusive, hence the 1 added to include max. Nothing is taken out of the
    // settings, so a weather can come up twice.
    for (int left = random.Next(min, max + 1); left > 0; --left) {
        // With eight weathers this draws 0 to 6. The Vortex draws too, although it ignores the
        // number.
        const int drawn = random.Next(0, std::max(0, int(world.WeatherSettings.size()) - 1));
        list.WeatherTypes.push_back(area == AreaType::TheVortex ? WeatherType::ManicPresence
                                                                : world.WeatherSettings.at(drawn).WeatherType);
    }
    return list;
}

IdolTypeList RollIdols(AreaType area, SeededRandom& random) {
    std::vector<IdolType> pool = SaveLoad::Data().ActivatedIdols;
    // The Vortex gets every activated idol, without a draw.
    if (pool.empty() || area == AreaType::TheVortex) return {pool};
    IdolTypeList list;
    for (int left = WorldMapSettings::Instance()->GetIdolsPerArea(int(pool.size())); left > 0; --left) {
        const auto drawn = pool.begin() + random.Next(0, int(pool.size()));
        list.IdolTypes.push_back(*drawn);
        // Drawn idols leave this copy of the pool, so none repeats within an area. The count per
        // area must not exceed the pool's size.
        pool.erase(drawn);
    }
    return list;
}

} // namespace

void UIPortalMapRings::InitializePortalMapData() {
    auto& portal = SaveLoad::Data().PortalMapData;
    // A record that exists keeps its seed; only the chosen areas are reset.
    if (!portal) portal.emplace();
    portal->ChosenFirstArea = AreaType::MushroomForest;
    portal->ChosenSecondArea = AreaType::MonsterPrairie;
}

void UIPortalMapRings::RollWeatherAndBosses() {
    SaveData& profile = SaveLoad::Data();
    PortalMap& portal = profile.PortalMapData.value();
    // A negative seed asks for a new one, and OnPlayTapped sets it so. The new seed is saved at
    // once, so that reopening the portal does not reroll it.
    if (portal.PortalMapSeed < 0) {
        portal.PortalMapSeed = Random::Range(0, SeedLimit);
        SaveLoad::Save();
    }
    SeededRandom random(portal.PortalMapSeed);

    // Areas without settings are skipped below and would otherwise keep an earlier roll.
    portal.WeatherTypesByAreaB = {};
    portal.BossIndexByArea = {};
    for (const AreaType area : Areas) {
        const AreaEventSettings* pools = GameplayEventSettings::Instance()->GetAreaSetting(area);
        if (!pools) continue;
        portal.WeatherTypesByAreaB[GetIndex(area)] = RollWeathers(area, random);
        // For the Vortex this number is later read as a set of elite bits, not as an index.
        portal.BossIndexByArea[GetIndex(area)] =
            pools->GetEndBossEncounterRandomIndex(random, area == AreaType::TheVortex);
    }

    // Has to come before the idols are rolled, so that Cruelty is in the pool. The check keeps
    // repeated rolls from adding it twice.
    if (profile.CurrentAdventure == AdventureType::SpecialMeal && !profile.IsIdolActivated(IdolType::Cruelty)) {
        profile.ActivatedIdols.push_back(IdolType::Cruelty);
    }
    for (const AreaType area : Areas) portal.IdolTypesByAreaB[GetIndex(area)] = RollIdols(area, random);
}

} // namespace Vesk
