// Base of the scene-wide services. A scene places one; everybody else finds it by its type.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/World.h"

namespace Vesk {

void ReportDuplicateService(const std::type_info& type);

template <class T>
class Singleton : public Component {
public:
    // The one loaded T, active or not; empty when there is none. Never creates one.
    static const Ref<T>& Instance() {
        if (!_instance && _searchedGeneration != World::Generation()) Find();
        return _instance;
    }

    // Whether Instance has found a T that is still alive. It never searches, and rules rely on that.
    static bool Exists() { return _instance != nullptr; }

private:
    static void Find() {
        const auto found = World::FindAll<T>();
        if (found.empty()) {
            _searchedGeneration = World::Generation();
            return;
        }
        if (found.size() > 1) ReportDuplicateService(typeid(T));
        _instance = found.front();
    }

    static inline Ref<T> _instance;
    static inline long _searchedGeneration = -1;
};

} // namespace Vesk
