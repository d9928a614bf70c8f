/*
 * Steers particle systems, each frame or on a call. The attractor keeps a flight for each
 * particle, an offset and a growing speed, and moves the particles itself while the system plays.
 * The reversal simulates its systems at ever earlier moments. The other components start or stop
 * systems, the victory banner with a sound beside each start.
 */
#include "ui/toolkit/effects/ParticleEffects.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/CosmeticRandom.h"
#include "engine/ui/ParticleSystem.h"

namespace Vesk {

namespace {

// The square root spreads the points evenly over the disc, where a plain random radius would crowd
// the centre. A value of 0.25 gives half the radius, which encloses a quarter of the area.
Vec2 ScatteredWithin(float radius) {
    const Vec2 direction = Vec2::FromAngle(CosmeticRandom::Range(0.0f, 360.0f));
    return direction * (radius * std::sqrt(CosmeticRandom::Value()));
}

void SetOff(ParticleSystem& particles, AudioSource& sound) {
    particles.Restart();
    sound.Volume = AudioManager::Instance()->CurrentSoundVolume;
    sound.Play();
}

} // namespace

void ParticleAttractor::BuildLayout() { _Particles = Node().Get<ParticleSystem>(); }

void ParticleAttractor::Reset() {
    _Flights.clear();
    _RefTime = Time::Now();
}

void ParticleAttractor::Update() {
    if (!Target || !_Particles->IsPlaying()) return;
    auto& particles = _Particles->Particles();
    // A change in the particle count deals out new offsets and puts the speeds back to
    // StartingSpeed.
    if (particles.size() != _Flights.size()) {
        _Flights.resize(particles.size());
        for (Flight& flight : _Flights) flight = {ScatteredWithin(SphereSize), StartingSpeed};
    }

    // With trails the target's position is used as it is; otherwise it is converted to the node's
    // space.
    const Vec2 target = _Particles->Style.LeavesTrail ? Target->Position() : Node().ToLocal(Target->Position());
    const float gain = MinAccel.Evaluate(Time::Now() - _RefTime) * Time::Delta();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Flight& flight = _Flights[i];
        flight.Speed += gain;
        particles[i].Position =
            MoveTowards(particles[i].Position, target + flight.Offset, flight.Speed * Time::Delta());
    }
}

void ParticleReversal::OnEnable() {
    _ParticleSystems = Node().GetAllInChildren<ParticleSystem>();
    _Moment = _StartTime;
    for (const auto& system : _ParticleSystems) system->Simulate(_Moment);
}

void ParticleReversal::Update() {
    if (_Moment < 0) return;
    _Moment -= Time::Delta() * _SimulationSpeedScale;
    for (const auto& system : _ParticleSystems) {
        // The first moment below 0 clears the systems; from then on Update returns early.
        if (_Moment < 0) {
            system->StopAndClear();
        } else {
            system->Simulate(_Moment);
        }
    }
}

void HiddenPlayParticleSystem::OnShown() {
    for (const auto& system : Node().GetAllInChildren<ParticleSystem>()) system->Play();
}

void UIVictoryAnimation::StartFireParticles() { SetOff(*FireParticles, *FireAudio); }
void UIVictoryAnimation::StartSparkParticles() { SetOff(*SparkParticles, *SparkAudio); }

void UIVictoryAnimation::OnDisable() {
    if (FireParticles) FireParticles->Stop();
    if (SparkParticles) SparkParticles->Stop();
}

} // namespace Vesk
