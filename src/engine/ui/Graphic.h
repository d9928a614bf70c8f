// Base of the components that draw.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

// Where and how a node is being drawn.
struct DrawContext {
    Transform ToWorld;
    Rect LocalRect;
    // The product of the opacities of the node and its parents.
    float Alpha = 1;
};

class Graphic : public Component {
public:
    Engine::Color Color;

    void SetAlpha(float alpha) { Color.A = alpha; }
    virtual void Draw(DrawList& list, const DrawContext& context) = 0;
    // The size that shows all of it, given that it may be at most `maxWidth` wide.
    virtual Vec2 PreferredSize(float maxWidth);
};

} // namespace Engine
