// A kinetic scroll area. The content follows the finger, resists past its ends, springs back, and glides on after a
// release. The wheel and the arrow keys start short glides.
#pragma once

#include "ui/toolkit/touch/TouchElement.h"

#include <array>

namespace Vesk {

class UIScroller : public TouchElement {
public:
    float MinValue = 0;
    float MaxValue = 0;
    bool VerticalScrolling = true;
    // Resists past the ends instead of stopping at them.
    bool DragResistanceBehaviour = true;
    // The content hangs from the top of the viewport; otherwise it is centred in it.
    bool AnchoredTop = false;
    // Derives the range of a centred content from the room around the viewport.
    bool AdjustMinMax = false;
    float MouseWheelSpeed = 1000;
    // The viewport, and the content whose anchored position is the scroll position.
    Wired<Engine::Node> TargetContainerRectTransform;
    Wired<Engine::Node> TargetContainerToMove;
    Event<> OnDragStartCallbacks;
    // Once in a drag, when it picks up speed.
    Event<> OnDragHappeningCallbacks;

    Engine::Node& Content() const { return *TargetContainerToMove; }
    void RefreshMaxMinValues();
    void ResetPosition();
    void ResetMovement();

    void OnPointerDown(Vec2 position, PointerButton currentButton) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag(Vec2 position) override;
    void AddToReader() override;
    void RemoveFromReader() override;

protected:
    void Start() override { RefreshMaxMinValues(); }
    void Update() override;

private:
    enum class KineticMovementState { Off, Starting, StartingButMouseWheel, On };
    enum class ClampType { ActiveResistance, SlowBounceBack, ClampImmediately };

    struct Drag {
        float ContentStart = 0;
        float FingerStart = 0;
        bool HasBeenAnnounced = false;
    };

    float Along(Vec2 vector) const { return VerticalScrolling ? vector.Y : vector.X; }
    float& Position() const;
    float FingerAt(Vec2 screen) const;
    float MeanSpeed() const;
    bool MovementMinMaxClamp(ClampType type);
    std::function<float(float)> CreateKineticFunction() const;
    void KineticMovementHandler();
    void ReadWheelAndKeys();
    void StartShortGlide(float speed);

    std::optional<Drag> _Drag;
    bool _dragResistanceActive = false;
    std::array<float, 4> _SpeedSamples{};
    std::size_t _NextSample = 0;
    KineticMovementState _kineticMovement = KineticMovementState::Off;
    float _kineticInitialVelocity = 0;
    float _kineticCurrentVelocity = 0;
    float _kineticCumulativeDeltaTime = 0;
    std::function<float(float)> _kineticDampenerByTime;
};

} // namespace Vesk
