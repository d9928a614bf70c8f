#include "combat/ActionQueue.h"

namespace Vesk {

void ActionQueue::Append(Routine action) { _Actions.push_back(std::move(action)); }

void ActionQueue::InsertNext(Routine action) {
    _Actions.insert(IsEmpty() ? _Actions.begin() : _Actions.begin() + 1, std::move(action));
}

void ActionQueue::Clear() {
    _Actions.clear();
    ++_TimesCleared;
}

Routine ActionQueue::RunHead() {
    // The action may clear the queue while it runs, so it lives here and only its emptied place stays behind.
    Routine action = std::move(_Actions.front());
    const int timesCleared = _TimesCleared;
    co_await std::move(action);
    if (timesCleared == _TimesCleared) _Actions.pop_front();
}

} // namespace Vesk
