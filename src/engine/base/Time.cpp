/*
 * Holds one clock, which Advance moves by a frame and the other functions read or scale.
 */
#include "engine/base/Time.h"

namespace Engine::Time {
namespace {

struct Clock {
    // A double, because small steps added to a large float would be rounded away.
    double Now = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    long Frame = 0;
} clock;

} // namespace

float Delta() { return clock.Delta; }
float UnscaledDelta() { return clock.UnscaledDelta; }
float Now() { return float(clock.Now); }
double PreciseNow() { return clock.Now; }
long FrameCount() { return clock.Frame; }
float Scale() { return clock.Scale; }
void SetScale(float scale) { clock.Scale = scale; }

void Advance(float unscaledDelta) {
    clock.UnscaledDelta = unscaledDelta;
    // At scale 0.5 a frame of 0.02 adds 0.01 to Now; at scale 0 Now stands still while Frame still
    // counts.
    clock.Delta = unscaledDelta * clock.Scale;
    clock.Now += clock.Delta;
    ++clock.Frame;
}

void Reset() { clock = {}; }

} // namespace Engine::Time
