// Marks a top-level layer of the interface. A later layer is drawn over an earlier one, and is touched first.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class UIMainCanvas : public Component {
public:
    // The application's own layers count from here, which puts them over every scene's.
    static constexpr int OverScenes = 1000;

    explicit UIMainCanvas(int firstIndex = 0) : _FirstIndex(firstIndex) {}

    int Index() const { return _FirstIndex + Node().SiblingIndex(); }

private:
    int _FirstIndex;
};

} // namespace Vesk
