// The player in a fight: it plays cards and trinkets, answers the effects that ask for a card, and ends the turn. It
// also watches whether the fight gets anywhere.
#pragma once

#include "autoplay/player/Hands.h"
#include "autoplay/player/Standoff.h"
#include "autoplay/player/Tactics.h"

namespace Vesk::Autoplay {

class Fighter {
public:
    // A fight is given up, as a person would, once no one in it has come nearer to death for as many of the hero's
    // turns: no one's health has fallen below its lowest in the fight, and no one has died. A combatant that dies and
    // comes back in a shape that it has had before is no nearer to death for it (see Standoff).
    static constexpr int TurnsOfStandoff = 50;

    explicit Fighter(Hands& hands) : _Hands(hands) {}

    bool Move();
    void ForgetTurn();
    void ForgetFight();
    // Why the fight is not worth going on with; empty while it gets somewhere.
    std::string WhyGiveUp() const;
    // Whether it could leave the fight by the options now, between its own moves.
    bool CanStepAway();

    int TurnsEnded = 0;

private:
    bool IsCalm();
    bool PickCard(const Tactics& tactics);
    bool UseHeroButton();
    bool PlayBestCard(const Tactics& tactics);
    bool EndTurn();

    Hands& _Hands;
    // The cards that it has tried to play this turn, once for each try.
    std::vector<CardPtr> _Tried;
    Standoff _Standoff;
};

} // namespace Vesk::Autoplay
