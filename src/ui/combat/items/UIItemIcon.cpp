#include "ui/combat/items/UIItemIcon.h"

#include "core/Utils.h"
#include "rewards/RunInventory.h"
#include "ui/combat/items/UIItemDescriptionPanel.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

constexpr float PreviewSecondsOnPhone = 2.5f;

} // namespace

void UIItemIcon::BuildLayout() {
    Self(*this).Size(60);
    auto button = Pressable(*this, "Slot", [this] { ToggleDetails(); }).Fill();
    button->OnHoverEnterEvent.Add([this] { HandleHoverEnter(); });
    button->OnHoverExitEvent.Add([this] {
        if (!Utils::IsMobile()) HandleHoverExit(); // a finger leaves as soon as it has tapped
    });
    Well(button->Face).Fill();
    _ItemIcon = Picture(button->Face).Fill(6);
}

void UIItemIcon::Initialize(ItemType type, int slot) {
    ForgetPreview();
    const std::vector<ItemPtr> carried = RunInventory::Instance()->Carried(type);
    SetActive(slot < std::ssize(carried));
    _Item = IsActive() ? carried[slot] : nullptr;
    _ItemIcon->Sprite = _Item ? _Item->GetItemData()->Icon : Sprite();
}

void UIItemIcon::HandleHoverEnter() {
    if (!_Item) return;
    // The box must come back to its own item, and not to one that another icon is still showing.
    for (const auto& icon : Node().Parent()->GetAllInChildren<UIItemIcon>()) icon->HandleHoverExit();
    _PreviousItem = _PreviewItem->Item();
    _PreviewItem->Refresh(_Item, true, false);
    if (Utils::IsMobile()) _Timer = PreviewSecondsOnPhone;
}

void UIItemIcon::HandleHoverExit() {
    if (_PreviousItem) _PreviewItem->Refresh(_PreviousItem, true, false);
    ForgetPreview();
}

void UIItemIcon::ToggleDetails() { _Item && _PreviewItem->Item() != _Item ? HandleHoverEnter() : HandleHoverExit(); }

void UIItemIcon::Update() {
    if (_Timer <= 0) return;
    _Timer -= Time::Delta();
    if (_Timer <= 0) HandleHoverExit();
}

void UIItemIcon::ForgetPreview() {
    _PreviousItem = nullptr;
    _Timer = 0;
}

} // namespace Vesk
