// Makes the text on its node count to a number, easing in and out.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class UITextNumberChanger : public Component {
public:
    explicit UITextNumberChanger(float seconds = 3) : _LerpMaxTimer(seconds) {}

    // Counts on from the number shown, or with `reset` from 0.
    void SetNumber(long number, bool reset);

protected:
    void BuildLayout() override;
    void Update() override;
    void OnDisable() override { _LerpTimer = 0; }

private:
    Wired<Text> _Text;
    float _LerpMaxTimer;
    float _InitialNumber = 0;
    float _GoalNumber = 0;
    float _LerpTimer = 0;
    float _CurrentNumber = 0;
};

} // namespace Vesk
