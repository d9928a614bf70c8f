// A piece of behaviour or look attached to a node.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/routines/Routine.h"

namespace Engine {

class Node;

class Component : public Object {
public:
    Engine::Node& Node() const { return *_Node; }

    bool IsEnabled() const { return _Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake, and on a node that is active in the hierarchy.
    bool IsRunning() const { return _Running; }

    // Shorthands for the node's active flag.
    void SetActive(bool active) const;
    bool IsActive() const;
    bool IsActiveInHierarchy() const;

    // Runs the routine's first step now. It ends with this component, or when its node is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Makes Start wait for that of every other component created with this one.
    void StartLast() { _StartsLast = true; }

protected:
    // Builds the nodes below this one and wires the references. Runs as the component is added.
    virtual void BuildLayout() {}
    // Once, when the whole tree is built and the node is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() { _WantsFixedUpdate = false; }
    virtual void Update() { _WantsUpdate = false; }
    // After updates, routines and clips; before layout.
    virtual void LateUpdate() { _WantsLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The engine's own components advance clips and arrange children in these two.
    virtual void Animate() { _WantsAnimate = false; }
    virtual void Arrange() { _WantsArrange = false; }

private:
    friend class Node;
    friend class Lifecycle;

    Engine::Node* _Node = nullptr;
    std::vector<RoutineHandle> _Routines;
    bool _Enabled = true;
    bool _Built = false;
    bool _Awake = false;
    bool _Running = false;
    bool _Started = false;
    bool _StartsLast = false;
    // A step that a component does not override takes itself off the frame's lists.
    bool _WantsFixedUpdate = true;
    bool _WantsUpdate = true;
    bool _WantsLateUpdate = true;
    bool _WantsAnimate = true;
    bool _WantsArrange = true;
    unsigned char _ListedSteps = 0;
};

} // namespace Engine
