/*
 * Moves components through the queues in `state`. Build queues a new component and lets it build
 * its layout, WakeNew marks whole batches as built, and Refresh calls Awake, OnEnable and
 * OnDisable as the flags demand. StartNew then calls Start and enlists the component for the frame
 * steps, which Run walks after first starting whatever is new. Callbacks may add, switch or
 * destroy things at any point, so queues are taken out of `state` before they are walked, and
 * entries are tested for null.
 */
#include "engine/scene/Lifecycle.h"

#include <array>

#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr std::size_t StepCount = std::size_t(FrameStep::Count);

// A handle reported while a component was being constructed. AdoptWirings fills in the owner.
struct Wiring {
    const void* Handle;
    bool (*IsSet)(const void*);
    const std::type_info* PointerType;
    Ref<Component> Owner;
};

struct State {
    std::vector<Ref<Component>> ToWake;
    std::vector<Ref<Component>> ToStart;
    std::array<std::vector<Ref<Component>>, StepCount> Stepped;
    std::vector<Ref<Node>> ToDestroy;
    std::vector<Wiring> OfNewComponent;
    std::vector<Wiring> ToCheck;
    bool IsConstructing = false;
    int BuildDepth = 0;
} state;

// Goes up with each component built. Reset leaves it as it is.
long generation = 0;

// Keeps the Wired handles that are members of the component itself; others may not stay where they are.
void AdoptWirings(Component& component, std::size_t objectSize) {
    // A dynamic_cast to void gives the start of the complete object, which is what objectSize
    // measures. The Component part may begin further in.
    const auto* first = static_cast<const std::byte*>(dynamic_cast<const void*>(&component));
    for (Wiring& wiring : state.OfNewComponent) {
        // std::less orders pointers into unrelated objects, for which a plain < promises nothing.
        // The range is half open: 200 bytes from 1000 take in 1000 to 1199.
        if (std::less<const void*>()(wiring.Handle, first)) continue;
        if (!std::less<const void*>()(wiring.Handle, first + objectSize)) continue;
        wiring.Owner = component;
        state.ToCheck.push_back(std::move(wiring));
    }
    state.IsConstructing = false;
}

void CheckWirings() {
    const Component* owner = nullptr;
    int ordinal = 0;
    for (const Wiring& wiring : std::exchange(state.ToCheck, {})) {
        if (!wiring.Owner) continue;
        // Counts from 1 for each owner. This relies on AdoptWirings having appended all handles of
        // one component together.
        ordinal = wiring.Owner == owner ? ordinal + 1 : 1;
        owner = wiring.Owner;
        if (wiring.IsSet(wiring.Handle)) continue;
        Log::Error("The layout of {} at {} leaves its wired reference number {}, a {}, empty", TypeName(typeid(*owner)),
                   owner->Node().Path(), ordinal, TypeName(*wiring.PointerType));
    }
}

} // namespace

void Detail::ExpectWiring(const void* handle, bool (*isSet)(const void*), const std::type_info& pointerType) {
    if (state.IsConstructing) state.OfNewComponent.push_back({handle, isSet, &pointerType});
}

struct Lifecycle::StepInfo {
    void (Component::*Callback)();
    bool Component::* IsWanted;
    const char* Name;
};

const Lifecycle::StepInfo& Lifecycle::Describe(FrameStep step) {
    // The rows must keep the order of FrameStep, whose values index them.
    static constexpr std::array<StepInfo, StepCount> Steps{{
        {&Component::FixedUpdate, &Component::_WantsFixedUpdate, "FixedUpdate"},
        {&Component::Update, &Component::_WantsUpdate, "Update"},
        {&Component::Animate, &Component::_WantsAnimate, "Animate"},
        {&Component::LateUpdate, &Component::_WantsLateUpdate, "LateUpdate"},
        {&Component::Arrange, &Component::_WantsArrange, "Arrange"},
    }};
    return Steps[std::size_t(step)];
}

Lifecycle::Building::Building() { ++state.BuildDepth; }
Lifecycle::Building::~Building() { --state.BuildDepth; }

void Lifecycle::Call(Component& component, void (Component::*callback)(), const char* name) {
    // An exception ends here in the log, so the remaining components still get their callbacks.
    try {
        (component.*callback)();
    } catch (...) {
        Log::CurrentException(fmt::format("{}::{} at {}", TypeName(typeid(component)), name, component.Node().Path()));
    }
}

void Lifecycle::BeginComponent() {
    // AdoptWirings does not empty this list, so handles from the last construction would otherwise
    // be tested again.
    state.OfNewComponent.clear();
    state.IsConstructing = true;
}

void Lifecycle::Build(Component& component, std::size_t objectSize) {
    ++generation;
    AdoptWirings(component, objectSize);
    // Queued before BuildLayout, so a component comes ahead of those that it adds there.
    state.ToWake.emplace_back(component);
    // Holds back any WakeNew called from within BuildLayout, so nothing wakes in a half-built
    // tree.
    const Building building;
    Call(component, &Component::BuildLayout, "BuildLayout");
}

void Lifecycle::WakeNew() {
    while (state.BuildDepth == 0 && !state.ToWake.empty()) {
        CheckWirings();
        const auto batch = std::exchange(state.ToWake, {});
        // The whole batch is marked before the first Awake. Refresh ignores unbuilt components, so
        // an Awake that switches a later one on or off would otherwise have no effect on it yet.
        for (Component* component : batch) {
            if (component) component->_Built = true;
        }
        for (Component* component : batch) {
            if (component) Refresh(*component);
        }
    }
}

void Lifecycle::StartNew() {
    // A Start may build more components, so waking and starting alternate until nothing is left.
    for (WakeNew(); !state.ToStart.empty(); WakeNew()) {
        auto batch = std::exchange(state.ToStart, {});
        // With A set to start last, the batch A, B, C becomes B, C, A; the order within each group
        // is kept.
        std::ranges::stable_partition(batch, [](const Component* c) { return !c || !c->_StartsLast; });
        for (Component* component : batch) {
            // One that was switched off meanwhile comes back here when it is next enabled.
            if (!component || !component->_Running || component->_Started) continue;
            // Set before the call: a component switched off and on within its own Start is then
            // enlisted by Refresh and not queued for a second Start.
            component->_Started = true;
            Enlist(*component);
            Call(*component, &Component::Start, "Start");
        }
    }
}

void Lifecycle::Enlist(Component& component) {
    for (std::size_t step = 0; step < StepCount; ++step) {
        const unsigned bit = 1u << step;
        // The bit keeps a component from being listed twice for one step. LateUpdate is 3, so its
        // bit is 8.
        if (component._ListedSteps & bit || !(component.*Describe(FrameStep(step)).IsWanted)) continue;
        component._ListedSteps |= bit;
        state.Stepped[step].emplace_back(component);
    }
}

void Lifecycle::Run(FrameStep step) {
    StartNew();
    const StepInfo& info = Describe(step);
    auto& list = state.Stepped[std::size_t(step)];
    const auto stays = [&info](const Component* c) { return c && c->_Running && c->*info.IsWanted; };

    bool anyLeft = false;
    // By index, since a callback may enlist others. Those join the end of the list and are reached
    // in this same pass.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (stays(component)) {
            Call(*component, info.Callback, info.Name);
        } else {
            anyLeft = true;
        }
    }
    if (!anyLeft) return;
    // Entries go only after the walk, so that indexes hold. One that drops out during its own
    // callback is found at the next pass.
    std::erase_if(list, [&](Component* component) {
        if (stays(component)) return false;
        // Without this, Enlist would take the component for listed and not add it when it is
        // enabled again.
        if (component) component->_ListedSteps &= ~(1u << unsigned(step));
        return true;
    });
}

void Lifecycle::Refresh(Component& component) {
    if (!component._Built) return;
    const Node& node = component.Node();
    // The node is tested first, so _Awake stays false until the node is active. A disabled
    // component is still awoken.
    if (node.IsActiveInHierarchy() && !std::exchange(component._Awake, true)) {
        Call(component, &Component::Awake, "Awake");
    }

    // Worked out after Awake, which may have changed either flag.
    const bool runs = node.IsActiveInHierarchy() && component._Enabled;
    if (!node.IsActiveInHierarchy()) component.StopAllRoutines();
    // Stored before the callbacks, so a nested Refresh with unchanged flags returns here.
    if (std::exchange(component._Running, runs) == runs) return;
    if (!runs) return Call(component, &Component::OnDisable, "OnDisable");

    if (component._Started) {
        Enlist(component);
    } else {
        state.ToStart.emplace_back(component);
    }
    Call(component, &Component::OnEnable, "OnEnable");
}

void Lifecycle::Propagate(Node& node, bool parentIsActive, std::vector<Ref<Component>>& changed) {
    const bool active = parentIsActive && node._Active;
    // What lies below depends on this value alone, so an unchanged node ends the descent.
    if (std::exchange(node._ActiveInHierarchy, active) == active) return;
    for (const auto& component : node._Components) changed.emplace_back(component.get());
    for (const auto& child : node._Children) Propagate(*child, active, changed);
}

void Lifecycle::Refresh(Node& node) {
    // Changes are collected first and the callbacks run afterwards, when they can no longer
    // disturb the walk through the tree.
    std::vector<Ref<Component>> changed;
    Propagate(node, !node._Parent || node._Parent->_ActiveInHierarchy, changed);
    for (Component* component : changed) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::DestroyLater(Node& node) { state.ToDestroy.emplace_back(node); }

void Lifecycle::DestroyPending() {
    // An OnDestroy may ask for more nodes to be destroyed; these go in the next round.
    while (!state.ToDestroy.empty()) {
        for (Node* node : std::exchange(state.ToDestroy, {})) {
            if (node) DestroyNow(*node);
        }
    }
}

// The whole tree says its goodbyes before any of it goes, so that they can still reach each other.
void Lifecycle::DestroyNow(Node& node) {
    // Brings OnDisable to running components before any OnDestroy.
    node.SetActive(false);
    for (Component* component : node.GetAllInChildren<Component>(Search::IncludeInactive)) {
        if (component->_Awake) Call(*component, &Component::OnDestroy, "OnDestroy");
        component->StopAllRoutines();
    }
    node.ForEachNode(Search::IncludeInactive, [](Node& doomed) {
        doomed.EndLife();
        for (const auto& component : doomed._Components) component->EndLife();
    });
    // The pointer that Detach returns is dropped at once, which frees the node and all below it. A
    // root has no parent to be taken from and stays with its owner.
    if (node._Parent) node.Detach();
}

long Lifecycle::Generation() { return generation; }

void Lifecycle::Reset() { state = {}; }

} // namespace Engine
