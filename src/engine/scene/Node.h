// An object of a scene: a rectangle in its parent's rectangle, with children and components.
//
// World space is the canvas: 1920 x 1080 units around the origin, y up. Later siblings draw over earlier ones.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Graphic;

enum class Search { ActiveOnly, IncludeInactive };

class Node : public Object {
public:
    explicit Node(std::string name) : Name(std::move(name)) {}
    ~Node() override;

    std::string Name;
    std::string Tag;

    // Placement. The anchors are fractions of the parent's rectangle, the pivot a fraction of this one.
    Vec2 AnchorMin = Center;
    Vec2 AnchorMax = Center;
    Vec2 Pivot = Center;
    // From the anchor point to the pivot.
    Vec2 AnchoredPosition;
    // The size, less the span between the anchors.
    Vec2 SizeDelta{100, 100};
    Vec2 Scale{1, 1};
    // Counter-clockwise, in degrees.
    float Rotation = 0;
    // Orders touch targets. It plays no part in drawing.
    float Z = 0;

    // The opacity of this node and everything below it.
    float Alpha = 1;
    // False skips drawing this node and everything below it, which all keep running.
    bool Drawn = true;
    // While set, drawing and presses below this node are clipped to its rectangle less `MaskInsets`.
    bool Masks = false;
    Insets MaskInsets;
    // Keeps the parent's layout group from placing this node.
    bool IgnoresLayout = false;

    Vec2 Size() const;
    void SetSize(Vec2 size) { SizeDelta += size - Size(); }
    void SetScale(float scale) { Scale = {scale, scale}; }
    // The rectangle in this node's own space, whose origin is the pivot.
    Rect LocalRect() const;
    // The pivot in the parent's space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) { AnchoredPosition += position - LocalPosition(); }
    // The pivot in world space.
    Vec2 Position() const { return WorldTransform().Origin; }
    void SetPosition(Vec2 world);

    Transform LocalTransform() const { return Transform::From(LocalPosition(), Rotation, Scale); }
    Transform WorldTransform() const;
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }
    // A point of the rectangle, such as `TopLeft`, in world space.
    Vec2 WorldPoint(Vec2 fraction) const { return ToWorld(LocalRect().At(fraction)); }
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }
    // Whether the point lies in the rectangle and is not cut away by a mask above it.
    bool ContainsWorldPoint(Vec2 world) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    bool IsActive() const { return _Active; }
    bool IsActiveInHierarchy() const { return _ActiveInHierarchy; }
    void SetActive(bool active);

    Node* Parent() const { return _Parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _Children; }
    int ChildCount() const { return int(_Children.size()); }
    Node& Child(int index) const { return *_Children.at(index); }
    Node& AddChild(std::string name = "");
    void SetParent(Node& parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_Parent->ChildCount() - 1); }
    // The first descendant of that name, depth first.
    Node* Find(std::string_view name, Search search = Search::IncludeInactive) const;
    // "Scene/Panel/Button", for messages.
    std::string Path() const;

    // Destroys the node at the end of the frame.
    void Destroy();
    void DestroyChildren();

    // Adds a component and builds its layout. It wakes once the tree being built is complete.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        BeginComponent();
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), sizeof(T)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _Components; }
    // The components that draw, in drawing order.
    const std::vector<Graphic*>& Graphics() const { return _Graphics; }

    // The first component that is a T, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // Looks at this node first, then at each parent.
    template <class T>
    T* GetInParents() const {
        auto* found = Get<T>();
        return found || !_Parent ? found : _Parent->GetInParents<T>();
    }

    // Every T on this node and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        ForEachComponent(search, [&all](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.emplace_back(found);
        });
        return all;
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        const auto all = GetAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front().Get();
    }

    // Visits this node and those below it, depth first. The visitor must leave the tree as it is.
    void ForEachNode(Search search, const std::function<void(Node&)>& visit) const;
    void ForEachComponent(Search search, const std::function<void(Component&)>& visit) const;

private:
    friend class Lifecycle;

    static void BeginComponent();
    Component& Attach(std::unique_ptr<Component> component, std::size_t objectSize);
    std::unique_ptr<Node> Detach();

    Node* _Parent = nullptr;
    std::vector<std::unique_ptr<Node>> _Children;
    std::vector<std::unique_ptr<Component>> _Components;
    std::vector<Graphic*> _Graphics;
    bool _Active = true;
    bool _ActiveInHierarchy = true;
};

// A recipe for a piece of a scene: it fills the empty node that it is given.
using Template = std::function<void(Node&)>;

// Builds a template below `parent` and wakes it at once.
Node& Instantiate(Node& parent, const Template& recipe);
// Wakes everything that has been built since the last frame step, which otherwise happens at the next one.
void WakeNewComponents();

// Makes a new child of `parent` that carries a T, and wakes it at once.
template <class T, class... Args>
T& Instantiate(Node& parent, Args&&... args) {
    T* made = nullptr;
    Instantiate(parent, [&](Node& node) { made = &node.Add<T>(std::forward<Args>(args)...); });
    return *made;
}

} // namespace Engine
