// A list of listeners. Listeners may come and go while it is being raised.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {

using Action = std::function<void()>;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Listens for as long as the event exists.
    void Add(Listener listener) { _Entries.push_back(std::make_shared<Entry>(std::move(listener))); }

    // Listens until `Remove(owner)` or the owner's destruction.
    void Add(const Object* owner, Listener listener) {
        std::erase_if(_Entries, [](const auto& entry) { return entry->IsGone(); });
        _Entries.push_back(std::make_shared<Entry>(std::move(listener), owner, owner->Life()));
    }

    void Remove(const Object* owner) {
        std::erase_if(_Entries, [owner](const auto& entry) { return entry->Removed = entry->Owner == owner; });
    }

    void Clear() {
        for (const auto& entry : _Entries) entry->Removed = true;
        _Entries.clear();
    }

    void Invoke(Args... args) const {
        for (const auto entries = _Entries; const auto& entry : entries) {
            if (!entry->IsGone()) entry->Call(args...);
        }
    }

private:
    struct Entry {
        Listener Call;
        const Object* Owner = nullptr;
        std::weak_ptr<void> OwnerLife;
        bool Removed = false;

        bool IsGone() const { return Removed || (Owner && OwnerLife.expired()); }
    };

    std::vector<std::shared_ptr<Entry>> _Entries;
};

} // namespace Engine
