/*
 * Places children in lines or grids and fits nodes to their content, working from the inside out.
 * A group lets each child lay itself out first, which may run further groups below it, then
 * measures the children, resizes its own node if asked, and only then places them. The frame's
 * layout step starts only at nodes that no parent group places, so that nothing is laid out from
 * two sides. RebuildLayout walks the tree in the same way at once.
 */
#include "engine/ui/LayoutGroup.h"

#include <ranges>

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

// A row runs along x and a column along y; the rest of the arithmetic is the same.
struct Axes {
    float Vec2::* Along;
    float Vec2::* Across;
};

auto PlacedChildren(const Node& node) {
    return node.Children() | std::views::filter([](const auto& c) { return c->IsActive() && !c->IgnoresLayout; });
}

// Adds only the difference, so whatever else makes up the node's size may stay as it is.
void SetExtent(Node& node, float Vec2::* axis, float extent) { node.SizeDelta.*axis += extent - node.Size().*axis; }

void PlaceCorner(Node& child, Vec2 bottomLeft) { child.SetLocalPosition(bottomLeft + child.Size() * child.Pivot); }

void ApplyOwnLayout(Node& node) {
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        const Component& any = *component;
        // The types are compared exactly, so a class derived from either one is passed over. Both
        // kinds run in the order in which the node holds them.
        if (typeid(any) == typeid(ContentFitter)) static_cast<ContentFitter&>(*component).Apply();
        if (typeid(any) == typeid(LayoutGroup)) static_cast<LayoutGroup&>(*component).Apply();
    }
}

bool IsPlacedByParent(const Node& node) {
    if (node.IgnoresLayout || !node.Parent()) return false;
    const auto* group = node.Parent()->Get<LayoutGroup>();
    return group && group->IsEnabled();
}

// A node that its parent's group places is laid out by that group, which needs its size first.
bool LaysItselfOut(const Node& node) {
    // One undrawn node anywhere above is enough to leave this one alone.
    for (const Node* above = &node; above; above = above->Parent()) {
        if (!above->Drawn) return false;
    }
    return !IsPlacedByParent(node);
}

// Fits the group's node around content of that size, and returns where the content goes.
Rect MakeRoom(const LayoutGroup& group, Vec2 content) {
    Node& node = group.Node();
    const Vec2 outer = content + group.Padding.Total();
    if (group.FitsWidth) SetExtent(node, &Vec2::X, outer.X);
    if (group.FitsHeight) SetExtent(node, &Vec2::Y, outer.Y);
    // Read only after the fitting above, which may have changed the rectangle.
    const Rect room = node.LocalRect().Shrunk(group.Padding);
    // Shares out the spare room: with 300 for a content of 100, an alignment of 0.5 leaves 100 on
    // either side. Content that is too large spills over by the same shares.
    const Vec2 min = room.Min + (room.Size() - content) * group.Alignment;
    return {min, min + content};
}

Vec2 MeasureLine(const LayoutGroup& group, Axes axes) {
    const Vec2 room = group.Node().Size() - group.Padding.Total();
    Vec2 content;
    float gap = 0;
    for (const auto& child : PlacedChildren(group.Node())) {
        // Comes before the child's own layout, so that a text can wrap to its new width before its
        // height is taken.
        if (group.StretchesChildren) SetExtent(*child, axes.Across, room.*axes.Across);
        ApplyOwnLayout(*child);
        const Vec2 size = child->Size();
        // The gap is 0 for the first child and the spacing from then on. Three children of 50 with
        // a spacing of 10 make 50 + 60 + 60 = 170.
        content.*axes.Along += std::exchange(gap, group.Spacing.*axes.Along) + size.*axes.Along;
        content.*axes.Across = std::max(content.*axes.Across, size.*axes.Across);
    }
    return content;
}

void ArrangeLine(const LayoutGroup& group, Axes axes) {
    const Rect area = MakeRoom(group, MeasureLine(group, axes));
    const bool runsDown = axes.Along == &Vec2::Y;
    float used = 0;
    for (const auto& child : PlacedChildren(group.Node())) {
        const Vec2 size = child->Size();
        Vec2 corner = area.Min + (area.Size() - size) * group.Alignment;
        // As y points up, a column starts at the top edge and works down, which puts its first
        // child highest.
        corner.*axes.Along = runsDown ? area.Max.Y - used - size.Y : area.Min.X + used;
        PlaceCorner(*child, corner);
        used += size.*axes.Along + group.Spacing.*axes.Along;
    }
}

void ArrangeGrid(const LayoutGroup& group) {
    auto children = PlacedChildren(group.Node());
    const int count = int(std::ranges::distance(children));
    const Vec2 pitch = group.CellSize + group.Spacing;
    const float width = group.Node().Size().X - group.Padding.Total().X;
    // The last column needs no gap after it, so one spacing is added to the width. With 320, cells
    // of 100 and gaps of 10, 330 / 110 gives 3, and the 0.01 keeps rounding from making that 2.
    const int mostColumns = group.Columns > 0 ? group.Columns : FloorToInt((width + group.Spacing.X + 0.01f) / pitch.X);
    // At least one column, even without children, as the next line divides by it. An empty grid
    // therefore still takes the room of one cell.
    const int columns = std::max(1, std::min(mostColumns, count));
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = std::max(1, (count + columns - 1) / columns);
    const Rect area = MakeRoom(group, pitch * Vec2{float(columns), float(rows)} - group.Spacing);

    const Vec2 firstCell = area.At(TopLeft) + group.CellSize * Vec2{0.5f, -0.5f};
    for (int index = 0; const auto& child : children) {
        const auto [row, column] = std::div(index++, columns);
        child->SetSize(group.CellSize);
        ApplyOwnLayout(*child);
        // The child's own layout may have changed its size, so it is centred on its cell and not
        // put in the corner.
        PlaceCorner(*child, firstCell + pitch * Vec2{float(column), -float(row)} - child->Size() / 2);
    }
}

} // namespace

void LayoutGroup::Apply() {
    switch (Shape) {
        case Kind::Row: return ArrangeLine(*this, {&Vec2::X, &Vec2::Y});
        case Kind::Column: return ArrangeLine(*this, {&Vec2::Y, &Vec2::X});
        case Kind::Grid: return ArrangeGrid(*this);
    }
}

void LayoutGroup::Arrange() {
    if (LaysItselfOut(Node())) Apply();
}

void ContentFitter::Apply() {
    if (Node().Graphics().empty()) return;
    // The last graphic on the node decides. When the width is not to be fitted, the present width
    // is the limit, and only the height can follow from it.
    const Vec2 preferred = Node().Graphics().back()->PreferredSize(FitsWidth ? MaxWidth : Node().Size().X);
    if (FitsWidth) SetExtent(Node(), &Vec2::X, preferred.X);
    if (FitsHeight) SetExtent(Node(), &Vec2::Y, preferred.Y);
}

void ContentFitter::Arrange() {
    if (LaysItselfOut(Node())) Apply();
}

void RebuildLayout(Node& node) {
    node.ForEachNode(Search::ActiveOnly, [&node](Node& below) {
        // The starting node is laid out even if a group above places it. Below it, placed nodes
        // are left to their groups.
        if (&below == &node || !IsPlacedByParent(below)) ApplyOwnLayout(below);
    });
}

} // namespace Engine
