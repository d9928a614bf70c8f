// Where a node's anchors put it, for those who come down the tree and know its parent's rectangle already.
#pragma once

#include "engine/scene/Node.h"

namespace Engine::Anchoring {

inline Vec2 SizeIn(Vec2 parentSize, const Node& node) {
    return parentSize * (node.AnchorMax - node.AnchorMin) + node.SizeDelta;
}

inline Vec2 PositionIn(const Rect& parent, const Node& node) {
    return parent.At(node.AnchorMin + (node.AnchorMax - node.AnchorMin) * node.Pivot) + node.AnchoredPosition;
}

inline Rect RectOf(const Node& node, Vec2 size) {
    const Vec2 min = -(size * node.Pivot);
    return {min, min + size};
}

} // namespace Engine::Anchoring
