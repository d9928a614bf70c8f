// Components that place a node's active children in a row, a column or a grid, and size a node to its content.
// They run once a frame while their node is drawn. Disabling one leaves the children where they are.
// They go by size and not by scale, so that a child can pop without pushing its neighbours about.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class LayoutGroup : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit LayoutGroup(Kind kind) : Shape(kind) {}

    Kind Shape;
    Vec2 Spacing;
    Insets Padding;
    // Where the children gather when there is room to spare.
    Vec2 Alignment = Center;
    // A row gives its children its height; a column gives them its width.
    bool StretchesChildren = false;
    // The node takes the size of its content.
    bool FitsWidth = false;
    bool FitsHeight = false;

    // A grid gives each child this size.
    Vec2 CellSize{100, 100};
    // 0 takes as many as fit.
    int Columns = 0;

    void Apply();

protected:
    void Arrange() override;
};

// Sizes its node to the text or picture on it.
class ContentFitter : public Component {
public:
    ContentFitter(bool width, bool height) : FitsWidth(width), FitsHeight(height) {}

    bool FitsWidth;
    bool FitsHeight;
    float MaxWidth = Infinity;

    void Apply();

protected:
    void Arrange() override;
};

// Lays out the node and everything below it now, without waiting for the frame's layout step.
void RebuildLayout(Node& node);

} // namespace Engine
