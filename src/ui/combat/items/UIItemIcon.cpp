#include "ui/combat/items/UIItemIcon.h"

#include <optional>

#include "core/Utils.h"
#include "rewards/MetaInventory.h"
#include "rewards/RunInventory.h"
#include "ui/combat/items/UIItemDescriptionPanel.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

constexpr float PreviewSecondsOnPhone = 2.5f;

// The slot that the icon at that place of the row stands for, or none. The first trinket slots are bound even where
// the hero's level has not opened them yet.
std::optional<ItemPtr> SlotAt(ItemType type, int slot) {
    const RunInventory& run = *RunInventory::Instance();
    if (type == ItemType::Trinket && slot >= 0 && slot < MetaInventory::StartingTrinketSlots) return run.Trinkets[slot];
    const std::vector<ItemPtr> carried = run.Carried(type);
    if (slot < 0 || slot >= std::ssize(carried)) return std::nullopt;
    return carried[slot];
}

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
    const std::optional<ItemPtr> carried = SlotAt(type, slot);
    SetActive(carried.has_value());
    _Item = carried.value_or(nullptr);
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
