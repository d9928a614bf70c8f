/*
 * Does the node work behind the Widget handle: finds or adds a layout group, stretches a node
 * between two points of its parent, and makes it follow its content.
 */
#include "engine/ui/Widget.h"

#include <stdexcept>

namespace Engine::Detail {

LayoutGroup& GroupOf(Node& node, LayoutGroup::Kind kind) {
    auto* group = node.Get<LayoutGroup>();
    if (!group) return node.Add<LayoutGroup>(kind);
    // An existing group changes kind but keeps its other settings.
    group->Shape = kind;
    return *group;
}

LayoutGroup& GroupOf(Node& node) {
    auto* group = node.Get<LayoutGroup>();
    if (!group) throw std::logic_error(node.Path() + " is not a row, a column or a grid");
    return *group;
}

void Stretch(Node& node, Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
    node.AnchorMin = {std::min(anchorMin.X, anchorMax.X), std::min(anchorMin.Y, anchorMax.Y)};
    node.AnchorMax = {std::max(anchorMin.X, anchorMax.X), std::max(anchorMin.Y, anchorMax.Y)};
    // Along an edge the pivot lies on that edge, so that a later Height or Width grows inward.
    node.Pivot = {anchorMin.X == anchorMax.X ? anchorMin.X : 0.5f, anchorMin.Y == anchorMax.Y ? anchorMin.Y : 0.5f};
    node.SizeDelta = -insets.Total();
    // With insets of 10 left and 30 right across a parent 100 wide, SizeDelta.X is -40 and the
    // position 10 - 40 * 0.5 = -10, so the node covers 10 to 70.
    node.AnchoredPosition = Vec2{insets.Left, insets.Bottom} - insets.Total() * node.Pivot;
}

void Fit(Node& node, bool width, bool height) {
    const auto extend = [=](auto& fitter) {
        fitter.FitsWidth |= width;
        fitter.FitsHeight |= height;
    };
    if (auto* group = node.Get<LayoutGroup>()) return extend(*group);
    if (auto* fitter = node.Get<ContentFitter>()) return extend(*fitter);
    node.Add<ContentFitter>(width, height);
}

} // namespace Engine::Detail
