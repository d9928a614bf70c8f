// Named animation clips: curves that move things, and events that fire at set times.
//
//     _Animation = Self(*this).Add<ClipPlayer>();
//     _Animation->Define("Pop", 0.3f)
//         .Scale(_Body, {{0, 1}, {0.1f, 1.3f, Ease::Out}, {0.3f, 1}})
//         .At(0.3f, [this] { OnPopEnded(); });
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace Engine {

enum class Ease { Linear, In, Out, InOut, Overshoot, Step };

float Eased(Ease ease, float t);

struct Key {
    float Time = 0;
    float Value = 0;
    // How the value arrives here from the key before.
    Engine::Ease Ease = Ease::InOut;
};

// A value over time. It holds still before its first key and after its last.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Keys(keys) {}

    std::vector<Key> Keys;

    float Evaluate(float time) const;
};

class Clip {
public:
    Clip(std::string name, float length) : Name(std::move(name)), Length(length) {}

    std::string Name;
    float Length;
    float Speed = 1;
    bool Loops = false;

    Clip& Drive(std::function<void(float)> apply, Curve curve);
    // The anchored position.
    Clip& X(Ref<Node> node, Curve curve);
    Clip& Y(Ref<Node> node, Curve curve);
    Clip& Scale(Ref<Node> node, Curve curve);
    Clip& ScaleX(Ref<Node> node, Curve curve);
    Clip& ScaleY(Ref<Node> node, Curve curve);
    Clip& Rotation(Ref<Node> node, Curve curve);
    Clip& Alpha(Ref<Node> node, Curve curve);
    // Fires when playing reaches the time, never on stopping or sampling.
    Clip& At(float time, Action event);
    Clip& AtEnd(Action event) { return At(Length, std::move(event)); }
    Clip& Looping();

    // Poses everything as it is at that time.
    void Sample(float time) const;

private:
    friend class ClipPlayer;

    struct Track {
        std::function<void(float)> Apply;
        Engine::Curve Curve;
    };
    struct TimedEvent {
        float Time;
        Action Fire;
    };

    std::vector<Track> _Tracks;
    std::vector<TimedEvent> _Events;
};

// Plays one of its clips at a time. Being deactivated stops it.
class ClipPlayer : public Component {
public:
    // The first clip defined is the default one.
    Clip& Define(std::string name, float length);
    // Plays the default clip whenever the player is enabled.
    bool PlaysOnEnable = false;

    bool Has(std::string_view name) const;
    // Throws for a name that was never defined. An empty name is the default clip.
    Clip& Get(std::string_view name = {});

    // Starts the clip from its beginning, unless it is already playing.
    void Play(std::string_view name = {});
    void Restart(std::string_view name = {});
    // Leaves everything posed as it is.
    void Stop() { _Playing = nullptr; }
    void Sample(std::string_view name, float time) { Get(name).Sample(time); }

    bool IsPlaying() const { return _Playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return _Playing && _Playing->Name == name; }
    // From 0 to 1 through the playing clip.
    float NormalizedTime() const;
    // Jumps within the playing clip; the events passed over do not fire.
    void SetNormalizedTime(float fraction);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate() override;

private:
    std::deque<Clip> _Clips;
    Clip* _Playing = nullptr;
    float _Time = 0;
    std::size_t _NextEvent = 0;
    // Counts starts, so that a frame can tell when one of its events has started another clip.
    unsigned _Take = 0;
};

} // namespace Engine
