/*
 * Builds the widgets of the shrine that `UIShrinePanel.cpp` then shows, hides and fills in.
 * Everything is made once, also the niches and buttons that do not apply at the moment; the
 * refreshes choose among them later. The panel ends up parked out of view, and the two dialogs
 * start inactive.
 */
#include "town/BuildingLooks.h"
#include "town/forge/UIUpgradePanel.h"
#include "town/shrine/UIShrinePanel.h"
#include "town/shrine/UIShrineSlotIcon.h"

namespace Vesk {

void UIShrinePanel::BuildLayout() {
    const auto shrine = Interior(*this, Building::Shrine, [this] { Close(); });
    Wallet(shrine.Root);
    for (const float side : {-1.0f, 1.0f}) {
        auto pillar = Picture(shrine.Body, Sprite("town/shrine/brazier")).At(side * 640, 40);
        PulsingGlow(pillar, Colors::Aether.WithAlpha(0.6f), 380, 3).At(0, 150);
    }

    _IdolLayout = Box(shrine.Body, "ShrineSlots").Size(1512, UIShrineSlotIcon::Size.Y).Anchor(Top).Row(Spacing::Tight);
    // One niche for each possible idol, more than the cap may allow. `RefreshIcons` hides the
    // surplus and sets the widths.
    for (int i = 0; i < IdolCount; ++i) _Icons.push_back(Make<UIShrineSlotIcon>(_IdolLayout, i));
    auto footer = Box(shrine.Body).Size(1500, 120).Anchor(Bottom, 0, 4).Row(Spacing::Loose);
    _SlotsUpgrade = Make<UIUpgradePanel>(footer).Size(900, 120);
    // The footer is a row, so the order of creation is the order on screen: first the upgrade,
    // then the hint and the buttons.
    BuildButtons(footer);
    BuildDialogs();
    StartParked(*this);
}

void UIShrinePanel::BuildButtons(Parent footer) {
    _TownHint = Paragraph(footer, "UI Town/Shrine_TownHint").Size(480, 110);
    _RandomButton = Button(footer, "UI Town/Shrine_Random", [this] { ActivateRandomIdol(); }).Width(250);
    _LockButton = Button(footer, "UI Town/Shrine_Lock", [this] { HandleLockButtonTapped(); }).Width(250);
    // Takes turns with the lock button: `RefreshButtons` shows at most one of them, so the row
    // needs no room for both.
    _UnlockButton = Button(footer, "UI Town/Shrine_Unlock", [this] { HandleUnlockButtonTapped(); }).Width(250);
}

void UIShrinePanel::BuildDialogs() {
    // The handler looks up `_LockPanel` when it is tapped, by which time the assignment below has
    // been made.
    const auto lock = Dialog(*this, "UI Town/Shrine_LockTitle", {820, 420}, [this] { _LockPanel->SetActive(false); });
    Paragraph(lock.Body, "UI Town/Shrine_LockQuestion").Fill({.Bottom = 100});
    PriceButton(lock.Body, "ConfirmLock", _LockGoldText, [this] { HandleLockConfirmButtonTapped(); }).Anchor(Bottom);
    _LockPanel = lock.Root.Inactive();

    const auto secret = Dialog(*this, "UI Town/Shrine_SecretTitle", {900, 480}, [this] {
        _SecretPanel->SetActive(false);
        RefreshSlots();
    });
    Paragraph(secret.Body, "UI Town/Shrine_SecretText").Fill({.Bottom = 110});
    MainButton(secret.Body, "UI Town/Shrine_Uncap", [this] { UncapShrine(); }).Width(460).Anchor(Bottom);
    _SecretPanel = secret.Root.Inactive();
}

} // namespace Vesk
