// The player between runs: from the title through the street, hero select and the portal.
#pragma once

#include <deque>

#include "autoplay/Options.h"
#include "autoplay/player/Hands.h"

namespace Vesk::Autoplay {

class Townsman {
public:
    explicit Townsman(Hands& hands) : _Hands(hands) {}

    void SetOut(const RunPlan& plan);
    bool Move();

    std::deque<Action> Errands;

private:
    bool LeaveTitle();
    bool CrossStreet();
    bool ChooseHero();
    bool ChooseDeck();
    bool UsePortal();
    void TurnDials();
    void WakeIdols();
    bool SetToggle(std::string_view name, bool isOn);

    Hands& _Hands;
    RunPlan _Plan;
    bool _HasTunedPortal = false;
};

} // namespace Vesk::Autoplay
