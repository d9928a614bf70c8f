/*
 * Builds the quest board and sells further slots. The same class serves the town and a run, and
 * `_Place` decides whether the purse, the reroll count and the unlock dialog are built. A row's
 * unlock button leads to `HandleUnlockSlotTapped`, which opens the dialog, and from there to
 * `ConfirmUnlockSlot`, which takes the payment. Changes stay in memory until `Close` writes the
 * profile.
 */
#include "town/quests/UIQuestPanel.h"

#include "app/audio/AudioManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "town/BuildingLooks.h"
#include "town/Purse.h"
#include "town/quests/QuestManager.h"
#include "town/quests/UIQuest.h"

namespace Vesk {

namespace {

const auto& SlotPrices() { return ProgressionSettings::Instance()->QuestSlotCosts; }
// The number of unlocked slots is also the index of the next one: with 2 unlocked this is the
// third price. Ask only while a slot is left to buy, as there is no entry after the last.
int NextSlotPrice() { return SlotPrices().at(SaveLoad::Data().UnlockedQuestSlots); }

} // namespace

void UIQuestPanel::BuildLayout() {
    const bool isInTown = _Place == Place::Town;
    const auto board = Interior(*this, Building::Board, [this] { Close(); });
    auto rows = Box(board.Body, "Quests").Fill({.Bottom = 56}).Column(Spacing::Tight, Top);
    for (int slot = 0; slot < int(SlotPrices().size()); ++slot) {
        _QuestPanels.push_back(Make<UIQuest>(rows, slot, isInTown));
    }
    Label(board.Body, isInTown ? "UI Town/Quests_Hint" : "UI Town/Quests_RunHint", Left)
        .Width(1000)
        .Anchor(BottomLeft, 36, 4)
        ->Style.Size = 24;
    if (isInTown) {
        Wallet(board.Root);
        auto rerolls = Pill(board.Body).Size(280, 50).Anchor(BottomRight, -32);
        Label(rerolls, "UI Town/Quests_Rerolls", Left).Fill({.Left = 28, .Right = 110});
        _RerollText = Number(rerolls, 28, Right).Anchor(Right, -28);
        BuildUnlockDialog();
    }
    // The board is built out of view and waits there for `Open`.
    StartParked(*this);
}

void UIQuestPanel::BuildUnlockDialog() {
    const auto dialog = Dialog(*this, "UI Town/Quests_UnlockTitle", {820, 400}, [this] { CloseUnlockSlot(); });
    Paragraph(dialog.Body, "UI Town/Quests_UnlockQuestion").Fill({.Bottom = 100});
    _ConfirmUnlockButton =
        PriceButton(dialog.Body, "ConfirmUnlock", _UnlockSlotCostText, [this] { ConfirmUnlockSlot(); }).Anchor(Bottom);
    _ConfirmUnlockPanel = dialog.Root;
    StartParked(_ConfirmUnlockPanel);
}

void UIQuestPanel::Open() {
    Refresh();
    ShowCenterScreen(*this);
}

void UIQuestPanel::Close() {
    CloseUnlockSlot();
    HideOffscreen(*this);
    OnClosedEvent.Invoke();
    // The quests have to be in the profile before it is written, or the file would keep the older
    // list. This also stores the progress made since the last copy.
    QuestManager::Instance()->SaveQuests();
    SaveLoad::Save();
}

void UIQuestPanel::Refresh() {
    for (const auto& row : _QuestPanels) row->Refresh();
    RefreshRerollText();
}

void UIQuestPanel::RefreshRerollText() {
    const SaveData& profile = SaveLoad::Data();
    // A run's board has no such text, yet it comes through here whenever it opens.
    if (_RerollText) _RerollText->SetText(Format("{0} / {1}", profile.QuestRerolls, profile.UnlockedQuestSlots));
}

void UIQuestPanel::HandleUnlockSlotTapped() {
    ShowCenterScreen(_ConfirmUnlockPanel);
    _ConfirmUnlockButton->Interactable = CanAfford(NextSlotPrice());
    ShowPrice(*_UnlockSlotCostText, NextSlotPrice());
}

void UIQuestPanel::CloseUnlockSlot() {
    // `Close` calls this on a run's board too, where the dialog was never built.
    if (_ConfirmUnlockPanel) HideOffscreen(_ConfirmUnlockPanel);
}

void UIQuestPanel::ConfirmUnlockSlot() {
    // Pays before the count goes up, because the count selects the price. If the payment fails,
    // nothing changes and the dialog stays open.
    if (!TryPay(NextSlotPrice())) return;
    SaveData& profile = SaveLoad::Data();
    ++profile.UnlockedQuestSlots;
    ++profile.QuestRerolls;
    // Appended at the end, which is the slot just bought as long as the earlier ones are filled.
    QuestManager::Instance()->CreateNewQuest();
    QuestManager::Instance()->SaveQuests();
    PlayUISound(AudioClip("effects/unlock"));
    CloseUnlockSlot();
    Refresh();
}

} // namespace Vesk
