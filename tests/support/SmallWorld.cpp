/*
 * Shrinks the game's content to a handful of named encounters, and writes the resulting map as
 * text that a test can compare. Install loads TOML for the fights and events, gathers pointers to
 * them in one set of pools and copies those pools into every area. Weathers and idols come last,
 * because they build on the settings loaded at the start. DescribeMap only reads the nodes that
 * the map generator has left in MapCreatorData.
 */
#include "support/SmallWorld.h"

#include "core/content/ContentLibrary.h"
#include "core/events/CombatEvent.h"
#include "core/settings/AreaEventSettings.h"
#include "core/settings/WorldMapSettings.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "run/map/MapCreatorData.h"

namespace Vesk::SmallWorld {

namespace {

// The monster has 5 health and a single move without effects, so fights against it are short and
// harmless.
constexpr char Basics[] = R"(
    [[monster]]
    name = "dummy"
    id = 990
    title = "Dummy"
    health = 5
    sprite = "monsters/capling"
    moves = [{ effects = [] }]

    [[event]]
    name = "camp"
    text = "A fire."
    choice = [{ text = "Walk on." }]

    [WorldMapSettings]
    WeatherSettings = [
      { WeatherType = "IcyGale", ParticleSystemPrefab = "snow", RadiusOfParticleSystems = 600, WeatherSprite = "vfx/star" },
      { WeatherType = "BlindingClouds", ParticleSystemPrefab = "clouds", RadiusOfParticleSystems = 600, WeatherSprite = "vfx/smoke" },
      { WeatherType = "ManicPresence", WeatherSprite = "vfx/sigil" },
    ])";

void Load(std::string_view toml) {
    for (const std::string& problem : Content().LoadText(toml)) ADD_FAILURE() << problem;
}

// Defines one encounter per name and adds it to the pool. An End fight leads to "next-area", all
// others back to "map". Without a placement, a fight belongs to the first half.
void AddFights(std::vector<CombatEvent*>& pool, std::initializer_list<const char*> names, MapType type,
               CombatPlacement placement = CombatPlacement::FirstHalf) {
    for (const char* name : names) {
        Load(
            fmt::format("[[encounter]]\nname = '{}'\nEncounterType = '{}'\nCombatPlacement = '{}'\n"
                        "NormalEnemies = ['dummy']\nNextEvent = '{}'",
                        name, type, placement, type == MapType::End ? "next-area" : "map"));
        pool.push_back(&Content().Get<CombatEvent>(name));
    }
}

NonCombatEventCanvas* DefineEvent(const std::string& name) {
    Load(fmt::format(
        "[[event]]\nname = '{}'\nareas = 'Everywhere'\ntext = 'A fork.'\nchoice = [{{ text = 'Walk on.' }}]", name));
    return &Content().Get<NonCombatEventCanvas>(name);
}

// They play no cards.
void DefineHazards() {
    WorldMapSettings& world = *Content().All<WorldMapSettings>().front();
    const auto name = [](std::string term) { Localization::SetTerm(std::move(term), "Hazard"); };
    // Each weather needs two terms: IcyGale gets "UI/Weather_IcyGale" and
    // "UI/Weather_IcyGale_Description".
    for (const WeatherSettings& weather : world.WeatherSettings) {
        for (const char* part : {"", "_Description"}) name(fmt::format("UI/Weather_{}{}", weather.WeatherType, part));
    }
    // Emptied first, so that a second Install doesn't list the idols twice.
    world.IdolSettings.clear();
    for (int i = 0; i < IdolCount; ++i) {
        // One bit for each idol, starting at 2: 2, 4, 8 and so on. A node with the first two idols
        // therefore shows *6.
        const auto idol = IdolType(2 << i);
        world.IdolSettings.push_back({.IdolType = idol, .IdolSprite = Sprite("vfx/flame")});
        for (const char* part : {"Name", "Combat"}) name(fmt::format("UI Town/Shrine_Idol_{}_{}", idol, part));
    }
}

// Later checks override earlier ones: an event's name replaces "rest" or "start", and "gap"
// replaces even that. A node with event f0, a weather, the first idol and a link to node 7 reads
// "f0~*2>7".
std::string Describe(const MapNode& node) {
    std::string word = node.Type == MapType::Rest ? "rest" : "start";
    if (node.NodeEvent) word = node.NodeEvent->AssetName;
    if (node.Type == MapType::Empty) word = "gap";
    if (node.WeatherOnMap) word += '~';
    if (node.Idols != IdolType::NONE) word += fmt::format("*{}", int(node.Idols));
    for (const MapNode* next : node.NextNodes) word += fmt::format(">{}", next->LinearId);
    return word;
}

} // namespace

void Install(int events) {
    using enum MapType;
    // Must come first: the fights name the dummy, and DefineHazards walks the weathers that are
    // set here.
    Load(Basics);
    AreaEventSettings pools;
    AddFights(pools.CommonEncounters, {"i0", "i1"}, FightNormal, CombatPlacement::IntroFights);
    AddFights(pools.CommonEncounters, {"f0", "f1"}, FightNormal);
    AddFights(pools.CommonEncounters, {"s0", "s1"}, FightNormal, CombatPlacement::SecondHalf);
    AddFights(pools.EliteEncounters, {"e0", "e1", "e2"}, FightElite);
    AddFights(pools.EliteEncounters, {"e3", "e4"}, FightElite, CombatPlacement::SecondHalf);
    AddFights(pools.BossEncounters, {"b0", "b1", "b2", "b3"}, End);
    AddFights(pools.BossEncounters, {"m0", "m1", "m2"}, MiddleBoss);
    for (int i = 0; i < events; ++i) pools.NonCombatEvents.push_back(DefineEvent(fmt::format("v{}", i)));

    // Whole lists are assigned, not appended, so whatever an area had before is gone and a
    // repeated Install adds nothing.
    for (AreaEventSettings* area : Content().All<AreaEventSettings>()) {
        area->CommonEncounters = pools.CommonEncounters;
        area->EliteEncounters = pools.EliteEncounters;
        area->BossEncounters = pools.BossEncounters;
        area->NonCombatEvents = pools.NonCombatEvents;
        area->RestEvents = {&Content().Get<NonCombatEventCanvas>("camp")};
    }

    DefineHazards();
}

std::string DescribeMap() {
    std::string text;
    for (const MapNode& node : MapCreatorData::MapNodes) {
        // Layers are parted by " | " and nodes within a layer by a space, as in "start>1>2 | f0>3
        // f1>3". This relies on the nodes being stored layer by layer, with position 0 first.
        if (node.Layer > 0) text += node.GenPositionInLayer == 0 ? " | " : " ";
        text += Describe(node);
    }
    return text;
}

} // namespace Vesk::SmallWorld
