// Small components that switch nodes on and off.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

// Leaves its node out, by chance, so that scenery varies.
class UIChanceToDisable : public Component {
public:
    explicit UIChanceToDisable(float chance) : _ChanceToDisable(chance) {}

protected:
    void Awake() override;

private:
    float _ChanceToDisable;
};

class EnableChildOnAwake : public Component {
protected:
    void OnEnable() override;
};

class ToggleableObject : public Component {
public:
    void Toggle() { SetActive(!IsActive()); }
};

class UIToggleableElement : public Component {
public:
    explicit UIToggleableElement(bool onlyOnMobile = true) : _OnlyOnMobile(onlyOnMobile) {}

    void ToggleActive();

private:
    bool _OnlyOnMobile;
};

class UITurnBanner : public Component {
public:
    void OnAnimationEnded() { SetActive(false); }
};

class UIDisableOnFadeout : public Component {
public:
    void OnFadeoutEnded() { SetActive(false); }
};

// Leaves its node out on some platforms.
class DisableOnPlatform : public Component {
public:
    struct Settings {
        bool DisableOnIOS = false;
        bool DisableOnAndroid = false;
        bool DisableOnPC = false;
        // On a computer, shows the node from this depth on, whatever DisableOnPC says.
        int RequiredDepth = 0;
    };

    explicit DisableOnPlatform(Settings settings) : _Settings(settings) {}

protected:
    void Awake() override { SetActive(IsWanted()); }

private:
    bool IsWanted() const;

    Settings _Settings;
};

} // namespace Vesk
