/*
 * Checks what the player sees around a fight rather than its rules: the backdrop and its fog, the
 * monsters' pictures and colours, and the equipment slots. The tests start a fight with the shared
 * fixture, reach into the live combat interface and compare sprites, colours and visibility on its
 * nodes. Backdrop, sprite controller and equipment display are called directly, so no damage, turn
 * or map travel has to lead up to a state. Run inventory, gameplay settings and the current map
 * node are shared singletons or statics, which a test sets before the interface reads them.
 */
#include "core/content/ContentLibrary.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/UISettings.h"
#include "rewards/RunInventory.h"
#include "run/GameplayCoordinator.h"
#include "run/mapscreen/MapNodeScript.h"
#include "support/FightTest.h"
#include "ui/combat/backdrop/BackdropElements.h"
#include "ui/combat/backdrop/UICombatBackgroundManager.h"
#include "ui/combat/combatants/UIEntityEquipmentDisplayer.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

using Scenery = FightTest;

TEST_F(Scenery, EachFightShowsOneVariantAndTakesTheIslandsBack) {
    StartFight({});
    LoadContent(R"(backdrop = [{ name = 'rift', BigIslands = ['combat/disc'] }, { name = 'maw' }])");
    GameplayCoordinator::Instance()->CurrentArea = AreaType::TheVortex;
    GameplayEventSettings::Instance()->CurrentAreaSettings()->BackLayerPrefabLocations = {"rift", "maw"};
    UICombatBackgroundManager& backdrop = *Combat().CombatBackgroundManager;
    // The fight has already started by now, so its backdrop is unloaded before the loop picks from
    // the two variants set above.
    backdrop.Unload();

    // Holds whether 'rift' was the one showing. Exactly one of the two shows each round, so false
    // stands for 'maw', and a size of 2 at the end means that both turned up within the twelve
    // rounds.
    std::set<bool> variants;
    for (int fight = 0; fight < 12; ++fight) {
        backdrop.Initialize();
        EXPECT_NE(IsShowing("rift"), IsShowing("maw"));
        variants.insert(IsShowing("rift"));
        Node& view = Monster(0)->UIEntity->Node();
        // The first request in a round gets the island and a repeat for the same view is refused.
        // The next round expects true again, so Initialize has to take the island back. The
        // outcome is the same for 'maw', which lists no BigIslands.
        EXPECT_TRUE(backdrop.ShowIsland(true, view));
        EXPECT_FALSE(backdrop.ShowIsland(true, view));
    }
    EXPECT_EQ(variants.size(), 2);
}

TEST_F(Scenery, FogThickensAndDrainsTheColoursOnDeeperLayers) {
    StartFight({});
    MapNode here;
    // The loop changes here.Layer after this script is made, so the expectations depend on the
    // script looking at this very object and not at a copy.
    MapNodeScript::CurrentNode = Instantiate<MapNodeScript>(World::SceneRoot(), here);
    // The rows fit a count of layers past 4. Layer 7 is 3 past, giving alpha 3 / 6 = 0.5 and grey
    // 3 * 0.11 = 0.33. Layer 11 is 7 past: alpha stops at 1, while grey goes on to 0.77.
    const struct {
        int Layer;
        float Alpha;
        float Grey;
        int FogShown;
    } cases[] = {{4, 0, 0, 0}, {7, 0.5f, 0.33f, 2}, {10, 1, 0.66f, 4}, {11, 1, 0.77f, 4}};
    for (const auto& [layer, alpha, grey, shown] : cases) {
        here.Layer = layer;
        Combat().CombatBackgroundManager->Initialize();
        const auto fog = Combat().CombatBackgroundManager->Node().GetInChildren<UIFogLayer>();
        ASSERT_TRUE(fog);
        EXPECT_FLOAT_EQ(fog->Node().Alpha, alpha) << layer;
        EXPECT_NEAR(fog->FogImages.front()->Get<Image>()->GreyAmount, grey, 0.001f) << layer;
        EXPECT_EQ(std::ranges::count_if(fog->FogImages, [](const auto& image) { return image->IsActive(); }), shown);
    }
    // The static pointer would otherwise outlive the local map node that its script was made from.
    MapNodeScript::CurrentNode = nullptr;
}

TEST_F(Scenery, AMonsterShowsItsWounds) {
    StartFight(
        {.Monsters = {
             "spriteMode = 'ChangeWithHealth', sprite = ['monsters/capling', 'monsters/slime', 'combat/disc']"}});
    const auto sprite = Monster(0)->UIEntity->SpriteController();
    // The rows fit equal thirds of lost health. (1 - 0.67) * 3 = 0.99 is still the first picture,
    // (1 - 0.66) * 3 = 1.02 the second and (1 - 0.33) * 3 = 2.01 the third. A ratio of 0 would
    // give 3, one past the end, and has to stay on the last picture.
    const std::pair<float, const char*> cases[] = {{1, "monsters/capling"},
                                                   {0.67f, "monsters/capling"},
                                                   {0.66f, "monsters/slime"},
                                                   {0.33f, "combat/disc"},
                                                   {0, "combat/disc"}};
    for (const auto& [ratio, picture] : cases) {
        sprite->RefreshSpritesWithHealthRatio(ratio);
        EXPECT_EQ(sprite->Base().Sprite.Path(), picture) << ratio;
    }
}

TEST_F(Scenery, IceTintsAFigureButASilhouetteKeepsOnlyItsBaseBlack) {
    for (const WeatherType weather : {WeatherType::None, WeatherType::BlindingClouds}) {
        SCOPED_TRACE(NameOf(weather));
        StartFight({.Monsters = {"sprite = 'monsters/slime', detail = 'combat/disc'"}, .Weather = weather});
        const bool isBlind = weather == WeatherType::BlindingClouds;
        const Color ice = UISettings::Instance()->FrozenColorTint;
        UIEntity& view = *Monster(0)->UIEntity;
        const auto sprite = view.SpriteController();
        const Image& detail = *sprite->Node().Find("Colorable")->Get<Image>();
        ASSERT_TRUE(detail.Sprite);
        EXPECT_EQ(sprite->Base().Color, isBlind ? Color::Black() : Color::White());
        EXPECT_EQ(detail.Color, isBlind ? Color::Black() : Color::White());

        // In clear weather both layers go from white to ice and back. Under BlindingClouds the
        // base stays black throughout, but the detail turns white with the first freezing change
        // and stays white after the thaw, which is why the last check has no case for the weather.
        view.SetFreezingStatus(true);
        EXPECT_EQ(sprite->Base().Color, isBlind ? Color::Black() : ice);
        EXPECT_EQ(detail.Color, isBlind ? Color::White() : ice);
        view.SetFreezingStatus(false);
        EXPECT_EQ(sprite->Base().Color, isBlind ? Color::Black() : Color::White());
        EXPECT_EQ(detail.Color, Color::White());
    }
}

TEST_F(Scenery, AnAimedFigureIsTracedInTheColoursOfItsLayers) {
    for (const WeatherType weather : {WeatherType::None, WeatherType::BlindingClouds}) {
        SCOPED_TRACE(NameOf(weather));
        StartFight({.Monsters = {"sprite = 'monsters/marsh/drowned-one', spriteMode = 'Corruption', "
                                 "detail = 'monsters/marsh/drowned-one-rot'"},
                    .Area = AreaType::FetidMarsh,
                    .Weather = weather});
        if (weather != WeatherType::None) Acknowledge();
        UIEntity& view = *Monster(0)->UIEntity;
        const auto sprite = view.SpriteController();
        std::vector<const Image*> halos, details;
        // Halos and details are gathered in child order, and the checks below pair them by index:
        // halo 0 with detail 0 and so on. The fourth halo has no detail and belongs to the base,
        // so reordering the children breaks the pairing.
        for (const auto& layer : sprite->BouncyRectTransform().Children()) {
            if (layer->Name == "Halo") halos.push_back(layer->Get<Image>());
            if (layer->Name == "Colorable") details.push_back(layer->Get<Image>());
        }
        ASSERT_EQ(halos.size(), 4u);
        ASSERT_EQ(details.size(), 3u);
        // Reads the live images at every call, so one lambda serves before, during and after
        // freezing. It compares halos with their layers, not with the colour given to SetSelected.
        // A failed ASSERT leaves just the lambda, and the test goes on.
        const auto expectTraced = [&] {
            ASSERT_TRUE(halos[0]->IsActiveInHierarchy()) << "the drowned one has no outline of its own";
            EXPECT_EQ(halos.back()->Color, sprite->Base().Color);
            for (std::size_t i = 0; i < details.size(); ++i) EXPECT_EQ(halos[i]->Color, details[i]->Color) << i;
        };

        view.SetSelected(true, Color::Hex(0xf0544a));
        Screenshot("aimed-" + NameOf(weather));
        expectTraced();
        view.SetFreezingStatus(true);
        expectTraced();
        view.SetFreezingStatus(false);
        expectTraced();
    }
}

TEST_F(Scenery, EquipmentSlotsShowItemsEmptinessAndLocks) {
    StartFight({});
    LoadContent(
        "equipment = [{ id = 19001, name = 'stick', title = 'Stick', type = 'Weapon', icon = 'icons/broadsword-red' "
        "}]");
    const auto display = Make<UIEntityEquipmentDisplayer>(Layer(World::SceneRoot()));
    // Takes the last Image below the slot's node, so it depends on the item, empty or lock picture
    // coming after the slot's other images.
    const auto pictureIn = [&](const char* slot) {
        return display.Node().Find(slot)->GetAllInChildren<Image>().back()->Sprite;
    };
    // Remembered before anything is equipped, as the picture that the slot must return to once the
    // weapon is taken off.
    const Sprite empty = pictureIn("Weapon");

    RunInventory::Instance()->EquipEquipment(MakeShared<Equipment>(&Content().Get<EquipmentItemData>("stick")),
                                             ItemSlot::Weapon);
    display->OnShown();
    Step();
    Screenshot("equipment");
    EXPECT_EQ(pictureIn("Weapon").Path(), "icons/broadsword-red");
    EXPECT_NE(pictureIn("Trinket0"), UISettings::Instance()->LockIcon);
    EXPECT_EQ(pictureIn("Trinket4"), UISettings::Instance()->LockIcon);

    RunInventory::Instance()->UnequipEquipment(ItemSlot::Weapon);
    display->OnShown();
    EXPECT_EQ(pictureIn("Weapon"), empty);

    std::vector<ItemSlot> pressed;
    display->OnEquipmentPressed.Add([&](ItemSlot slot) { pressed.push_back(slot); });
    Click(display.Node().Find("Outfit")->WorldPoint(Center));
    display->SetPressable(false); // as the recap of a run has them
    // Presses a different slot from the first click, so a press that still got through would show
    // up as a second entry, Weapon, in the list.
    Click(display.Node().Find("Weapon")->WorldPoint(Center));
    EXPECT_THAT(pressed, testing::ElementsAre(ItemSlot::Outfit));
}

} // namespace
} // namespace Vesk
