// Points, rectangles, transforms and the handful of numeric helpers that the whole game shares.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// The nearest whole number, halves going to the even neighbour. Saturates, and turns NaN into 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// Whole-number arithmetic that stops at the ends of the range instead of wrapping. Its results can be negated safely.
constexpr int Saturate(long long value) {
    constexpr long long limit = std::numeric_limits<int>::max();
    return int(std::clamp(value, -limit, limit));
}
constexpr int SaturatingAdd(int a, int b) { return Saturate(static_cast<long long>(a) + b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(static_cast<long long>(a) * b); }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// Eases in and out between two values.
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
bool Approximately(float a, float b);

struct Vec2 {
    float X = 0;
    float Y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float SquaredLength() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vec2 Normalized() const;
    // Counter-clockwise from the x axis, in degrees.
    float Angle() const { return std::atan2(Y, X) / DegreesToRadians; }
    static Vec2 FromAngle(float degrees);
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);

// Critically damped smoothing. `velocity` carries the motion from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

struct Insets {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    constexpr Vec2 Total() const { return {Left + Right, Bottom + Top}; }
    constexpr bool operator==(const Insets&) const = default;
};

struct Rect {
    Vec2 Min;
    Vec2 Max;

    constexpr Vec2 Size() const { return Max - Min; }
    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    // The point at a fraction of the way across: (0, 0) is the bottom left corner, (1, 1) the top right.
    constexpr Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    constexpr Vec2 Center() const { return At({0.5f, 0.5f}); }
    constexpr bool Contains(Vec2 p) const { return p.X >= Min.X && p.X <= Max.X && p.Y >= Min.Y && p.Y <= Max.Y; }
    constexpr bool Overlaps(const Rect& r) const {
        return Min.X < r.Max.X && r.Min.X < Max.X && Min.Y < r.Max.Y && r.Min.Y < Max.Y;
    }
    constexpr Rect Shrunk(Insets by) const { return {Min + Vec2{by.Left, by.Bottom}, Max - Vec2{by.Right, by.Top}}; }
    constexpr bool operator==(const Rect&) const = default;
};

// Points of a rectangle, for anchors, pivots and alignment.
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

// An affine map of the plane.
struct Transform {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin;

    static Transform From(Vec2 position, float degrees, Vec2 scale);
    constexpr Vec2 ApplyToVector(Vec2 v) const { return AxisX * v.X + AxisY * v.Y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + Origin; }
    // `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.AxisX), ApplyToVector(inner.AxisY), Apply(inner.Origin)};
    }
    // A map that flattens the plane has no inverse; its result sends everything far away.
    Transform Inverse() const;
    // The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
};

} // namespace Engine
