/*
 * Runs the shrine while it is open. The profile holds its whole state: the level, the offer, the
 * lock and the woken idols; the panel and its icons read it again at each refresh. So each handler
 * first changes the profile and then calls the refreshes that show the change. `Close` passes the
 * result on to the portal and saves.
 */
#include "town/shrine/UIShrinePanel.h"

#include "app/tutorials/TutorialManager.h"
#include "core/RandomPicks.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "run/portal/UIPortalMapRings.h"
#include "town/Purse.h"
#include "town/forge/UIUpgradePanel.h"
#include "town/hub/TownScreenCoordinator.h"
#include "town/shrine/UIShrineSlotIcon.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

namespace {

int LockPrice() { return ProgressionSettings::Instance()->ShrineLockCost; }

} // namespace

void UIShrinePanel::Start() {
    SaveData& profile = SaveLoad::Data();
    const auto& offer = profile.CurrentShrineOptions;
    // An offer shorter than the highest level would leave a niche without an entry to read, so it
    // is drawn again.
    if (!offer || int(offer->size()) < ProgressionSettings::Instance()->GetMaxShrineLevel(true)) {
        // A lock on an offer that is not there would leave the shrine empty.
        const bool wasLocked = std::exchange(profile.LockIdols, false);
        RerollIdols();
        profile.LockIdols = wasLocked;
    }
    // The level decides which niches are open and which buttons make sense, so an upgrade
    // refreshes all three parts. The event is static and not tied to this panel's own
    // `_SlotsUpgrade`.
    UIUpgradePanel::OnUpgraded.Add(this, [this] {
        RefreshSlots();
        RefreshIcons();
        RefreshButtons();
    });
}

void UIShrinePanel::Open() {
    ShowCenterScreen(*this);
    TutorialManager::Instance()->StartTutorial(TutorialType::ShrineBuilding);
    RefreshSlots();
    RefreshIcons();
    RefreshButtons();
}

void UIShrinePanel::RefreshSlots() { _SlotsUpgrade->RefreshShrine(); }

// Lifting the cap raises every niche, also those that no level of the shrine reaches: they stay locked.
void UIShrinePanel::RefreshIcons() {
    const int capped = std::min(ProgressionSettings::Instance()->ShrineUpgradeMaxValue, int(_Icons.size()));
    const int niches = SaveLoad::Data().UncappedShrine ? int(_Icons.size()) : capped;
    // The niches share the row and are never wider than their normal size. In a row 1512 wide, 8
    // niches get 189 each, less the spacing.
    const float width = std::min(UIShrineSlotIcon::Size.X, _IdolLayout->Size().X / niches - Spacing::Tight);
    for (int i = 0; i < int(_Icons.size()); ++i) {
        _Icons[i]->SetActive(i < niches);
        Self(_Icons[i]).Width(width);
        _Icons[i]->Refresh();
    }
}

void UIShrinePanel::RefreshButtons() {
    const SaveData& profile = SaveLoad::Data();
    const auto& town = TownScreenCoordinator::Instance();
    const bool canLock = town->IsAtPortal() && profile.ShrineUpgrades > 0;
    // A random pick is offered only from the second level on, as a single niche leaves nothing to
    // choose.
    _RandomButton->SetActive(town->IsAtPortal() && profile.ShrineUpgrades > 1);
    _LockButton->SetActive(canLock && !profile.LockIdols);
    _UnlockButton->SetActive(canLock && profile.LockIdols);
    _TownHint->SetActive(town->IsInTown());
    ShowPrice(*_LockGoldText, LockPrice());
}

void UIShrinePanel::ActivateRandomIdol() {
    auto asleep = _Icons;
    std::erase_if(asleep, [](const auto& slot) {
        const IdolType idol = slot->IdolType();
        // `IsActive` asks whether the niche is shown, not whether its idol is awake. Awake idols
        // are dropped as well, so the toggle below can only wake one.
        return !slot->IsActive() || idol == IdolType::NONE || SaveLoad::Data().IsIdolActivated(idol);
    });
    if (!asleep.empty()) PickAtRandom(asleep)->ToggleActive();
}

void UIShrinePanel::HandleLockConfirmButtonTapped() {
    // Without enough gold the dialog stays open and the offer stays unlocked.
    if (!TryPay(LockPrice())) return;
    SaveLoad::Data().LockIdols = true;
    RefreshSlots();
    RefreshButtons();
    _LockPanel->SetActive(false);
}

void UIShrinePanel::HandleUnlockButtonTapped() {
    // Unlocking costs nothing, but locking again has to be paid for again.
    SaveLoad::Data().LockIdols = false;
    RefreshButtons();
}

void UIShrinePanel::UncapShrine() {
    _SecretPanel->SetActive(false);
    // This only raises more niches. The level is untouched, so the new ones stay locked until it
    // is upgraded.
    SaveLoad::Data().UncappedShrine = true;
    RefreshIcons();
    RefreshSlots();
}

void UIShrinePanel::Close() {
    HideOffscreen(*this);
    const auto& town = TownScreenCoordinator::Instance();
    if (town->IsInTown()) town->ShowButtons();
    if (town->IsAtPortal()) {
        const auto& portal = UIPortalMapRings::Instance();
        UIPortalMapRings::RollWeatherAndBosses(); // the idols may have changed
        ShowCenterScreen(portal);
        // Follows the roll, so that the map shows its result.
        portal->RefreshMapPanel();
        portal->RefreshGlows();
    }
    _LockPanel->SetActive(false);
    _SecretPanel->SetActive(false);
    // Also writes what the icons changed, since `ToggleActive` does not save by itself.
    SaveLoad::Save();
}

} // namespace Vesk
