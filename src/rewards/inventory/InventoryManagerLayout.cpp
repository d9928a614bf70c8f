/*
 * Builds the inventory screen once: the stats on the left, the hero with the equipment in the
 * middle, and the item details on the right. It fills the wired fields that the rest of
 * InventoryManager uses, so it has to run before Activate. Presses on equipment and trinkets are
 * routed to the methods that toggle the description.
 */
#include "rewards/Scenery.h"
#include "rewards/inventory/InventoryManager.h"
#include "run/NavManager.h"
#include "ui/combat/combatants/UIEntityEquipmentDisplayer.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/combat/items/UIItemDescriptionPanel.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void InventoryManager::BuildLayout() {
    auto stage = Box(Modal(*this, "Inventory"), "Stage").Fill({.Top = NavManager::BarHeight});
    PopsIn(stage);
    auto panel = Panel(stage).Size(1680, 820).At(0, -16);
    CharacterName = Banner(panel);

    // The two wells take 480 plus a margin of 44 on either side, which leaves 1680 - 2 * 524 = 632
    // for the hero.
    auto stats = Well(panel).Size(480, 700).Anchor(Left, 44, -16);
    Heading(stats, "UI/Inventory_Stats").Size(400, 56).Anchor(Top, 0, -14);
    Divider(stats, 360).Anchor(Top, 0, -70);
    const auto list = ScrollView(stats);
    list.View.Fill({.Left = 24, .Bottom = 16, .Right = 12, .Top = 104});
    // It starts empty and grows with the text that RefreshCharacterStats sets, so a long list can
    // scroll.
    CharacterStats = Paragraph(list.Content, {}, TopLeft).Named("Stats").Width(410).FitHeight();
    CharacterStats->Style.LineSpacing = 1.25f;

    Sunburst(panel, Colors::Gold.WithAlpha(0.3f), 640).At(0, 130);
    CharacterSprite = Make<UIEntitySpriteController>(panel).Size(400, 440).At(0, 120);
    EquipmentDisplayer = Make<UIEntityEquipmentDisplayer>(panel).At(0, -250);
    EquipmentDisplayer->OnEquipmentPressed.Add(this, [this](ItemSlot slot) { ShowEquipmentItem(Index(slot)); });
    EquipmentDisplayer->OnTrinketPressed.Add(this, [this](int slot) { ShowTrinketItem(slot); });

    auto details = Well(panel).Size(480, 700).Anchor(Right, -44, -16);
    Picture(details, Icon("knapsack", "ink")).Size(200).At(0, 60);
    Paragraph(details, "UI/Inventory_Hint").Size(380, 100).At(0, -110).Tint(Colors::Muted);
    // The box covers the whole well, hint included. It is not hidden here: Activate does that
    // through CloseItem.
    auto box = Box(details, "ItemBox").Fill();
    PopsIn(box);
    UIItemBoxContainer = box;
    ItemDescriptionPanel = Make<UIItemDescriptionPanel>(box);
    StartParked(*this);
}

} // namespace Vesk
