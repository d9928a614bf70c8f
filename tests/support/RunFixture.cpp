/*
 * Puts a fixed small hero and world in place, then steps a run from screen to screen by taps,
 * events and waits. The constructor seeds the dice, loads the content, makes the first decks and
 * rolls the map's weather and bosses; nothing is playable until Begin. After that a test
 * alternates Enter and Finish. Content lives only in memory, so QuitAndContinue has to define it
 * again before it resumes the run.
 */
#include "support/RunFixture.h"

#include "app/SceneCoordinator.h"
#include "combat/CombatManager.h"
#include "core/ResourcesManager.h"
#include "core/content/ContentLibrary.h"
#include "run/mapscreen/MapManager.h"
#include "run/mapscreen/MapNodeScript.h"
#include "run/portal/UIPortalMapRings.h"
#include "support/SmallWorld.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

namespace {

// Waited after each change of screen, so that the next tap meets a screen that has settled.
constexpr float FadeSeconds = 2.5f;

constexpr char HeroAndItems[] = R"(
    equipment = [
      { id = 9101, title = "Coat", type = "Outfit", icon = "vfx/star", bonuses = { Health = 10 } },
      { id = 9102, title = "Ring", type = "Accessory", icon = "vfx/star", bonuses = { Health = 10 } },
      { id = 9103, title = "Band", type = "Accessory", icon = "vfx/star", bonuses = { Health = 10 } },
    ]
    trinket = [{ id = 9201, title = "Charm", icon = "vfx/star", bonuses = { Health = 10 } }]

    [[hero]]
    id = "Raodan"
    stats = { Health = 40, Recovery = 10, Mana = 5, ManaRegen = 5, CardsPerTurn = 5, MaxHandSize = 8 }
    deck = [[9001, 2], [9002, 2], [9003, 2], [9004, 2], [9005, 2], [9006, 2]]
    pool = [9001, 9002, 9003, 9004, 9005, 9006]
    skins = [{ colors = ["#d9434e", "#5a8ae6", "#e9c46a"], poses = ["heroes/raodan/ready"] }])";

} // namespace

RunFixture::RunFixture() {
    // Comes before the rolls below, so that each test starts from the same weather and bosses.
    Random::Seed(3);
    DefineContent();
    Profile().Character(PlayableCharacter::Raodan).CardSets.clear();
    ResourcesManager::Instance()->CreateFirstDecks();
    UIPortalMapRings::InitializePortalMapData();
    UIPortalMapRings::RollWeatherAndBosses();
}

void RunFixture::LoadContent(std::string_view toml) {
    for (const std::string& problem : Content().LoadText(toml)) ADD_FAILURE() << problem;
}

void RunFixture::DefineContent() {
    // The doubled braces leave fmt as single ones, so the card's text becomes "Deal {0} damage."
    for (int id = 9001; id <= 9006; ++id) {
        LoadContent(
            fmt::format("[[card]]\nid = {}\ntitle = 'Jab'\ntext = 'Deal {{0}} damage.'\ntype = 'Strike'\n"
                        "art = 'vfx/slash'\nmode = 'Damage'\nvalue = [5, 7]",
                        id));
    }
    LoadContent(HeroAndItems);
    SmallWorld::Install();
    ResourcesManager::Instance()->Reset();
}

void RunFixture::Begin() {
    StartRun();
    RunFor(0.5f);
}

void RunFixture::QuitAndContinue() {
    Restart();
    DefineContent();
    Begin();
}

MapNode& RunFixture::Here() { return MapNodeScript::CurrentNode->MapNodeData(); }

// The pointers lead into MapCreatorData::MapNodes itself, so don't keep them across a rebuilt map.
std::vector<MapNode*> RunFixture::OpenNodes() {
    std::vector<MapNode*> open;
    for (MapNode& node : MapCreatorData::MapNodes) {
        if (node.CurrentState == MapNodeState::Next) open.push_back(&node);
    }
    return open;
}

void RunFixture::Enter(const MapNode& node) {
    Tap(node.Script->Node().Name + "/NodeButton");
    RunFor(FadeSeconds);
}

void RunFixture::Finish() {
    if (!Here().IsFight()) return GoTo(&Content().Get<MapEvent>("map"));
    Coordinator().Switches._DEBUGWinFight = true;
    // A failed wait returns from Finish at once, so the fade is not waited for.
    ASSERT_TRUE(RunUntil([] { return IsShown(MapManager::Instance()); }));
    RunFor(FadeSeconds);
}

void RunFixture::GoTo(AbstractScriptableEvent* event) {
    Coordinator().GoTo(event);
    RunFor(FadeSeconds);
}

} // namespace Vesk
