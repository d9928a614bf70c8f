/*
 * Plays clips by evaluating keyed curves and passing the values to setter functions, and fires
 * events along the way. Play and Restart choose a clip and pose it at once; after that Animate
 * advances the time, samples the tracks and then fires the events now due. An event may stop or
 * restart the player from inside Animate, so the take counter is compared after each one.
 */
#include "engine/animation/Clip.h"

#include <stdexcept>

#include "engine/base/Time.h"

namespace Engine {
namespace {

// Frame times do not add up exactly; without this a clip could run a frame long.
constexpr float TimeTolerance = 1e-4f;

} // namespace

float Eased(Ease ease, float t) {
    constexpr float Spring = 1.7f;
    t = Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return SmoothStep(0, 1, t);
        // Starts at 0 and ends at 1 but passes above it: halfway, the result is about 1.09.
        case Ease::Overshoot: return 1 - left * left * ((Spring + 1) * left - Spring);
        // Holds the old value until t is 1, then jumps.
        case Ease::Step: return std::floor(t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    // Finds the first key later than the time, so keys must be in order of time. Of two keys at
    // the same time the later one wins, and the span divided by below is never zero.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return next->Value;
    const Key& last = *std::prev(next);
    if (next == Keys.end()) return last.Value;
    // With keys {0, 1} and {0.1, 1.3, Out}, time 0.05 is halfway, eases to 0.75 and gives 1.225.
    return std::lerp(last.Value, next->Value, Eased(next->Ease, InverseLerp(last.Time, next->Time, time)));
}

Clip& Clip::Drive(std::function<void(float)> apply, Curve curve) {
    _Tracks.push_back({std::move(apply), std::move(curve)});
    return *this;
}

Clip& Clip::X(Ref<Node> node, Curve curve) {
    return Drive([node](float x) { node->AnchoredPosition.X = x; }, std::move(curve));
}

Clip& Clip::Y(Ref<Node> node, Curve curve) {
    return Drive([node](float y) { node->AnchoredPosition.Y = y; }, std::move(curve));
}

Clip& Clip::Scale(Ref<Node> node, Curve curve) {
    return Drive([node](float scale) { node->SetScale(scale); }, std::move(curve));
}

Clip& Clip::ScaleX(Ref<Node> node, Curve curve) {
    return Drive([node](float scale) { node->Scale.X = scale; }, std::move(curve));
}

Clip& Clip::ScaleY(Ref<Node> node, Curve curve) {
    return Drive([node](float scale) { node->Scale.Y = scale; }, std::move(curve));
}

Clip& Clip::Rotation(Ref<Node> node, Curve curve) {
    return Drive([node](float degrees) { node->Rotation = degrees; }, std::move(curve));
}

Clip& Clip::Alpha(Ref<Node> node, Curve curve) {
    return Drive([node](float alpha) { node->Alpha = alpha; }, std::move(curve));
}

Clip& Clip::At(float time, Action event) {
    time = std::min(time, Length);
    // Keeps the events sorted, as Animate needs; those at equal times fire in the order they were
    // added.
    _Events.insert(std::ranges::upper_bound(_Events, time, {}, &TimedEvent::Time), {time, std::move(event)});
    return *this;
}

Clip& Clip::Looping() {
    Loops = true;
    return *this;
}

void Clip::Sample(float time) const {
    for (const Track& track : _Tracks) track.Apply(track.Curve.Evaluate(time));
}

// The deque does not move its clips when it grows, so this reference and _Playing stay valid.
Clip& ClipPlayer::Define(std::string name, float length) { return _Clips.emplace_back(std::move(name), length); }

bool ClipPlayer::Has(std::string_view name) const {
    return std::ranges::find(_Clips, name, &Clip::Name) != _Clips.end();
}

Clip& ClipPlayer::Get(std::string_view name) {
    // An empty name with no clip defined also ends in the throw below.
    const auto clip = name.empty() ? _Clips.begin() : std::ranges::find(_Clips, name, &Clip::Name);
    if (clip == _Clips.end()) throw std::logic_error(Node().Path() + " has no clip '" + std::string(name) + "'");
    return *clip;
}

void ClipPlayer::Play(std::string_view name) {
    if (_Playing != &Get(name)) Restart(name);
}

void ClipPlayer::Restart(std::string_view name) {
    _Playing = &Get(name);
    SetNormalizedTime(0);
}

float ClipPlayer::NormalizedTime() const { return _Playing ? InverseLerp(0, _Playing->Length, _Time) : 0; }

void ClipPlayer::SetNormalizedTime(float fraction) {
    if (!_Playing) return;
    ++_Take;
    _Time = Lerp(0, _Playing->Length, fraction);
    const auto& events = _Playing->_Events;
    // An event exactly at the new time is still to come, so a restart does fire those at 0.
    _NextEvent = std::size_t(std::ranges::lower_bound(events, _Time, {}, &Clip::TimedEvent::Time) - events.begin());
    // Posed at once, or a clip started late in a frame would flash its old pose.
    _Playing->Sample(_Time);
}

void ClipPlayer::OnEnable() {
    if (PlaysOnEnable) Restart();
}

void ClipPlayer::Animate() {
    if (!_Playing) return;
    Clip& clip = *_Playing;
    const unsigned take = _Take;
    _Time += Time::Delta() * clip.Speed;
    const bool reachedEnd = _Time + TimeTolerance >= clip.Length;
    // Past the end the exact final pose is used, before any event runs.
    clip.Sample(reachedEnd ? clip.Length : _Time);

    // The last event finds the clip over, so that it can play the same one again.
    const bool ends = reachedEnd && !clip.Loops;
    while (_NextEvent < clip._Events.size() && clip._Events[_NextEvent].Time <= _Time + TimeTolerance) {
        const auto& event = clip._Events[_NextEvent++];
        if (ends && _NextEvent == clip._Events.size()) Stop();
        event.Fire();
        // The event has stopped the player or started a clip, so the time and event index are no
        // longer this call's to change.
        if (_Take != take || !_Playing) return;
    }

    if (ends) return Stop();
    if (reachedEnd) {
        // The overshoot carries over: 1.03 in a clip of length 1 becomes 0.03. The max lifts a
        // time just short of the end, such as 0.99995, to the full length so that it wraps to 0
        // instead of ending again next frame. A zero length would make fmod return NaN.
        _Time = clip.Length > 0 ? std::fmod(std::max(_Time, clip.Length), clip.Length) : 0;
        _NextEvent = 0;
    }
}

} // namespace Engine
