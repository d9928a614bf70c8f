/*
 * Builds a small icon with a count and a tooltip for one market item, and hides it while the run
 * holds none. Refresh reads the count when called and does not watch it, so it has to be called
 * again after a change.
 */
#include "rewards/inventory/MarketItemRunIcon.h"

#include "core/settings/UISettings.h"
#include "rewards/RunInventory.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void MarketItemRunIcon::BuildLayout() {
    Self(*this).Size(60);
    // A phone has no hover: there a tap shows the description.
    auto icon = Pressable(*this, NameOf(_ItemType)).Fill();
    // The button holds this handler itself, so the plain pointer does not outlive it.
    icon->OnClick.Add([button = &*icon] { button->HandleToggleTooltip(); });
    icon->Silent = true;
    Picture(icon->Face, UISettings::Instance()->MarketItemsSprites[_ItemType]).Fill();
    _NumberText = Number(icon->Face, 26, Right).Size(50, 30).Anchor(BottomRight, 4, -4);
    Tooltip(icon, Format("UI Town/Market_Item_{0}_Description", _ItemType),
            Format("UI Town/Market_Item_{0}_Name", _ItemType));
}

// It needs the number text that BuildLayout makes.
void MarketItemRunIcon::Refresh() {
    const int count = RunInventory::Instance()->MarketBonusItemsCount[_ItemType];
    _NumberText->SetText(std::to_string(count));
    SetActive(count > 0);
}

} // namespace Vesk
