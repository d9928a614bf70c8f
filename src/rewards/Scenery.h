// The scenery that the event, reward and recap screens share.
#pragma once

#include "core/Prelude.h"
#include "core/enums/WorldEnums.h"
#include "engine/ui/Widget.h"

namespace Vesk {

// Covers its parent with the event backdrop of the area that the run is in.
class AreaBackdrop : public Component {
protected:
    void BuildLayout() override;
    void LateUpdate() override;

private:
    Wired<Image> _Picture;
    AreaType _Area = AreaType::None;
};

// A wheel of light that slowly turns. Layout groups leave it alone.
Widget<Node> Sunburst(Parent parent, Color color, float size);

} // namespace Vesk
