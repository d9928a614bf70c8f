// Does what no sensible player would, at any moment: presses, drags, double clicks, keys, the wheel, the options, and
// switching away from the game or closing it.
#pragma once

#include "autoplay/player/Hands.h"

namespace Vesk::Autoplay {

class Monkey {
public:
    Monkey(Hands& hands, Action restartGame) : _Hands(hands), _RestartGame(std::move(restartGame)) {}

    // Now and then plays a few pranks in a row. False if it left the game alone.
    bool Meddle();

private:
    void PlayPrank();
    // Mostly something that can be pressed, else anywhere.
    Vec2 PickPoint();
    Vec2 Anywhere();

    void Click() { _Hands.Click(PickPoint()); }
    void RightClick() { _Hands.Click(PickPoint(), PointerButton::Right); }
    void DoubleClick();
    void Hover() { _Hands.Hover(PickPoint()); }
    void Drag();
    void InterruptDrag();
    void TurnWheel();
    void PressKey();
    void Type() { _Hands.Type("a<b>{0}é"); }
    void VisitOptions();
    void Restart() { _RestartGame(); }

    Hands& _Hands;
    Action _RestartGame;
};

} // namespace Vesk::Autoplay
