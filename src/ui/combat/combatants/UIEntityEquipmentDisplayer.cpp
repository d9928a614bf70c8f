/*
 * Draws the hero's equipment and trinkets as two rows of pressable slots. BuildLayout makes the
 * slots once, and RefreshEquipment then fills them from the run's inventory each time the element
 * is shown. Nothing here watches the inventory, so a change made while the slots are visible needs
 * another call to RefreshEquipment. Presses leave through the two events, which carry the slot or
 * the trinket index.
 */
#include "ui/combat/combatants/UIEntityEquipmentDisplayer.h"

#include "core/settings/UISettings.h"
#include "rewards/MetaInventory.h"
#include "rewards/RunInventory.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

constexpr float EquipmentSize = 112;
constexpr float TrinketSize = 88;
constexpr float EmptyAlpha = 0.25f;

Sprite IconOf(const InventoryItem* item) { return item ? item->GetItemData()->Icon : nullptr; }

Sprite EmptyPicture(ItemSlot slot) {
    if (slot == ItemSlot::Outfit) return Icon("leather-armor", "grey");
    return slot == ItemSlot::Weapon ? Icon("broadsword", "grey") : Icon("ring", "grey");
}

} // namespace

void UIEntityEquipmentDisplayer::BuildLayout() {
    Self(*this).Column(Spacing::Normal).FitContent();

    const auto equipment = Box(*this, "Equipment").Row(Spacing::Normal).FitContent();
    for (const ItemSlot slot : {ItemSlot::Outfit, ItemSlot::Weapon, ItemSlot::Accessory1, ItemSlot::Accessory2}) {
        // The handler copies the slot, because the loop variable is gone by the time of a press.
        _Equipment[slot] = MakeSlot(*equipment, std::string(NameOf(slot)), EmptyPicture(slot), EquipmentSize,
                                    [this, slot] { OnEquipmentPressed.Invoke(slot); });
    }
    const auto trinkets = Box(*this, "Trinkets").Row(Spacing::Normal).FitContent();
    for (int i = 0; i < RunInventory::TrinketSlots; ++i) {
        _Trinkets.push_back(MakeSlot(*trinkets, fmt::format("Trinket{}", i), Icon("gem-pendant", "grey"), TrinketSize,
                                     [this, i] { OnTrinketPressed.Invoke(i); }));
    }
}

auto UIEntityEquipmentDisplayer::MakeSlot(Engine::Node& row, std::string name, Sprite emptyPicture, float size,
                                          Action onPress) -> Slot {
    const auto button = Pressable(row, std::move(name), std::move(onPress)).Size(size);
    Tile(button->Face).Fill();
    // The empty picture is kept beside the image, so that Show can bring it back once an item is
    // removed.
    return {button, Picture(button->Face, emptyPicture).Fill(size / 8), emptyPicture};
}

void UIEntityEquipmentDisplayer::SetPressable(bool isPressable) {
    for (const auto& [slot, view] : _Equipment) view.Button->SetEnabled(isPressable);
    for (const Slot& view : _Trinkets) view.Button->SetEnabled(isPressable);
}

// A null icon means an empty slot, which shows its grey picture at a quarter of full opacity.
void UIEntityEquipmentDisplayer::Slot::Show(Sprite icon) const {
    Picture->Sprite = icon ? icon : DefaultSprite;
    Picture->SetAlpha(icon ? 1 : EmptyAlpha);
}

void UIEntityEquipmentDisplayer::RefreshEquipment() {
    const auto& inventory = RunInventory::Instance();
    for (const auto& [slot, view] : _Equipment) view.Show(IconOf(inventory->Equipments[slot].get()));

    const int openSlots = MetaInventory::Instance()->GetCurrentTrinketMax();
    for (int i = 0; i < std::ssize(_Trinkets); ++i) {
        // Slots past the current maximum show the lock, whatever the inventory holds there. With a
        // maximum of 2, indices 0 and 1 show their items and the rest are locked.
        _Trinkets[i].Show(i < openSlots ? IconOf(inventory->Trinkets[i].get()) : UISettings::Instance()->LockIcon);
    }
}

} // namespace Vesk
