// Takes components through their life: built, awake, enabled, started, stepped, disabled, destroyed.
// The engine's own; game code sees only the callbacks of Component.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

enum class FrameStep { FixedUpdate, Update, Animate, LateUpdate, Arrange, Count };

class Lifecycle {
public:
    // While one exists, new components wait to be woken.
    struct Building {
        Building();
        Building(const Building&) = delete;
        ~Building();
    };

    static void BeginComponent();
    static void Build(Component& component, std::size_t objectSize);
    static void WakeNew();
    static void StartNew();
    static void Run(FrameStep step);

    // Brings a component, or a whole tree, in line with its enabled and active flags.
    static void Refresh(Component& component);
    static void Refresh(Node& node);

    static void DestroyLater(Node& node);
    static void DestroyPending();
    static void DestroyNow(Node& node);

    static long Generation();
    static void Reset();

private:
    struct StepInfo;

    static const StepInfo& Describe(FrameStep step);
    static void Call(Component& component, void (Component::*callback)(), const char* name);
    static void Enlist(Component& component);
    static void Propagate(Node& node, bool parentIsActive, std::vector<Ref<Component>>& changed);
};

} // namespace Engine
