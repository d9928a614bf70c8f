/*
 * Fills a fixed pool of icons from what the run carries and keeps their indicators current.
 * BuildLayout makes the pool once. SetupGridUI then clears it and hands out icons from the front,
 * and RefreshUI updates the ones already handed out without assigning them anew, so a change of
 * equipment needs SetupGridUI again.
 */
#include "ui/combat/items/UISmallInventoryGrid.h"

#include "core/ExtensionMethods.h"
#include "rewards/RunInventory.h"
#include "ui/combat/items/UISmallInventoryIcon.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

constexpr int IconCount = CountOf<ItemSlot> + RunInventory::TrinketSlots; // the slot NONE stands in for the Time Rock

bool HoldsTimeRock() { return RunInventory::Instance()->MarketBonusItemsCount[MarketItem::TimeRock] > 0; }

} // namespace

void UISmallInventoryGrid::BuildLayout() {
    Self(*this).Row(Spacing::Tight).FitContent();
    for (int i = 0; i < IconCount; ++i) UISmallInventoryIcons.push_back(Make<UISmallInventoryIcon>(*this));
}

void UISmallInventoryGrid::SetupGridUI() {
    for (const auto& icon : UISmallInventoryIcons) icon->DeActivate();

    std::size_t used = 0;
    // Icons are claimed in order, so the shown ones have no gaps. The bounds-checked at() throws
    // if more are claimed than IconCount.
    const auto takeIcon = [&] {
        UISmallInventoryIcons.at(used)->Activate();
        return UISmallInventoryIcons[used++];
    };
    const auto show = [&](const ItemPtr& item) {
        // The test comes before takeIcon, so an empty slot or an item without combat text uses up
        // no icon.
        if (item && !IsNullOrWhitespace(item->GenerateCombatOnlyStatsText())) takeIcon()->SetItem(item);
    };
    std::ranges::for_each(RunInventory::Instance()->Equipments, show);
    std::ranges::for_each(RunInventory::Instance()->Trinkets, show);
    if (HoldsTimeRock()) takeIcon()->SetFeather();
}

void UISmallInventoryGrid::RefreshUI() {
    for (const auto& icon : UISmallInventoryIcons) {
        if (icon->NeedsToBeRefreshed) icon->RefreshUniqueItems();
        // A Time Rock can be used up during the fight; its icon then goes without a new setup.
        if (icon->IsFeather && !HoldsTimeRock()) icon->DeActivate();
    }
}

void UISmallInventoryGrid::RefreshUI(float targetScale) {
    Node().SetScale(targetScale);
    RefreshUI();
}

std::vector<ItemPtr> UISmallInventoryGrid::ShownItems() const {
    std::vector<ItemPtr> items;
    for (const auto& icon : UISmallInventoryIcons) {
        // The Time Rock's icon has no CurrentItem and is left out.
        if (icon->CurrentItem) items.push_back(icon->CurrentItem);
    }
    return items;
}

} // namespace Vesk
