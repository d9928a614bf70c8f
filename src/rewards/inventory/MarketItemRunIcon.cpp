#include "rewards/inventory/MarketItemRunIcon.h"

#include "core/settings/UISettings.h"
#include "rewards/RunInventory.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void MarketItemRunIcon::BuildLayout() {
    Self(*this).Size(60).Inactive();
    auto icon = Pressable(*this, NameOf(_ItemType)).Fill();
    icon->Silent = true;
    icon->OnClick.Add([button = &*icon] { button->HandleToggleTooltip(); });
    Picture(icon->Face, UISettings::Instance()->MarketItemsSprites[_ItemType]).Fill(2);
    Tooltip(*icon, "UI/Nav_Item_" + NameOf(_ItemType));
    _NumberText = Number(*this, 24, Right).Width(60).Anchor(BottomRight, 2, -8);
}

void MarketItemRunIcon::Refresh() {
    const int count = RunInventory::Instance()->MarketBonusItemsCount[_ItemType];
    _NumberText->SetText(std::to_string(count));
    SetActive(count > 0);
}

} // namespace Vesk
