// The components that bring the theme's pieces to life. They run on real time, whatever the game's speed.
#pragma once

#include "ui/toolkit/Panels.h"

namespace Vesk {

class Control;
class NativeTouchToggle;
class UIScroller;

// Swells the face of the control on its node under the pointer, sinks it when pressed, and greys it when unusable.
class ControlFeedback : public Component {
public:
    // Fades in while the control is hovered.
    Ref<Engine::Node> Highlight;
    // The part that moves, where that is not the whole face.
    Ref<Engine::Node> Moving;

protected:
    void BuildLayout() override;
    void Update() override;

private:
    void ShowUsable(bool isUsable);

    Wired<Control> _Control;
    bool _LooksUsable = true;
};

// Fades its node in while a toggle is in the given state.
class ToggleMark : public Component {
public:
    ToggleMark(Ref<NativeTouchToggle> toggle, bool shownWhen) : _Toggle(toggle), _ShownWhen(shownWhen) {}

protected:
    void Start() override { Node().Alpha = WantedAlpha(); }
    void Update() override;

private:
    float WantedAlpha() const;

    Ref<NativeTouchToggle> _Toggle;
    bool _ShownWhen;
};

// Fades its node in, growing from `startScale`, whenever it is shown or activated.
class Entrance : public Component, public IHideableElement {
public:
    explicit Entrance(float startScale) : _StartScale(startScale) {}

    void OnShown() override { Pose(0); }

protected:
    void OnEnable() override { Pose(0); }
    void Update() override;

private:
    void Pose(float progress);

    float _StartScale;
    float _Progress = 0;
};

// Shows where a list is scrolled to, and keeps the list's range up with its content.
class ScrollThumb : public Component {
public:
    explicit ScrollThumb(Ref<UIScroller> scroller) : _Scroller(scroller) {}

protected:
    void LateUpdate() override;

private:
    Ref<UIScroller> _Scroller;
};

// Spreads the particles on its node over the node's rectangle.
class FillsWithParticles : public Component {
protected:
    void OnEnable() override;
};

} // namespace Vesk
