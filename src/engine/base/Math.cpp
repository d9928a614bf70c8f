/*
 * Holds the numeric helpers that are too long for the header: rounding that saturates, easing and
 * smoothing, and the building, inverting and bounding of transforms. The functions keep no state;
 * smoothing carries its velocity in the caller's variable.
 */
#include "engine/base/Math.h"

namespace Engine {
namespace {

int Saturate(float whole) {
    using Limits = std::numeric_limits<int>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(whole)) return 0;
    // As a float the largest int rounds up to 2147483648, which no longer fits, so equality must
    // be caught too.
    if (whole >= float(Limits::max())) return Limits::max();
    if (whole <= float(Limits::min())) return Limits::min();
    return int(whole);
}

} // namespace

int RoundToInt(float value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }
int CeilToInt(float value) { return Saturate(std::ceil(value)); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

bool Approximately(float a, float b) {
    constexpr float RelativeTolerance = 1e-6f;
    // The tolerance grows with the values: about 0.001 near 1000, while 0 matches nothing but 0.
    return std::abs(a - b) <= RelativeTolerance * std::max(std::abs(a), std::abs(b));
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    // A zero vector has no direction and stays zero; dividing would give NaN.
    return length > 0 ? *this / length : Vec2{};
}

Vec2 Vec2::FromAngle(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return Distance(current, target) <= maxStep ? target : current + (target - current).Normalized() * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Runs the planar version along the x axis, so both share one set of rules.
    Vec2 motion{velocity, 0};
    const Vec2 next = SmoothDamp({current, 0}, {target, 0}, motion, smoothTime, maxSpeed, deltaTime);
    velocity = motion.X;
    return next.X;
}

// The exact step of a critically damped spring. Far from the target it is pulled towards a nearer point on the way,
// which is what caps the speed.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    constexpr float ShortestSmoothTime = 1e-4f;
    constexpr float SquaredRestDistance = 1e-8f;
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(smoothTime, ShortestSmoothTime);

    const float frequency = 2 / smoothTime;
    // With a top speed of 10 and a smoothing time of 0.5, the pull comes from at most 5 units
    // away. An infinite speed leaves the target itself.
    const Vec2 pull = MoveTowards(current, target, maxSpeed * smoothTime);
    const Vec2 offset = current - pull;
    const Vec2 drift = (velocity + offset * frequency) * deltaTime;
    const float decay = std::exp(-frequency * deltaTime);
    const Vec2 next = pull + (offset + drift) * decay;

    // The sum of these products is negative when the step has passed the target: from 0 towards
    // 10, landing on 10.5 gives 10 * -0.5. It then stops on the target, as it does within 0.0001
    // of it.
    const Vec2 sides = (target - current) * (target - next);
    if (sides.X + sides.Y < 0 || (target - next).SquaredLength() < SquaredRestDistance) {
        velocity = {};
        return target;
    }
    // The derivative of the position formula above, so that the next call continues the same
    // motion whatever the step length.
    velocity = (velocity - drift * frequency) * decay;
    return next;
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.X, 0}, {0, scale.Y}, position};
    const Vec2 along = Vec2::FromAngle(degrees);
    // The second axis is the first turned a quarter counter-clockwise. At 90 degrees with scale
    // (2, 3) the axes are about (0, 2) and (-3, 0).
    return {along * scale.X, Vec2{-along.Y, along.X} * scale.Y, position};
}

Transform Transform::Inverse() const {
    constexpr float FarAway = 1e9f;
    const float determinant = AxisX.X * AxisY.Y - AxisY.X * AxisX.Y;
    if (determinant == 0) return {{}, {}, {FarAway, FarAway}};
    Transform inverse{Vec2{AxisY.Y, -AxisX.Y} / determinant, Vec2{-AxisY.X, AxisX.X} / determinant, {}};
    // Needs the inverted axes first. For scale 2 and origin (6, 0), the inverse has scale 0.5 and
    // origin (-3, 0).
    inverse.Origin = -inverse.ApplyToVector(Origin);
    return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2;
    // Absolute values find the farthest corner for any turn or flip. A 4 by 2 rectangle turned by
    // 90 degrees reaches 1 sideways and 2 upwards from its middle.
    const Vec2 reach{std::abs(AxisX.X * half.X) + std::abs(AxisY.X * half.Y),
                     std::abs(AxisX.Y * half.X) + std::abs(AxisY.Y * half.Y)};
    const Vec2 middle = Apply(rect.Center());
    return {middle - reach, middle + reach};
}

} // namespace Engine
