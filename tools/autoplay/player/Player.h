// A sensible player. It looks at whatever the game is showing and makes one move there, so it finds its way on from any
// screen, wherever the monkey has left it.
#pragma once

#include "autoplay/player/Fighter.h"
#include "autoplay/player/Townsman.h"
#include "autoplay/player/Traveller.h"

namespace Vesk::Autoplay {

class Player {
public:
    explicit Player(Hands& hands) : _Hands(hands) {}

    void SetOut(const RunPlan& plan);
    // Something to do in the street before the next run, which may leave a building open.
    void AddErrand(Action errand) { _Townsman.Errands.push_back(std::move(errand)); }
    // False while there is nothing to do but wait.
    bool Move();
    // The game has been closed.
    void ForgetScreen();
    int TurnsEnded() const { return _Fighter.TurnsEnded; }
    // Why it abandoned the run through the options; empty if it did not.
    const std::string& GaveUpBecause() const { return _GaveUpBecause; }

    // Ends each fight at once by the developer's switch, unless the adventure asks for more than winning.
    bool WinsBySwitch = false;
    int FightsWonBySwitch = 0;

private:
    bool MoveInRun();
    bool MoveInFight();
    bool AbandonRun();
    bool BackOut();

    Hands& _Hands;
    Townsman _Townsman{_Hands};
    Traveller _Traveller{_Hands};
    Fighter _Fighter{_Hands};
    int _IdleLooks = 0;
    std::string _GaveUpBecause;
    bool _HasAbandoned = false;
    bool _HasSwitchedThisFight = false;
};

} // namespace Vesk::Autoplay
