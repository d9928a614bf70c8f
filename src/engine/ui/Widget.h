// The handle that layouts are written with. It describes one node in a chain of calls,
// and turns into a Ref to that node or to its main component:
//
//     _Title = Make<Text>(parent).Size(400, 60).Anchor(Top, 0, -20);
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Anything that a new node can be put into: a node, a component, or a handle to either.
class Parent {
public:
    Parent(Node& node) : _Node(&node) {}
    Parent(const Component& component) : _Node(&component.Node()) {}
    template <class T>
    Parent(const Ref<T>& ref) : Parent(*ref) {}

    Node& operator*() const { return *_Node; }
    Node* operator->() const { return _Node; }

private:
    Node* _Node;
};

namespace Detail {
LayoutGroup& GroupOf(Node& node, LayoutGroup::Kind kind);
LayoutGroup& GroupOf(Node& node);
void Stretch(Node& node, Vec2 anchorMin, Vec2 anchorMax, Insets insets);
void Fit(Node& node, bool width, bool height);
} // namespace Detail

template <class T>
class Widget {
public:
    explicit Widget(T& main) : _Main(&main), _Node(&*Parent(main)) {}

    T* operator->() const { return _Main; }
    T& operator*() const { return *_Main; }
    Engine::Node& Node() const { return *_Node; }
    operator Parent() const { return *_Node; }
    operator Ref<Engine::Node>() const { return _Node; }
    template <class U>
        requires(!std::is_same_v<U, Engine::Node>) && std::is_convertible_v<T*, U*>
    operator Ref<U>() const {
        return _Main;
    }

    // Tests and the autoplayer find nodes by name.
    Widget Named(std::string name) const { return Set(_Node->Name, std::move(name)); }
    Widget Size(float width, float height) const { return Size({width, height}); }
    Widget Size(float side) const { return Size({side, side}); }
    Widget Size(Vec2 size) const { return Set(_Node->SizeDelta, size); }
    Widget Width(float width) const { return Set(_Node->SizeDelta.X, width); }
    Widget Height(float height) const { return Set(_Node->SizeDelta.Y, height); }
    Widget At(float x, float y) const { return At({x, y}); }
    Widget At(Vec2 position) const { return Set(_Node->AnchoredPosition, position); }
    Widget Pivot(Vec2 pivot) const { return Set(_Node->Pivot, pivot); }
    Widget Scale(float scale) const { return Set(_Node->Scale, Vec2{scale, scale}); }
    Widget Rotate(float degrees) const { return Set(_Node->Rotation, degrees); }
    Widget Z(float z) const { return Set(_Node->Z, z); }
    Widget Alpha(float alpha) const { return Set(_Node->Alpha, alpha); }
    Widget Masked() const { return Set(_Node->Masks, true); }
    Widget OutsideLayout() const { return Set(_Node->IgnoresLayout, true); }
    Widget Tint(auto color) const { return Set(_Main->Color, color); }
    Widget Inactive() const {
        _Node->SetActive(false);
        return *this;
    }

    // Pins that point of this node to the same point of its parent, then moves it.
    Widget Anchor(Vec2 point, float x = 0, float y = 0) const {
        _Node->AnchorMin = _Node->AnchorMax = _Node->Pivot = point;
        return At(x, y);
    }
    // Covers the parent, less the insets.
    Widget Fill(float inset = 0) const { return Fill(Insets::All(inset)); }
    Widget Fill(Insets insets) const { return Span(BottomLeft, TopRight, insets); }
    // Covers the part of the parent between two of its points: `Span(TopLeft, TopRight).Height(90)` is a top bar.
    Widget Span(Vec2 from, Vec2 to, Insets insets = {}) const {
        Detail::Stretch(*_Node, from, to, insets);
        return *this;
    }

    Widget Row(float spacing = 0, Vec2 alignment = Center) const {
        return Group(LayoutGroup::Kind::Row, {spacing, spacing}, alignment);
    }
    Widget Column(float spacing = 0, Vec2 alignment = Center) const {
        return Group(LayoutGroup::Kind::Column, {spacing, spacing}, alignment);
    }
    Widget Grid(Vec2 cellSize, Vec2 spacing, int columns = 0, Vec2 alignment = Top) const {
        Group(LayoutGroup::Kind::Grid, spacing, alignment).Set(Layout().Columns, columns);
        return Set(Layout().CellSize, cellSize);
    }
    // These three come after Row, Column or Grid.
    Widget Padding(float all) const { return Padding(Insets::All(all)); }
    Widget Padding(Insets padding) const { return Set(Layout().Padding, padding); }
    Widget StretchChildren() const { return Set(Layout().StretchesChildren, true); }
    LayoutGroup& Layout() const { return Detail::GroupOf(*_Node); }
    // Follows the size of the laid-out children, or else of the text or picture.
    Widget FitWidth() const { return Fit(true, false); }
    Widget FitHeight() const { return Fit(false, true); }
    Widget FitContent() const { return Fit(true, true); }

    // Adds another component and goes on with the same main one.
    template <class U, class... Args>
    Widget With(Args&&... args) const {
        _Node->template Add<U>(std::forward<Args>(args)...);
        return *this;
    }
    // Adds another component and makes it the main one.
    template <class U, class... Args>
    Widget<U> Add(Args&&... args) const {
        return Widget<U>(_Node->template Add<U>(std::forward<Args>(args)...));
    }

private:
    template <class Field>
    Widget Set(Field& field, Field value) const {
        field = std::move(value);
        return *this;
    }
    Widget Group(LayoutGroup::Kind kind, Vec2 spacing, Vec2 alignment) const {
        auto& group = Detail::GroupOf(*_Node, kind);
        group.Spacing = spacing;
        return Set(group.Alignment, alignment);
    }
    Widget Fit(bool width, bool height) const {
        Detail::Fit(*_Node, width, height);
        return *this;
    }

    T* _Main;
    Engine::Node* _Node;
};

// A new, empty node.
inline Widget<Node> Box(Parent parent, std::string name = "") { return Widget(parent->AddChild(std::move(name))); }

// A new node that carries a T. Unless it is given a name, it takes the class's.
template <class T, class... Args>
Widget<T> Make(Parent parent, Args&&... args) {
    return Box(parent).Add<T>(std::forward<Args>(args)...);
}

// A component's own node, for its layout to describe.
inline Widget<Node> Self(Parent component) { return Widget(*component); }

} // namespace Engine
