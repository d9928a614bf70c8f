// A switch that flips when it is pressed and released, alone or as one of a group.
#pragma once

#include "ui/toolkit/controls/Control.h"

namespace Vesk {

// Of the toggles below this component's node, only one is on at a time.
class ToggleGroup : public Component {
public:
    // Whether pressing the toggle that is on switches it off.
    bool AllowSwitchOff = false;
};

class NativeTouchToggle : public Control {
public:
    explicit NativeTouchToggle(std::function<void(bool)> onValueChanged = {});

    Event<bool> OnValueChanged;
    // For the switch that mutes sound: its click is heard when it brings the sound back.
    bool MuteButtonInvertVolume = false;

    bool IsOn() const { return _IsOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    void OnPointerDown(Vec2 position, PointerButton currentButton) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag(Vec2 position) override;

private:
    void Set(bool isOn, bool notify);

    bool _IsOn = false;
};

} // namespace Vesk
