/*
 * Runs particle effects without a step of their own in each frame. Starting or stopping only sets
 * times on the clock, and whoever needs the particles, such as drawing, first brings them up to
 * the present in short steps. Those steps release bursts, move and remove particles, and add the
 * steady flow. A system shown at a chosen moment is held there, and the real clock does not touch
 * it until it is cleared or begun again.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/base/Reset.h"
#include "engine/base/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpritePictures.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr double LongestStep = 1.0 / 30;
constexpr double Never = std::numeric_limits<double>::infinity();

// Seeds come from here and not from the shared stream, so that no effect can change the course of a fight.
int starts = 0;
const ResetWithWorld resetStarts([] { starts = 0; });

// The product wraps around and sends neighbouring counts far apart. Shifting it right by one keeps
// the seed from being negative.
int FreshSeed() { return int(unsigned(++starts) * 2654435761u >> 1); }

Picture MakeSoftDot() {
    constexpr int Side = 64;
    Bitmap dot(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Doubled, the distance is 0 in the middle and 1 halfway along each side, where the
            // dot has faded out.
            const float distance = Distance(Vec2{float(x), float(y)} / (Side - 1), Center) * 2;
            dot.At(x, y) = ToPixel(Channels(SmoothStep(255, 0, distance)));
        }
    }
    return Picture(dot);
}

Color ColorAt(const std::vector<Color>& colors, float fraction) {
    if (colors.empty()) return Color::White();
    const std::size_t last = colors.size() - 1;
    // With three colours, a fraction of 0.75 gives position 1.5, halfway between the second and
    // the third. At 1 the index is already the last, so the next one is capped below.
    const float position = Clamp01(fraction) * float(last);
    const auto index = std::size_t(position);
    return Lerp(colors[index], colors[std::min(index + 1, last)], position - float(index));
}

void ForEachSystem(const Node& node, const std::function<void(ParticleSystem&)>& visit) {
    for (Graphic* graphic : node.Graphics()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(graphic)) visit(*system);
    }
    for (const auto& child : node.Children()) {
        // An inactive child hides everything below it from the visit.
        if (child->IsActive()) ForEachSystem(*child, visit);
    }
}

} // namespace

void ParticleSystem::OnEnable() {
    // Begins this system alone, while Play also reaches those below it.
    if (Style.PlaysOnEnable && !IsPlaying()) Begin();
}

void ParticleSystem::Play() {
    ForEachSystem(Node(), [](ParticleSystem& system) {
        // A system that is still emitting carries on undisturbed, which is why Restart clears them
        // all first.
        if (!system.IsEmitting()) system.Begin();
    });
}

void ParticleSystem::Restart() {
    StopAndClear();
    Play();
}

void ParticleSystem::Stop() { ForEachSystem(Node(), &ParticleSystem::EndEmitting); }

void ParticleSystem::StopAndClear() { ForEachSystem(Node(), &ParticleSystem::Clear); }

void ParticleSystem::Emit(int count) {
    // Has to come first, or the new particles would be moved through time that passed before they
    // were born.
    CatchUp();
    Spawn(count);
    // Without this a system that had ended would count as over, and the next catching up would
    // throw the new particles away.
    _AliveUntil = std::max(_AliveUntil, _Simulated + Style.Lifetime.Max);
}

bool ParticleSystem::IsEmitting() const { return !_Held && Time::PreciseNow() < _EmitsUntil; }

bool ParticleSystem::IsPlaying() const { return !_Held && Time::PreciseNow() < _AliveUntil; }

std::vector<Particle>& ParticleSystem::Particles() {
    CatchUp();
    return _Particles;
}

void ParticleSystem::Simulate(float seconds) {
    // The seed is kept, so that later calls draw from the same random stream.
    if (!_Seed) _Seed = FreshSeed();
    Clear();
    Schedule(0);
    RunTo(std::max(0.0f, seconds));
    // Set last, as Clear releases the hold. The times now count from 0 and mean nothing on the
    // real clock.
    _Held = true;
}

void ParticleSystem::Begin() {
    if (_Held) Clear();
    // Particles left from an earlier run live on. They must reach the present before Schedule
    // moves the simulated time.
    CatchUp();
    const bool prewarms = Style.Loops && Style.Prewarm && _Particles.empty();
    // Prewarming starts a full lifetime in the past, so the first catching up fills the effect. It
    // is left out when particles remain, as they would age through that time again.
    Schedule(Time::PreciseNow() - (prewarms ? Style.Lifetime.Max : 0));
}

void ParticleSystem::Schedule(double start) {
    _Random = SeededRandom(_Seed ? *_Seed : FreshSeed());
    _Simulated = _NextBurst = start;
    // Without a steady rate, emission ends the moment it starts. The first burst falls on that
    // same moment and still counts as due.
    _EmitsUntil = Style.Loops ? Never : start + (Style.Rate > 0 ? Style.Duration : 0);
    _AliveUntil = _EmitsUntil + Style.Lifetime.Max;
    _Owed = 0;
}

void ParticleSystem::EndEmitting() {
    if (_Held) return Clear();
    // Taking the earlier time keeps a system that has already ended from being prolonged. Living
    // particles fade out in their own time.
    _EmitsUntil = std::min(_EmitsUntil, Time::PreciseNow());
    _AliveUntil = std::min(_AliveUntil, Time::PreciseNow() + Style.Lifetime.Max);
}

void ParticleSystem::Clear() {
    _Particles.clear();
    // Both ends lie before any moment, so the system counts as neither emitting nor playing.
    _EmitsUntil = _AliveUntil = -Never;
    _Held = false;
}

void ParticleSystem::CatchUp() {
    if (!_Held) RunTo(Time::PreciseNow());
}

void ParticleSystem::RunTo(double time) {
    // Whatever was born more than a lifetime ago is gone, and need not be worked out.
    const double oldest = time >= _AliveUntil ? time : time - Style.Lifetime.Max - LongestStep;
    // After a long pause this jumps ahead. With a lifetime of 2 seconds and 60 missed, only a
    // little more than the last 2 are worked through, and a system that is over skips them all.
    if (_Simulated < oldest) {
        _Particles.clear();
        _Simulated = oldest;
        while (IsBurstDue() && _NextBurst < oldest) AwaitNextBurst();
    }
    // Runs once even when no time has passed, so that a burst due right now appears at once.
    do {
        Step(std::min(time, _Simulated + LongestStep));
    } while (_Simulated < time);
}

bool ParticleSystem::IsBurstDue() const { return Style.Burst > 0 && _NextBurst <= std::min(_Simulated, _EmitsUntil); }

void ParticleSystem::AwaitNextBurst() {
    // A loop waits at least one step, as a duration of 0 would keep the burst due forever. Without
    // a loop, adding infinity means that there is no second burst.
    _NextBurst += Style.Loops ? std::max<double>(Style.Duration, LongestStep) : Never;
}

void ParticleSystem::Step(double until) {
    // While Emits is off, bursts pass with nothing spawned, so they do not pile up for later.
    for (; IsBurstDue(); AwaitNextBurst()) Spawn(Emits ? Style.Burst : 0);

    const auto seconds = float(until - _Simulated);
    for (Particle& particle : _Particles) Move(particle, seconds);
    // Comes before the flow is spawned, so that the dead make room under MaxParticles.
    std::erase_if(_Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    // Carries fractions over: a rate of 45 owes 1.5 in a step of 1/30, so one particle is born now
    // and two in the next step. Time after the end of emission adds nothing.
    if (Emits) _Owed += Style.Rate * float(std::max(0.0, std::min(until, _EmitsUntil) - _Simulated));
    const int due = int(_Owed);
    _Owed -= float(due);
    Spawn(due);
    _Simulated = until;
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    // Dividing slows a particle without ever turning it round, however long the step, as long as
    // the drag is not negative.
    particle.Velocity = particle.Velocity / (1 + Style.Drag * seconds) + Style.Gravity * seconds;
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
    particle.Age += seconds;
}

float ParticleSystem::Pick(Between range) { return Lerp(range.Min, range.Max, float(_Random.NextDouble())); }

Vec2 ParticleSystem::PickPlace() {
    if (Style.Shape == EmitShape::Box) return Style.Area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    // The root spreads places evenly over the area: a quarter of them fall within half the radius,
    // as it covers a quarter of the disc.
    const float reach = Style.Shape == EmitShape::Ring ? 1 : std::sqrt(Pick({0, 1}));
    return Style.Area * Vec2::FromAngle(Pick({0, 360})) * (reach / 2);
}

void ParticleSystem::Spawn(int count) {
    // Whatever goes beyond the limit is dropped and not made up for later.
    count = std::min(count, Style.MaxParticles - int(_Particles.size()));
    if (count <= 0) return;
    // With a trail, particles are born in world space and stay behind when the node moves.
    // Otherwise they live in the node's space and move with it.
    const Transform space = Style.LeavesTrail ? Node().WorldTransform() : Transform{};
    for (int i = 0; i < count; ++i) {
        // The number and order of the picks decide what a seed looks like, so changing them
        // changes every seeded effect.
        const Vec2 heading = Vec2::FromAngle(Style.Direction + Style.Spread * Pick({-0.5f, 0.5f}));
        _Particles.push_back({.Position = space.Apply(PickPlace()),
                              .Velocity = space.ApplyToVector(heading * Pick(Style.Speed)),
                              .Size = Pick(Style.Size) * space.AxisX.Length(),
                              .Rotation = Pick(Style.Rotation),
                              .Spin = Pick(Style.Spin),
                              .Lifetime = Pick(Style.Lifetime)});
    }
}

void ParticleSystem::Draw(DrawList& list, const DrawContext& context) {
    if (Particles().empty()) return;
    // Must match the space in which Spawn placed the particles. Those with a trail already carry
    // the node's transform.
    const Transform toPixels = list.ToPixels(Style.LeavesTrail ? Transform{} : context.ToWorld);
    const Vec2 size = Style.Sprite ? Style.Sprite.Size() : Vec2{1, 1};
    const float largest = Style.Size.Max * std::max(1.0f, Style.EndScale) * toPixels.AxisX.Length();
    // Made at the first draw and shared by all systems.
    static Picture softDot = MakeSoftDot();
    Picture* picture = Style.Sprite ? SpritePictures::Find(Style.Sprite, largest / size.X) : &softDot;
    if (!picture) return;

    // One unit wide and centred, so that scaling by a particle's width is enough. A sprite of 100
    // by 50 runs from -0.5, -0.25 to 0.5, 0.25.
    const Rect shape{size / size.X / -2, size / size.X / 2};
    const Engine::Color tint = Color.WithAlpha(Color.A * context.Alpha);
    for (const Particle& particle : _Particles) {
        const float life = particle.Age / particle.Lifetime;
        // A size of 10 with an end scale of 3 is 20 wide at half its life.
        const float width = particle.Size * Lerp(1, Style.EndScale, life);
        const float angle = particle.Rotation + (Style.FacesMotion ? particle.Velocity.Angle() : 0);
        const Transform place = toPixels * Transform::From(particle.Position, angle, {width, width});
        if (list.MayShow(place, shape))
            list.Add(*picture, place, shape, Ink(ColorAt(Style.Colors, life) * tint, Style.Additive));
    }
}

} // namespace Engine
