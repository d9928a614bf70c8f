// A horizontal slider: a fill and a handle that follow the pointer.
#pragma once

#include "ui/toolkit/controls/Control.h"

namespace Vesk {

class NativeTouchSliderr : public Control {
public:
    NativeTouchSliderr(float minValue, float maxValue) : MinValue(minValue), MaxValue(maxValue), _Value(minValue) {}

    // Must not exceed MaxValue, as std::clamp requires. Changing either limit later neither clamps
    // the value nor redraws until the next value is set.
    float MinValue;
    float MaxValue;
    // Turn this off for a range such as 0 to 1, which otherwise has only its two ends.
    bool WholeNumbers = true;
    Event<float> OnValueChanged;
    Wired<Image> FillImage;
    Wired<Engine::Node> Handle;

    float Value() const { return _Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(Vec2 position, PointerButton currentButton) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag(Vec2 position) override;

protected:
    void Start() override;

private:
    void SetValueFromNativeTouch(Vec2 position);
    void Refresh();

    float _Value;
    // The value just after the press, against which OnEndDrag decides whether to play a second
    // sound.
    float _PointerDownValue = 0;
};

} // namespace Vesk
