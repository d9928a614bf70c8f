/*
 * Works out where nodes lie and edits the tree. World placement is not stored: each query derives
 * it from the anchors up to the root, so a changed field counts at once. Changes of activity or
 * parent end in Lifecycle::Refresh, new components go to Lifecycle::Build, and Destroy only queues
 * the node.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Anchoring.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

std::string ShortTypeName(const Component& component) {
    const std::string name = TypeName(typeid(component));
    // "Game::Shop" gives "Shop". Without a colon rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

struct Placement {
    Transform ToWorld;
    Vec2 Size;
};

// Handing each size down spares every node on the way from asking all its parents for theirs.
Placement PlacementOf(const Node& node) {
    if (!node.Parent()) return {node.LocalTransform(), node.SizeDelta};
    const Placement parent = PlacementOf(*node.Parent());
    const Vec2 position = Anchoring::PositionIn(Anchoring::RectOf(*node.Parent(), parent.Size), node);
    return {parent.ToWorld * Transform::From(position, node.Rotation, node.Scale),
            Anchoring::SizeIn(parent.Size, node)};
}

} // namespace

Node::~Node() = default;

Vec2 Node::Size() const {
    // Equal anchors span nothing of the parent, so its size need not be asked for.
    if (AnchorMin == AnchorMax || !_Parent) return SizeDelta;
    // In a parent 400 wide, anchors at 0.25 and 0.75 with a SizeDelta of -20 give a width of 180.
    return Anchoring::SizeIn(_Parent->Size(), *this);
}

Rect Node::LocalRect() const { return Anchoring::RectOf(*this, Size()); }

Vec2 Node::LocalPosition() const {
    if (!_Parent) return AnchoredPosition;
    return Anchoring::PositionIn(_Parent->LocalRect(), *this);
}

void Node::SetPosition(Vec2 world) { SetLocalPosition(_Parent ? _Parent->ToLocal(world) : world); }

Transform Node::WorldTransform() const { return PlacementOf(*this).ToWorld; }

bool Node::ContainsWorldPoint(Vec2 world) const {
    if (!LocalRect().Contains(ToLocal(world))) return false;
    // Starts at the parent because a mask clips what is below its node, not the node itself. Each
    // mask is tested in its own space, so rotation and scale are allowed for.
    for (const Node* above = _Parent; above; above = above->_Parent) {
        if (above->Masks && !above->LocalRect().Shrunk(above->MaskInsets).Contains(above->ToLocal(world))) return false;
    }
    return true;
}

bool Node::ContainsScreenPoint(Vec2 screen) const { return ContainsWorldPoint(Screen::ToWorld(screen)); }

void Node::SetActive(bool active) {
    if (std::exchange(_Active, active) != active) Lifecycle::Refresh(*this);
}

Node& Node::AddChild(std::string name) {
    Node& child = *_Children.emplace_back(std::make_unique<Node>(std::move(name)));
    child._Parent = this;
    // Copied directly; the new child has no components that would need a Refresh.
    child._ActiveInHierarchy = _ActiveInHierarchy;
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _Parent->_Children;
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership is taken out first, as erasing a filled slot would destroy the node.
    auto self = std::move(*place);
    siblings.erase(place);
    _Parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    // Read before Detach, because it depends on the old parent.
    const Vec2 world = Position();
    auto self = Detach();
    parent._Children.push_back(std::move(self));
    _Parent = &parent;
    if (keepWorldPosition) SetPosition(world);
    // The new parent may differ in activity, which can enable or disable components here.
    Lifecycle::Refresh(*this);
}

int Node::SiblingIndex() const {
    if (!_Parent) return 0;
    const auto& siblings = _Parent->_Children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = _Parent->_Children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, int(siblings.size()) - 1);
    // Only the siblings between the two places shift. Moving A to index 2 in A, B, C, D gives B,
    // C, A, D; moving D to 1 gives A, D, B, C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Node* Node::Find(std::string_view name, Search search) const {
    for (const auto& child : _Children) {
        // An inactive child hides its whole subtree from the search.
        if (search == Search::ActiveOnly && !child->_Active) continue;
        if (child->Name == name) return child.get();
        if (Node* found = child->Find(name, search)) return found;
    }
    return nullptr;
}

// The root's own name is left out, unless the path asked for is that of the root.
std::string Node::Path() const { return _Parent && _Parent->_Parent ? _Parent->Path() + "/" + Name : Name; }

void Node::Destroy() { Lifecycle::DestroyLater(*this); }

void Node::DestroyChildren() {
    // Destroy only queues, so the list does not change under this loop.
    for (const auto& child : _Children) child->Destroy();
}

void Node::BeginComponent() { Lifecycle::BeginComponent(); }

Component& Node::Attach(std::unique_ptr<Component> component, std::size_t objectSize) {
    Component& added = *_Components.emplace_back(std::move(component));
    // Has to precede Build, whose BuildLayout call may use the node.
    added._Node = this;
    if (Name.empty()) Name = ShortTypeName(added);
    if (auto* graphic = dynamic_cast<Graphic*>(&added)) _Graphics.push_back(graphic);
    Lifecycle::Build(added, objectSize);
    return added;
}

void Node::ForEachNode(Search search, const std::function<void(Node&)>& visit) const {
    // The starting node is visited even when it is inactive; the search mode applies to those
    // below.
    visit(const_cast<Node&>(*this));
    for (const auto& child : _Children) {
        if (search == Search::IncludeInactive || child->_Active) child->ForEachNode(search, visit);
    }
}

void Node::ForEachComponent(Search search, const std::function<void(Component&)>& visit) const {
    ForEachNode(search, [&visit](Node& node) {
        for (const auto& component : node._Components) visit(*component);
    });
}

Node& Instantiate(Node& parent, const Template& recipe) {
    Node& node = parent.AddChild();
    {
        // This scope must close before WakeNewComponents, which does nothing while a Building
        // exists. Inside another template the outer one still counts, so waking is left to it.
        const Lifecycle::Building building;
        recipe(node);
    }
    RebuildLayout(node);
    WakeNewComponents();
    return node;
}

void WakeNewComponents() { Lifecycle::WakeNew(); }

} // namespace Engine
