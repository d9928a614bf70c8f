// The game clock.
#pragma once

namespace Engine::Time {

inline constexpr float FixedDelta = 0.02f;

// Scaled seconds since the last frame.
float Delta();
float UnscaledDelta();
// Scaled seconds since the start.
float Now();
double PreciseNow();
long FrameCount();

float Scale();
void SetScale(float scale);

// The world calls these.
void Advance(float unscaledDelta);
void Reset();

} // namespace Engine::Time
