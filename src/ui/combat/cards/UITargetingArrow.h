// The arrow that runs from an aimed card to the pointer.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class UITargetingArrow : public Component {
public:
    // From a world point to a screen point.
    void PlaceArrow(Vec2 initialPosition, Vec2 screenPosition);
    void HideArrow();
    bool IsShown() const { return Node().Drawn; }

protected:
    void BuildLayout() override;
    void Update() override;

private:
    Wired<Image> _LineImage;
};

} // namespace Vesk
