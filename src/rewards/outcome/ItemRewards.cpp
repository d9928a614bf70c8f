// Energy, the offers of items that a full bar earns, and the swap that makes room for one.
#include "app/audio/AudioManager.h"
#include "core/ExtensionMethods.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/GameplaySettings.h"
#include "core/settings/ProgressionSettings.h"
#include "engine/ui/Image.h"
#include "rewards/MetaInventory.h"
#include "rewards/RunInventory.h"
#include "rewards/Supplies.h"
#include "rewards/events/OutcomeEvent.h"
#include "rewards/outcome/OutcomeManager.h"
#include "rewards/outcome/UIDraggableDiscardItem.h"
#include "rules/cards/CardData.h"
#include "rules/combatants/PlayerEntity.h"
#include "rules/items/InventoryConstants.h"
#include "rules/items/InventoryHelper.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/combatants/UIHealthBar.h"
#include "ui/combat/items/UIItemDescriptionPanel.h"

namespace Vesk {
namespace {

constexpr int EnergyForSkipping = 20;

std::vector<ItemPtr> DealOffer() {
    // A bonus of 2 asks for three items. The list can come back empty, which OfferItemsIfFull
    // treats as no offer.
    return MetaInventory::Instance()->GetRandomItemReward(ProgressionSettings::Instance()->BonusItemChoices() + 1);
}

void MarkCardSeen(const ItemPtr& item) {
    const auto* trinket = dynamic_cast<const TrinketItemData*>(item->GetItemData());
    // Equipment fails the cast and is passed over, as is a trinket without an active effect.
    if (trinket && trinket->ActiveEffect) AddOnce(SaveLoad::Data().SeenTrinketCards, trinket->ActiveEffect->CardID);
}

void ShowHandle(const MultiSwapDraggableItemReferences& handle, const ItemPtr& item) {
    handle.ItemContainer->SetActive(item != nullptr);
    // An empty place is handed on as null too, so the handle does not keep an item from an earlier
    // visit.
    handle.DiscardScript->Hold(item);
    if (item) handle.Image->Sprite = item->GetItemData()->Icon;
}

} // namespace

// A converter turns each point of the screen's aether into one percent more energy.
void OutcomeManager::GenerateEnergyReward() {
    const int energy =
        InventoryConstants::EnergyRewards(_OutcomeEvent->EnergyReward) + _OutcomeEvent->DirectEnergyReward;
    // The product is formed in 64 bits before it is scaled. With 40 energy, a bonus of 10 and 15
    // aether under a converter, 25 percent of 40 adds 10, which makes 50.
    std::int64_t bonus = RunInventory::Instance()->CurrentPlayer->GetAttributeValue(AttributeType::EnergyGainedBonus);
    if (Supplies::Holds(MarketItem::Converter)) bonus += std::exchange(_CurrencyRewards[Currency::AetherMat], 0);
    _NewEnergy = energy + RoundToInt(static_cast<float>(bonus * energy) * 0.01f);
    VerifyItemReward();
}

void OutcomeManager::VerifyItemReward() {
    // Without new energy, neither the bar nor the present offer changes.
    if (_NewEnergy == 0) return;
    RunInventory::Instance()->Energy += _NewEnergy;
    OfferItemsIfFull();
}

// When there is no item left to find, the energy is kept.
void OutcomeManager::OfferItemsIfFull() {
    const bool isFull = RunInventory::Instance()->Energy >= GameplaySettings::Instance()->MaxEnergy;
    _ItemRewards = isFull ? DealOffer() : std::vector<ItemPtr>();
    // An offer made here is one that energy has earned, so MultiSwapContinue will charge for it.
    _ItemAvailable = _IsOfferPaid = !_ItemRewards.empty();
}

void OutcomeManager::ShowChooseItem() {
    auto& page = ChooseItemVisualRefs;
    ShowPage(page.SetActiveContainer);
    // An item given directly or by a narrative event is fixed, so it cannot be exchanged for a
    // random one.
    page.RerollButton->SetActive(Supplies::Holds(MarketItem::Reroller) && !_hasDirectItemToAward &&
                                 !_awardItemPopupFromNCE);
    for (size_t i = 0; i < page.ItemPanels.size(); ++i) {
        page.ItemPanels[i]->SetActive(i < _ItemRewards.size());
        if (i >= _ItemRewards.size()) continue;
        page.ItemPanels[i]->Refresh(_ItemRewards[i], true, true);
        MarkCardSeen(_ItemRewards[i]);
    }
}

void OutcomeManager::RerollItems() {
    // The paid mark is left alone, so a rerolled offer is still charged once, when it is settled.
    _ItemRewards = DealOffer();
    Supplies::Add(MarketItem::Reroller, -1);
    ShowChooseItem();
}

void OutcomeManager::ItemChoice(int itemNumber) {
    _NewItemReward = _ItemRewards.at(itemNumber);
    ShowMultiSwapItem();
}

void OutcomeManager::SkipItem() {
    // This is added before the bar is charged, so it can help to fill the next one. If a full bar
    // is 100, then 105 becomes 125, and 25 remain after paying.
    RunInventory::Instance()->Energy += EnergyForSkipping;
    MultiSwapContinue(false);
}

// With a place free there is nothing to decide, and the page is not shown.
void OutcomeManager::ShowMultiSwapItem() {
    // The list has an entry for a vacant place too, as null. Its positions are what _TargetSlot
    // counts, so the order must agree with the slots in EquipNewItem.
    const std::vector<ItemPtr> places = RunInventory::Instance()->Carried(InventoryHelper::TypeOf(*_NewItemReward));
    if (const auto vacant = std::ranges::find_if(places, std::logical_not()); vacant != places.end()) {
        _TargetSlot = static_cast<int>(vacant - places.begin());
        return MultiSwapContinue(true);
    }
    ShowPage(MultiSwapVisualRefs.SetActiveContainer);
    MultiSwapShowItem(_NewItemReward);
    MultiSwapSetupDiscard(_NewItemReward, places);
}

void OutcomeManager::MultiSwapShowItem(const ItemPtr& item) {
    MultiSwapVisualRefs.ItemDescriptionPanel->Refresh(item, false, true);
}

void OutcomeManager::MultiSwapSetupDiscard(const ItemPtr& newItem, const std::vector<ItemPtr>& currentItems) {
    auto& page = MultiSwapVisualRefs;
    page.DragAvailableContainer->SetActive(true);
    ShowHandle(page.DiscardNewItem, newItem);
    for (size_t i = 0; i < page.DiscardListCurrentItems.size(); ++i)
        ShowHandle(page.DiscardListCurrentItems[i], i < currentItems.size() ? currentItems[i] : nullptr);
    // With a single place there is no choice of slot, so a plain replace button will do.
    page.ReplaceButton->SetActive(currentItems.size() == 1);
    page.DiscardButton->SetActive(false);
    // Clearing the target also hides the continue button until something is dropped.
    MultiSwapDragDropItem(NoTargetSlot);
}

void OutcomeManager::MultiSwapDragDropItem(int itemNumber) {
    _TargetSlot = itemNumber;
    MultiSwapVisualRefs.ContinueButton->SetActive(itemNumber != NoTargetSlot);
}

void OutcomeManager::MultiSwapBack() { ShowChooseItem(); }

void OutcomeManager::MultiSwapHideDiscard() {
    MultiSwapVisualRefs.DragAvailableContainer->SetActive(false);
    MultiSwapVisualRefs.DiscardButton->SetActive(true);
    MultiSwapShowItem(_NewItemReward);
    // Slot 0 is taken as the target without a drag, which brings the continue button up at once.
    MultiSwapDragDropItem(0);
}

void OutcomeManager::EquipNewItem() {
    PlayUISound(AudioClip("effects/item-equip"));
    RunInventory& run = *RunInventory::Instance();
    if (const EquipmentPtr equipment = std::dynamic_pointer_cast<Equipment>(_NewItemReward)) {
        // The target is a position among the slots that fit this type, not an ItemSlot, and has to
        // be translated. A position outside that list throws.
        run.EquipEquipment(equipment, RunInventory::SlotsFor(InventoryHelper::TypeOf(*equipment)).at(_TargetSlot));
        if (!Contains(run.Equipments, equipment)) Log::Error("Item not equipped.");
    } else if (const TrinketPtr trinket = std::dynamic_pointer_cast<Trinket>(_NewItemReward)) {
        run.EquipTrinket(trinket, _TargetSlot);
        if (!Contains(run.Trinkets, trinket)) Log::Error("Trinket not equipped.");
    } else {
        Log::Error("There was no item reward.");
    }
}

// Only an offer that energy has earned is paid for, and a bar that is still full then earns the next.
void OutcomeManager::MultiSwapContinue(bool keepItem) {
    // A negative target equips nothing even if keepItem is set, and the new item is then given up.
    if (keepItem && _TargetSlot >= 0) EquipNewItem();
    _NewItemReward = nullptr;
    // The item given up may have held the hero's health up.
    if (GameplayCoordinator::Instance()->EndRunIfHeroIsDead()) return;

    // The mark is cleared as it is read, so the screen's energy, held back until the direct item
    // was settled, is given once.
    const bool wasDirect = std::exchange(_hasDirectItemToAward, false);
    if (wasDirect) {
        GenerateEnergyReward();
    } else if (_IsOfferPaid) {
        // If a full bar is 100, then 230 energy pays for two offers in turn: 130 is left after the
        // first and 30 after the second.
        RunInventory::Instance()->Energy -= GameplaySettings::Instance()->MaxEnergy;
        MainOutcomeVisualRefs.EnergyBar->ResetValue();
        OfferItemsIfFull();
    }
    // Return to the narrative event waits until no further offer is open.
    if (_awardItemPopupFromNCE && !_ItemAvailable) return GoBackToNCE();
    ShowRecapPage(wasDirect);
}

} // namespace Vesk
