// Emits and draws particles in its node's space, around the pivot:
//
//     Make<ParticleSystem>(parent, ParticleStyle{.Sprite = Sprite("fx/spark"), .Burst = 20, .Speed = {200, 400}});
//
// Particles move only when they are drawn or read, so a system that nobody looks at costs next to nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/base/Random.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// One number, or two between which each particle draws its own.
struct Between {
    constexpr Between(float value = 0) : Min(value), Max(value) {}
    constexpr Between(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

enum class EmitShape { Box, Ellipse, Ring };

struct ParticleStyle {
    // Without one, a soft round dot.
    Engine::Sprite Sprite;
    // Particles a second, while emitting.
    float Rate = 0;
    // Particles at the start of each round.
    int Burst = 0;
    // Seconds that a round of emitting lasts.
    float Duration = 1;
    Between Lifetime = 1;
    Between Speed = 0;
    // Degrees counter-clockwise from the x axis, and the width of the fan around that.
    float Direction = 90;
    float Spread = 360;
    // An acceleration.
    Vec2 Gravity;
    // How quickly speed dies away, per second.
    float Drag = 0;
    // The width in units, and the factor that it has reached at the end of life.
    Between Size = 16;
    float EndScale = 1;
    // Degrees, and degrees a second.
    Between Rotation = 0;
    Between Spin = 0;
    // Turns the picture's x axis the way that the particle moves.
    bool FacesMotion = false;
    // Spaced evenly over a life, and multiplied by the system's own `Color`.
    std::vector<Color> Colors{Color::White(), Color::White().WithAlpha(0)};
    // The size of the region in which particles appear.
    Vec2 Area;
    EmitShape Shape = EmitShape::Box;
    bool Additive = false;
    bool Loops = false;
    // A looping system starts as if it had been running for a while.
    bool Prewarm = false;
    bool PlaysOnEnable = false;
    // Particles stay behind when the node moves; their positions are then in world space.
    bool LeavesTrail = false;
    int MaxParticles = 1000;
};

struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    float Size = 0;
    float Rotation = 0;
    float Spin = 0;
    float Age = 0;
    float Lifetime = 0;
};

class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleStyle style = {}) : Style(std::move(style)) {}

    ParticleStyle Style;
    // False holds back new particles while the system plays on.
    bool Emits = true;

    // Starts emitting, unless it already is. These four also act on the systems below this node.
    void Play();
    void Restart();
    // Ends the emitting; the live particles fade.
    void Stop();
    void StopAndClear();
    // Adds particles at once, whether playing or not.
    void Emit(int count);

    bool IsEmitting() const;
    // Emitting, or so lately that particles may be left.
    bool IsPlaying() const;
    // The live particles, to read or to change.
    std::vector<Particle>& Particles();

    // Shows the moment that far into the effect, the same each time, and holds it until the next Play or Stop.
    void Simulate(float seconds);

    void Draw(DrawList& list, const DrawContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Clear(); }

private:
    void Begin();
    void EndEmitting();
    void Clear();
    void CatchUp();
    void Schedule(double start);
    void RunTo(double time);
    void Step(double until);
    bool IsBurstDue() const;
    void AwaitNextBurst();
    void Move(Particle& particle, float seconds) const;
    void Spawn(int count);
    float Pick(Between range);
    Vec2 PickPlace();

    std::vector<Particle> _Particles;
    SeededRandom _Random;
    std::optional<int> _Seed;
    // Times on the game clock.
    double _Simulated = 0;
    double _EmitsUntil = 0;
    double _AliveUntil = 0;
    double _NextBurst = Infinity;
    float _Owed = 0;
    bool _Held = false;
};

} // namespace Engine
