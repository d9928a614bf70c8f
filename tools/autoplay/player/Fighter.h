// The player in a fight: it plays cards and trinkets, answers the effects that ask for a card, and ends the turn. It
// also watches whether the fight gets anywhere.
#pragma once

#include <map>

#include "autoplay/player/Hands.h"
#include "autoplay/player/Tactics.h"

namespace Vesk::Autoplay {

class Fighter {
public:
    // A fight is given up, as a person would, once no one in it has come nearer to death for as many of the hero's
    // turns: no one's health has fallen below its lowest in the fight, and no one has died.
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
    void WatchHealth();

    Hands& _Hands;
    // The cards that it has tried to play this turn, once for each try.
    std::vector<CardPtr> _Tried;
    // The lowest health of everyone in the fight, at the ends of the hero's turns.
    std::map<std::weak_ptr<Entity>, int, std::owner_less<>> _Lowest;
    int _TurnsWithoutHarm = 0;
};

} // namespace Vesk::Autoplay
