/*
 * Plays on the map screen: it enters nodes, sidesteps, rests, looks at the map from an event and
 * opens the spyglass, then checks where the run stands and what is shown. A test that needs a
 * certain map calls Shape before Begin, as the map is there once Begin returns. After that, tests
 * take nodes from OpenNodes or MapCreatorData and may alter them in place, since an event or a
 * panel is worked out only when the node is entered.
 */
#include "combat/CombatManager.h"
#include "core/ResourcesManager.h"
#include "core/content/ContentLibrary.h"
#include "core/events/CombatEvent.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/AreaEventSettings.h"
#include "core/settings/WorldMapSettings.h"
#include "engine/scene/Screen.h"
#include "rewards/events/NCEManager.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "run/map/MapCreatorConfiguration.h"
#include "run/mapscreen/MapFightPreviewManager.h"
#include "run/mapscreen/MapIconsManager.h"
#include "run/mapscreen/MapManager.h"
#include "run/mapscreen/MapNodeScript.h"
#include "support/RunFixture.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/toolkit/Panels.h"

using namespace Vesk;
using namespace testing;

namespace {

class MapScreenTest : public RunFixture {
protected:
    // Gives the forest a shape of plain fights, two abreast, with those keys changed.
    static void Shape(std::string_view keys) {
        // The given keys go to the end of the same table. TOML does not allow a key twice, so they
        // can add to the ones set here but not repeat them.
        LoadContent(
            fmt::format("[[map]]\nname = 'test'\nLayerCount = 7\nMiddleBossLayer = 4\nWidth2LayerMax = 1\n"
                        "Width3LayerMin = -1\nWidth4LayerMin = -1\nMapUpPerLayer = 200\n{}",
                        keys));
        Content().Get<AreaEventSettings>("MushroomForest").MapConfigLong =
            &Content().Get<MapCreatorConfiguration>("test");
    }

    void Walk() {
        // Takes the first of the open nodes, so there must be one: it cannot be used once the run
        // stands on the last boss.
        Enter(*OpenNodes().front());
        Finish();
    }

    void TakeSidestep() {
        // The sideways move is prepared before the map is opened, so that the map shows the nodes
        // it allows.
        MapNodeScript::SetupMapForHorizontalMovement();
        GoTo(&Content().Get<MapEvent>("map"));
    }

    // Foes of each build, and a plain one: "dummy".
    static void DefineFoes() {
        LoadContent(R"(
            [[monster]]
            name = "giant"
            id = 991
            title = "Giant"
            health = 5
            sprite = "monsters/capling"
            width = 2
            moves = [{ effects = [] }]

            [[monster]]
            name = "tower"
            id = 992
            title = "Tower"
            health = 5
            sprite = "monsters/vortex/undertow"
            tall = true
            moves = [{ effects = [] }])");
    }

    // The line-up's shown slots, one letter each: a plain foe "A", a wide one "W", a tall one "T", and "_" for a
    // slot left empty for a wide one. A foe without its shadow is in lower case.
    static std::string LineUp() {
        std::string slots;
        // Stops at the first number without a slot, so the slots must be numbered from 0 without a
        // break.
        for (int i = 0; Engine::Node* slot = TryFind(fmt::format("EnemySlot{}", i)); ++i) {
            if (!slot->IsActiveInHierarchy()) continue;
            const auto* figure = slot->GetInChildren<UIEntitySpriteController>();
            if (!figure) {
                // A shadow with no foe above it gives "?", which no expected line-up contains, so
                // it fails the comparison.
                slots += IsShowing(*slot->Find("Shadow")) ? '?' : '_';
                continue;
            }
            const Vec2 size = figure->Node().Size();
            // The build is read from the drawn size: wider than high is wide, otherwise more than
            // 300 high is tall. The width is tested first, so a large wide foe is not taken for a
            // tall one.
            const char letter = size.X > size.Y ? 'W' : size.Y > 300 ? 'T' : 'A';
            slots += IsShowing(*slot->Find("Shadow")) ? letter : char(std::tolower(letter));
        }
        return slots;
    }

    static std::vector<int> OpenLayers() {
        std::vector<int> layers;
        // There is one entry for each open node, not for each layer, so two open nodes on layer 1
        // give 1 twice.
        for (const MapNode* node : OpenNodes()) layers.push_back(node->Layer);
        return layers;
    }
};

} // namespace

TEST_F(MapScreenTest, OnlyTheNodesAheadCanBeEnteredAndTheyBringTheirHazards) {
    Profile().ActivatedIdols = {IdolType::Hunger, IdolType::Hunt};
    // Two idols are activated but this area has only Hunt, which is therefore the only one the
    // boss may bring.
    Profile().PortalMapData->IdolTypesByAreaB[0] = {{IdolType::Hunt}};
    Profile().PortalMapData->WeatherTypesByAreaB[0] = {{WeatherType::IcyGale, WeatherType::BlindingClouds}};
    Begin();
    Screenshot("map-start");
    // This node is two layers up, so the attempt must leave the run on layer 0.
    Enter(*MapCreatorData::MapNodesByLayer[2].back());
    EXPECT_EQ(Here().Layer, 0);

    Walk();
    Walk();
    EXPECT_THAT(OpenNodes(), UnorderedElementsAreArray(Here().NextNodes));
    Screenshot("map-walked");

    while (!Here().IsBoss()) Walk();
    EXPECT_THAT(Here().Encounter().IdolData, ElementsAre(WorldMapSettings::Instance()->FindIdol(IdolType::Hunt)));
    // The fight must have the same weather as its node on the map.
    EXPECT_EQ(Here().Encounter().WeatherData, Here().Weather());
}

TEST_F(MapScreenTest, ASidestepOpensTheLayerAndSurvivesAResume) {
    Begin();
    Walk();
    const int left = Here().LinearId;
    TakeSidestep();
    // Comes between the sidestep and its use, so the open sidestep itself must be part of what is
    // saved.
    QuitAndContinue();
    EXPECT_EQ(Here().LinearId, left);
    // The run stands on layer 1 and only nodes of that layer are open: the sidestep takes the
    // place of the way up until it is used.
    EXPECT_THAT(OpenLayers(), AllOf(Not(IsEmpty()), Each(1)));

    Walk();
    EXPECT_NE(Here().LinearId, left);
    // Once the sidestep is used up, only nodes further up are open again.
    EXPECT_THAT(OpenLayers(), AllOf(Not(IsEmpty()), Each(Gt(1))));
}

TEST_F(MapScreenTest, ASidestepBesideAGapLeavesTheWayAheadOpen) {
    Shape("HorizontalEmptyNodeChances = [100]");
    Begin();
    // The layer is two wide and one of its places is a gap, so from the other there is nothing to
    // step to. Without this the test would not reach its case.
    ASSERT_EQ(MapCreatorData::MapNodesByLayer[1].front()->Type, MapType::Empty);
    Walk();
    TakeSidestep();
    // With no neighbour to go to, the next layer must stay open, or the run would be stuck.
    EXPECT_THAT(OpenLayers(), AllOf(Not(IsEmpty()), Each(2)));
}

TEST_F(MapScreenTest, ASecondSidestepDoesNotLeadBack) {
    // Without gaps, both places on layer 1 are real nodes, so the first sidestep has somewhere to
    // go.
    Shape("HorizontalEmptyNodeChances = []\nNodeTypeChances = [0, 1, 0, 0, 0, 0, 0]");
    Begin();
    Walk();
    TakeSidestep();
    Walk();
    ASSERT_EQ(Here().Layer, 1);
    TakeSidestep();
    // Both nodes of layer 1 have been visited by now, so the second sidestep finds none left and
    // opens layer 2 instead.
    EXPECT_THAT(OpenLayers(), AllOf(Not(IsEmpty()), Each(2)));
}

TEST_F(MapScreenTest, ASignpostInMidMapDoesNotOpenTheNodesBehindIt) {
    Shape("NodeTypeChances = [100, 1, 0, 0, 0, 0, 0]\nHorizontalEmptyNodeChances = []");
    Begin();
    // Makes sure that a node of the start's type really lies in mid map, since the test would
    // prove nothing without one.
    ASSERT_EQ(MapCreatorData::MapNodesByLayer[3].front()->Type, MapType::Start);
    // The run must begin on the bottom layer, so the type alone cannot be what marks the starting
    // node.
    EXPECT_EQ(Here().Layer, 0);
    EXPECT_THAT(OpenLayers(), ElementsAre(1, 1));
}

TEST_F(MapScreenTest, RestingHealsSpendsASupplyAndPlaysARestEvent) {
    Begin();
    EXPECT_FALSE(IsShowing("RestGlow"));
    Hero().CurrentHealth = 16;
    Inventory().AddAppliedEffect({AppliedEffectType::Mighty, Faction::Player, 1, 3});
    // The health was changed directly, so the icons have to be refreshed before the glow is looked
    // at.
    MapIconsManager::Instance()->Refresh();
    EXPECT_TRUE(IsShowing("RestGlow"));

    Tap("UI/Map_UI_Rest");
    RunFor(0.5f);
    Screenshot("map-rest");
    Tap("UI/Map_UI_RestConfirm");
    // The rest gives back 10 health, from 16 to 26.
    EXPECT_EQ(Hero().CurrentHealth, 26);
    EXPECT_EQ(Coordinator().CurrentEvent()->AssetName, "camp");

    Finish();
    EXPECT_EQ(Profile().OngoingRun->RestRemaining, 0);
    EXPECT_EQ(Profile().OngoingRun->Restarts, 0);
    Click("UI/Map_UI_Rest");
    // The only supply is spent, so the button no longer brings up the offer.
    EXPECT_FALSE(IsShowing("RestOffer"));
}

TEST_F(MapScreenTest, RestAndAdventureNodesPickTheirEventOnEntry) {
    auto& adventures = *AdventureSettings::Instance();
    // The detector is an item that the hero has not been given, so the adventure node must fall
    // back on the event for a missing detector.
    adventures.AdventureData = {{.Type = AdventureType::Blacksmith, .Events = {{}, {}}, .DetectorItemId = 9201}};
    adventures.NoDetectorEvent = &Content().Get<NonCombatEventCanvas>("v3");
    Localization::SetTerm("Adventures/Adventure_Objective_6_0_0", "Find the smith.");
    Localization::SetTerm("Adventures/Adventure_Objective_6_0_1", "Bring him home.");
    Profile().CurrentAdventure = AdventureType::Blacksmith;
    Begin();

    for (const auto& [type, event] : {std::pair{MapType::Rest, "camp"}, std::pair{MapType::Adventure, "v3"}}) {
        // The type is changed after the map was made, so the right event can come only from a
        // choice made on entry.
        OpenNodes().front()->Type = type;
        Enter(*OpenNodes().front());
        EXPECT_EQ(Coordinator().CurrentEvent()->AssetName, event);
        // Half of an adventure with two events means that one is done, which strikes out the first
        // of the two objectives. It is set before the event ends because the map shows the text on
        // return.
        Profile().CurrentAdventureProgress = 0.5f;
        Finish();
    }
    EXPECT_THAT(ShownText(), HasSubstr("<s>Find the smith.</s>\nBring him home."));
    Screenshot("map-adventure");
}

TEST_F(MapScreenTest, TheMapCanBeLookedAtButNotUsedFromAnEvent) {
    Begin();
    GoTo(&Content().Get<NonCombatEventCanvas>("v0"));
    Tap("MapButton");
    // Neither this nor the rest button may do anything while the map is only being looked at, as
    // the checks on the layer and the offer show.
    Enter(*OpenNodes().front());
    Click("UI/Map_UI_Rest");
    Screenshot("map-look");
    EXPECT_EQ(Here().Layer, 0);
    EXPECT_FALSE(IsShowing("RestOffer"));

    // The same button leads back, and the event must still be there behind the map.
    Tap("MapButton");
    EXPECT_TRUE(IsHidden(MapManager::Instance()));
    EXPECT_TRUE(IsShown(NCEManager::Instance()));
}

TEST_F(MapScreenTest, TheSpyglassShowsAnyNodeButEntersOnlyTheNextOnes) {
    Shape("HorizontalEmptyNodeChances = [100]\nNodeTypeChances = [0, 1, 0, 0, 0, 0, 0]");
    Profile().ForgeUpgrades[Index(ForgeUpgrade::Spyglass)] = 2;
    Begin();
    const auto card = [](int id) { return ResourcesManager::Instance()->FindCard(id); };
    auto& hunger = WorldMapSettings::Instance()->IdolSettings[1];
    // Card 9002 is in this list and in the fight's own rewards, so the panel has three cards to
    // show and not four.
    hunger.IdolCardRewards = {card(9002), card(9003)};
    MapNode& next = *OpenNodes().front();
    next.Idols = hunger.IdolType;
    next.Encounter().CardRewards = {card(9001), card(9002)};
    next.Encounter().NormalEnemies[2] = next.Encounter().NormalEnemies[0];

    // A node further up can be looked at, but the panel must not offer to enter it.
    Enter(*MapCreatorData::MapNodesByLayer[2].back());
    EXPECT_TRUE(IsShowing("Spyglass"));
    EXPECT_FALSE(IsShowing("SpyglassConfirm"));
    // A click beside the panel closes it. Later tests use the same point between two looks.
    Click(Vec2{0, 300});
    EXPECT_FALSE(IsShowing("Spyglass"));

    Enter(next);
    Screenshot("map-spyglass");
    EXPECT_THAT(Find("Spyglass").GetAllInChildren<UIDraggableCard>(), SizeIs(3));
    EXPECT_TRUE(IsShowing("UI/Spyglass_IdolRewards"));
    Tap("UI/Map_UI_Rest"); // it has made way for the panel
    EXPECT_FALSE(IsShowing("Spyglass"));
    Enter(next);
    // The tap where the rest button used to be has only closed the panel and must not have reached
    // the button.
    EXPECT_FALSE(IsShowing("RestOffer"));
    Tap("SpyglassConfirm");
    RunFor(1);
    EXPECT_TRUE(IsShown(CombatManager::Instance()));
}

TEST_F(MapScreenTest, TheSpyglassGivesAWideFoeAnEmptySlotBesideItAndATallOneTwiceTheHeight) {
    DefineFoes();
    Profile().ForgeUpgrades[Index(ForgeUpgrade::Spyglass)] = 1;
    Begin();
    MapNode& next = *OpenNodes().front();
    const auto foe = [](std::string_view name) { return &Content().Get<EnemyStatBlock>(name); };
    const auto *plain = foe("dummy"), *giant = foe("giant"), *tower = foe("tower");
    const struct {
        std::vector<const EnemyStatBlock*> Foes;
        std::string LineUp;
    } cases[] = {
        {{giant}, "W"},
        {{giant, plain}, "W_A"},
        {{plain, giant, plain}, "A_WA"},
        {{plain, giant}, "AW"},
        {{plain, tower, plain, plain}, "ATAA"},
    };
    for (const auto& [foes, expected] : cases) {
        // The copy fills only the front of the array, so it is cleared first. Otherwise the third
        // foe of one case would still stand in the next, which has two.
        next.Encounter().NormalEnemies.fill(nullptr);
        std::ranges::copy(foes, next.Encounter().NormalEnemies.begin());
        Enter(next);
        EXPECT_EQ(LineUp(), expected);
        Click(Vec2{0, 300});
    }

    // A wide foe stands over its own slot and the empty one, and a tall one on the ground, twice as high.
    next.Encounter().NormalEnemies = {plain, giant, tower, nullptr};
    Enter(next);
    Screenshot("map-spyglass-builds");
    // The checks below go by slot number: 0 is the plain foe, 1 the empty slot, 2 the wide foe and
    // 3 the tall one.
    ASSERT_EQ(LineUp(), "A_WT");
    const auto bounds = [](int slot, std::string_view part = "") {
        return Find(fmt::format("EnemySlot{}{}", slot, part)).WorldBounds();
    };
    EXPECT_NEAR(bounds(2, "/Foe").Center().X, (bounds(1).Center().X + bounds(2).Center().X) / 2, 1);
    // The shadow has to move over with the foe and not stay in the middle of its slot.
    EXPECT_NEAR(bounds(2, "/Foe").Center().X, bounds(2, "/Shadow").Center().X, 1);
    EXPECT_NEAR(bounds(3, "/Foe").Height(), 2 * bounds(0, "/Foe").Height(), 1);
    EXPECT_NEAR(bounds(3, "/Foe").Min.Y, bounds(0, "/Foe").Min.Y, 1);
}

TEST_F(MapScreenTest, TheSpyglassMovesTheCardsAsideForTheEliteTag) {
    Shape("HorizontalEmptyNodeChances = [100]\nNodeTypeChances = [0, 1, 0, 0, 0, 0, 0]");
    Profile().ForgeUpgrades[Index(ForgeUpgrade::Spyglass)] = 2;
    Begin();
    MapNode& next = *OpenNodes().front();
    next.Encounter().CardRewards = {ResourcesManager::Instance()->FindCard(9001)};
    Enter(next);
    // Measured without the tag first, as the mark from which the other two looks are judged.
    const Rect plainRow = Find("Rewards/Cards").WorldBounds();
    EXPECT_FALSE(IsShowing("EliteRewards"));
    Click(Vec2{0, 300});

    next.Encounter().EncounterType = MapType::FightElite;
    Enter(next);
    Screenshot("map-spyglass-elite");
    const Rect eliteRow = Find("Rewards/Cards").WorldBounds();
    EXPECT_TRUE(IsShowing("EliteRewards"));
    // The size in the world of one unit of the panel's own layout. The room for the tag is given
    // in those units and the bounds are not, so it must be converted before they are compared.
    const float unit = Find("Rewards").WorldBounds().Width() / MapFightPreviewManager::RewardsWidth;
    EXPECT_NEAR(eliteRow.Min.X - plainRow.Min.X, MapFightPreviewManager::EliteRoom * unit, 1);
    // Only the left edge gives way, so the row becomes narrower rather than sliding to the right.
    EXPECT_NEAR(eliteRow.Max.X, plainRow.Max.X, 1);
    EXPECT_LE(Find("EliteRewards").WorldBounds().Max.X, eliteRow.Min.X);
    Click(Vec2{0, 300});

    next.Encounter().EncounterType = MapType::FightNormal;
    Enter(next);
    // The panel is used again for each look, so the shift must be undone for a plain fight.
    EXPECT_NEAR(Find("Rewards/Cards").WorldBounds().Min.X, plainRow.Min.X, 1);
}

TEST_F(MapScreenTest, TheSpyglassShrinksAFullLineUpOfWideFoesToTheScreen) {
    Profile().ForgeUpgrades[Index(ForgeUpgrade::Spyglass)] = 2;
    // This is the plain foe made wide by its flag, not the "giant" of DefineFoes, which this test
    // does not load.
    auto& giant = Content().Get<EnemyStatBlock>("dummy");
    giant.IsWideSprite = true;
    Begin();
    MapNode& next = *OpenNodes().front();
    // Every place holds a wide foe, the widest line-up there can be.
    next.Encounter().NormalEnemies.fill(&giant);
    Enter(next);
    Screenshot("map-spyglass-four");

    const Rect screen = Screen::VisibleRect();
    const Rect panel = Find("Spyglass").WorldBounds();
    EXPECT_GE(panel.Min.X, screen.Min.X);
    EXPECT_LE(panel.Max.X, screen.Max.X);
    EXPECT_TRUE(IsShowing("SpyglassConfirm"));
    // The rest button and the effects rise just above the panel, however small it has become.
    EXPECT_NEAR(Find("Footer").WorldBounds().Min.Y - screen.Min.Y, panel.Height(), 1);
}
