// Components that keep their node gently moving.
#pragma once

#include "ui/toolkit/Panels.h"

namespace Vesk {

// Bobs up and down about where it starts, and can be shaken sideways.
class Hover : public Component {
public:
    // `randomizer` varies the amplitude and the frequency by up to that fraction.
    explicit Hover(float amplitude = 0.5f, float frequency = 1, float randomizer = 0)
        : _Amplitude(amplitude), _Frequency(frequency), _Randomizer(randomizer) {}

    // Begins afresh from where the node is now.
    void Start() override;
    // A negative amplitude shakes to the left first.
    void Shake(float duration, float amplitude, float speed);

protected:
    void Update() override;

private:
    float _Amplitude;
    float _Frequency;
    float _Randomizer;
    Vec2 _StartingPosition;
    float _Time = 0;
    float _TargetAmplitude = 0;
    float _TargetFrequency = 0;
    float _ShakeDuration = 1;
    float _ShakeAmplitude = 1;
    float _ShakeSpeed = 1;
    float _ShakingTimer = 0;
};

// Turns for ever, counter-clockwise.
class Spinner : public Component {
public:
    explicit Spinner(float degreesPerSecond) : _Speed(degreesPerSecond) {}

protected:
    void Update() override { Node().Rotation = std::fmod(Node().Rotation + _Speed * Time::Delta(), 360.0f); }

private:
    float _Speed;
};

// Swings about its pivot, by `amplitude` degrees.
class UILanternSwinger : public Component, public IHideableElement {
public:
    UILanternSwinger(float speed, float amplitude, Ref<ParticleSystem> particles = {})
        : _SwingSpeed(speed), _SwingAmplitude(amplitude), _Particles(particles) {}

    void OnShown() override;

protected:
    void Start() override;
    void Update() override;

private:
    float _SwingSpeed;
    float _SwingAmplitude;
    Ref<ParticleSystem> _Particles;
    float _RandomOffset = 0;
};

// Scrolls the tiled images on and below its node sideways, by `speed` widths a second.
class UIImageTextureOffsetter : public Component, public IHideableElement {
public:
    explicit UIImageTextureOffsetter(float speed = 1, bool randomizeOffset = false)
        : _OffsetSpeed(speed), _RandomizeOffset(randomizeOffset) {}

    void OnShown() override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetOffset(float offset);

    std::vector<Ref<Image>> _Images;
    float _OffsetSpeed;
    bool _RandomizeOffset;
};

// Stays on another node while it is shown.
class FollowOtherGO : public Component, public IHideableElement {
public:
    explicit FollowOtherGO(Ref<Engine::Node> other) : _OtherGO(other) {}

    void OnShown() override { _ShouldFollow = true; }
    void OnHidden() override { _ShouldFollow = false; }

protected:
    void Update() override;

private:
    Ref<Engine::Node> _OtherGO;
    bool _ShouldFollow = false;
};

} // namespace Vesk
