// How a card comes to be played, which decides the effect lines that run and whether the play is paid for.
#pragma once

namespace Vesk {

enum class UseCardMode {
    PlayNormally = 0,
    PlayDiscardEffects = 1,
    PlayEndOfTurnEffects = 2,
    DontDiscard = 3, // a whole play, but free, never copied, and the card stays where it is
    TriggerEffect = 4,
    PlayDrawnEffects = 5,
};

} // namespace Vesk
