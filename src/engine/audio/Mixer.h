// Mixes every sound into one stereo stream. The game gives orders from its thread; files are opened and decoded a piece
// at a time on the thread that calls Mix, so that no sound costs a frame anything.
#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

class Mixer {
public:
    static constexpr int SampleRate = 44100;

    struct Frame {
        float Left = 0;
        float Right = 0;
    };
    struct Controls {
        float Gain = 1;
        float Pitch = 1;
        bool Loops = false;

        bool operator==(const Controls&) const = default;
    };
    struct Cue {
        std::filesystem::path File;
        Mixer::Controls Controls;
        float Delay = 0;
        // A voice whose end starts this one.
        int After = 0;
    };

    Mixer();
    ~Mixer();

    // The one that sources play on. There is none without a sound device.
    static Mixer* Current();

    // Returns the new voice's number.
    int Start(Cue cue);
    void Adjust(int voice, Controls controls);
    void Stop(int voice);
    void SetMuted(bool muted);

    void Mix(std::span<Frame> output);

private:
    struct Voice;

    void Order(std::function<void()> order);
    Voice* Find(int voice);

    int _VoicesStarted = 0;
    std::mutex _OrdersLock;
    std::vector<std::function<void()>> _Orders;

    // Only the mixing thread touches these.
    std::list<Voice> _Voices;
    bool _Muted = false;
};

} // namespace Engine
