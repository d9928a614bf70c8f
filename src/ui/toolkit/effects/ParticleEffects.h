// Components that steer particle systems.
#pragma once

#include "engine/animation/Clip.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

// Draws the particles of the system on its node to a target, ever faster. Distances are canvas units.
class ParticleAttractor : public Component {
public:
    Ref<Engine::Node> Target;
    // Acceleration, over the seconds since Reset.
    Curve MinAccel{{0, 600}, {1, 4000}};
    // How widely the particles gather around the target.
    float SphereSize = 25;
    float StartingSpeed = 500;

    ParticleSystem& Particles() const { return *_Particles; }
    void Reset();

protected:
    void BuildLayout() override;
    void Update() override;

private:
    struct Flight {
        Vec2 Offset;
        float Speed = 0;
    };

    Wired<ParticleSystem> _Particles;
    std::vector<Flight> _Flights;
    float _RefTime = 0;
};

// Plays the systems on and below its node backwards, from `startTime` seconds in.
class ParticleReversal : public Component {
public:
    explicit ParticleReversal(float startTime = 2, float simulationSpeedScale = 1)
        : _StartTime(startTime), _SimulationSpeedScale(simulationSpeedScale) {}

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _StartTime;
    float _SimulationSpeedScale;
    float _Moment = 0;
    std::vector<Ref<ParticleSystem>> _ParticleSystems;
};

// Parking a panel stops its particles. This plays those on and below its node again when the panel is shown.
class HiddenPlayParticleSystem : public Component, public IHideableElement {
public:
    void OnShown() override;
};

// The fire and the sparks of the victory banner, which its clip sets off.
class UIVictoryAnimation : public Component {
public:
    Wired<ParticleSystem> FireParticles;
    Wired<AudioSource> FireAudio;
    Wired<ParticleSystem> SparkParticles;
    Wired<AudioSource> SparkAudio;

    void StartFireParticles();
    void StartSparkParticles();

protected:
    void OnDisable() override;
};

} // namespace Vesk
