/*
 * Unless a graphic overrides it, its preferred size is its node's present size, whatever the width
 * limit.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

namespace Engine {

Vec2 Graphic::PreferredSize(float) { return Node().Size(); }

} // namespace Engine
