// The player in a fight: it plays cards and trinkets, answers the effects that ask for a card, and ends the turn.
#pragma once

#include "autoplay/player/Hands.h"
#include "autoplay/player/Tactics.h"

namespace Vesk::Autoplay {

class Fighter {
public:
    explicit Fighter(Hands& hands) : _Hands(hands) {}

    bool Move();
    void ForgetTurn();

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
};

} // namespace Vesk::Autoplay
