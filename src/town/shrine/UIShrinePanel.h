// The shrine, where idols are chosen: each makes the coming runs harder and richer.
#pragma once

#include "core/Singleton.h"
#include "engine/ui/Widget.h"

namespace Vesk {

class UIShrineSlotIcon;
class UIUpgradePanel;

class UIShrinePanel : public Singleton<UIShrinePanel> {
public:
    // Draws new options unless they are locked (ShrineOffer.cpp). The caller saves the profile.
    static void RerollIdols();

    void Open();
    void Close();
    void RefreshSlots();
    void RefreshIcons();
    void ShowSecretPanel() { _SecretPanel->SetActive(true); }

protected:
    void BuildLayout() override;
    void Start() override;

private:
    void BuildButtons(Parent footer);
    void BuildDialogs();

    void RefreshButtons();
    void ActivateRandomIdol();
    void HandleLockButtonTapped() { _LockPanel->SetActive(true); }
    void HandleLockConfirmButtonTapped();
    void HandleUnlockButtonTapped();
    void UncapShrine();

    Wired<UIUpgradePanel> _SlotsUpgrade;
    std::vector<Ref<UIShrineSlotIcon>> _Icons;
    Wired<Engine::Node> _IdolLayout;
    Wired<Engine::Node> _SecretPanel;
    Wired<Engine::Node> _LockPanel;
    Wired<Engine::Node> _RandomButton;
    Wired<Engine::Node> _LockButton;
    Wired<Engine::Node> _UnlockButton;
    // Tells a visitor from the street where idols are woken.
    Wired<Engine::Node> _TownHint;
    Wired<Text> _LockGoldText;
};

} // namespace Vesk
