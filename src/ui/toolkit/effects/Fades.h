// Components that change how opaque their node is.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

// Fades its node in after a delay. A node that is a text comes in more slowly at first.
class UIFadeInOnAwake : public Component {
public:
    explicit UIFadeInOnAwake(float delay = 0, float duration = 0.3f, bool fadeOnAwake = true)
        : _Delay(delay), _FadeInDuration(duration), _FadeOnAwake(fadeOnAwake) {}

    void StartFade();

protected:
    void Awake() override;

private:
    Routine Fade();
    void SetAlpha(float alpha);

    float _Delay;
    float _FadeInDuration;
    bool _FadeOnAwake;
    RoutineHandle _Fade;
};

// Holds, fades its node up if asked to, fades it down, and deactivates it.
class AutoFade : public Component {
public:
    explicit AutoFade(float fadeSpeed = 0.25f, float startupDuration = 0.25f, bool fadeUp = false)
        : _FadeSpeed(fadeSpeed), _StartupDuration(startupDuration), _FadeUp(fadeUp) {}

    void StartFade();

protected:
    void Update() override;
    void OnDisable() override { Node().Alpha = 0; }

private:
    float _FadeSpeed;
    float _StartupDuration;
    bool _FadeUp;
    float _StartupTimer = 0;
};

// Makes the image on its node pulse or, given a flicker duration, flash and fade at random intervals.
class FadeInAndOut : public Component {
public:
    struct Settings {
        float Frequency = 1;
        float FrequencyRandomizer = 0;
        float DimAmplitude = 1;
        float FlickerDuration = 0;
    };

    explicit FadeInAndOut(Settings settings) : _Settings(settings) {}

protected:
    void BuildLayout() override;
    void Start() override;
    void Update() override;

private:
    Wired<Image> _Image;
    Settings _Settings;
    float _CurrentFrequency = 1;
    float _FlickerTimer = 0;
    float _FlickerAlpha = 0;
};

} // namespace Vesk
