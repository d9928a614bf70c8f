/*
 * Eases the shown number from where it stands to a goal over a fixed time, rewriting the text each
 * frame until the two are equal.
 */
#include "ui/toolkit/effects/UITextNumberChanger.h"

#include "engine/ui/Text.h"

namespace Vesk {

void UITextNumberChanger::BuildLayout() {
    _Text = Node().Get<Text>();
    _Text->SetText("0");
}

void UITextNumberChanger::SetNumber(long number, bool reset) {
    if (reset) {
        _CurrentNumber = 0;
        _Text->SetText("0");
    } else if (_GoalNumber == float(number)) {
        // Lets a caller pass the same number each frame without restarting the count.
        return;
    }
    _InitialNumber = _CurrentNumber;
    _GoalNumber = float(number);
    _LerpTimer = _LerpMaxTimer;
}

void UITextNumberChanger::Update() {
    if (_CurrentNumber == _GoalNumber) return;
    const float progress = (_LerpMaxTimer - _LerpTimer) / _LerpMaxTimer;
    // Going from 0 to 100 in 3 seconds gives 50 after 1.5. Once the timer has run out the goal
    // itself is taken, so the comparison above ends the count.
    _CurrentNumber = _LerpTimer > 0 ? SmoothStep(_InitialNumber, _GoalNumber, progress) : _GoalNumber;
    _LerpTimer -= Time::Delta();
    _Text->SetText(std::to_string(RoundToInt(_CurrentNumber)));
}

} // namespace Vesk
