// The player on the road: where to go on the map, when to rest, and what to answer in an event.
#pragma once

#include <map>

#include "autoplay/player/Hands.h"

namespace Vesk {
struct MapNode;
struct NCE_NodeChoice;
} // namespace Vesk

namespace Vesk::Autoplay {

class Traveller {
public:
    explicit Traveller(Hands& hands) : _Hands(hands) {}

    bool WalkOn();
    bool AnswerEvent();
    void ForgetEvent() { _TimesChosen.clear(); }

private:
    const MapNode* ChooseNode();
    bool Enter(const MapNode& node);
    // A little chance keeps runs from all going the same way.
    float Whim();

    Hands& _Hands;
    std::map<const NCE_NodeChoice*, int> _TimesChosen;
};

} // namespace Vesk::Autoplay
