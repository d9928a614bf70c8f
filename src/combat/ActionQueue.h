// The serial queue of a fight: card plays and reactions that must not overlap wait here for their turn.
// The running action keeps its place at the head until it has finished.
#pragma once

#include <deque>

#include "core/Prelude.h"

namespace Vesk {

class ActionQueue {
public:
    // Runs after everything queued so far.
    void Append(Routine action);
    // Runs right after the head, ahead of whatever else waits.
    void InsertNext(Routine action);
    // Drops every waiting action. A running one is left to finish, but no longer counts.
    void Clear();

    bool IsEmpty() const { return _Actions.empty(); }
    bool HasActionsBehindHead() const { return _Actions.size() > 1; }

    // Runs the head to its end, then takes it out.
    Routine RunHead();

private:
    std::deque<Routine> _Actions;
    int _TimesCleared = 0;
};

} // namespace Vesk
