/*
 * Turns orders from the game into blocks of sound. Start, Adjust, Stop and SetMuted only queue a
 * closure under the lock; Mix takes the whole queue, runs it on its own thread and then lets each
 * voice add itself to the output. A voice reads its file through a Stream, resamples it to the
 * mixer's rate and marks where it ended, which is what starts a voice waiting for it.
 */
#include "engine/audio/Mixer.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Engine {
namespace {

using Frame = Mixer::Frame;

constexpr std::size_t MostVoices = 64;
constexpr int FramesPerDecode = 1024;
// Above this level, the sum is bent towards full scale and not cut off.
constexpr float Knee = 0.8f;

Mixer* current = nullptr;

// An Ogg file, read frame by frame. One that cannot be opened is empty.
class Stream {
public:
    explicit Stream(const std::filesystem::path& file) : _IsOpen(ov_fopen(file.c_str(), &_File) == 0) {}
    // A copy would make ov_clear run twice on the same file.
    Stream(const Stream&) = delete;
    ~Stream() {
        if (_IsOpen) ov_clear(&_File);
    }

    long Rate() { return _IsOpen ? ov_info(&_File, -1)->rate : Mixer::SampleRate; }

    std::optional<Frame> Next(bool loops) {
        if (!_IsOpen) return {};
        // Decodes only when the last piece is used up. At the end of a looping file it seeks to
        // the start and tries once more, so a file without any frames ends instead of looping for
        // ever.
        if (_Taken == _Decoded && !Decode() && !(loops && ov_pcm_seek(&_File, 0) == 0 && Decode())) return {};
        const long at = _Taken++;
        // Mono files use channel 0 for both sides.
        return Frame{_Channels[0][at], _Channels[_IsStereo][at]};
    }

private:
    bool Decode() {
        _Taken = 0;
        // Errors come back as negative numbers and count as no frames, which ends the voice or
        // rewinds a looping one.
        _Decoded = std::max(0L, ov_read_float(&_File, &_Channels, FramesPerDecode, nullptr));
        _IsStereo = ov_info(&_File, -1)->channels > 1;
        return _Decoded > 0;
    }

    // Must stay declared before _IsOpen, whose initializer calls ov_fopen: the other way round,
    // the braces here would wipe the opened file.
    OggVorbis_File _File{};
    bool _IsOpen;
    bool _IsStereo = false;
    float** _Channels = nullptr;
    long _Decoded = 0;
    long _Taken = 0;
};

float Limited(float sample) {
    const float level = std::abs(sample);
    // The curve leaves the knee with a slope of 1, so there is no kink, and nears 1 without
    // passing it: 1.2 becomes 0.8 + 0.2 * tanh(2), about 0.99.
    return level <= Knee ? sample : std::copysign(Knee + (1 - Knee) * std::tanh((level - Knee) / (1 - Knee)), sample);
}

} // namespace

struct Mixer::Voice {
    Voice(int number, const Cue& cue, bool muted)
        : Number(number),
          After(cue.After),
          Wanted(cue.Controls),
          Gain(muted ? 0 : cue.Controls.Gain),
          Silence(std::size_t(std::max(0.0f, cue.Delay) * SampleRate)),
          Source(cue.File) {}

    int Number;
    int After;
    Controls Wanted;
    float Gain;
    // Frames still to pass before it sounds.
    std::size_t Silence;
    Stream Source;
    // The playing position lies this far from one frame of the file to the next.
    double Between = 2;
    // Between starts at 2, so the first Advance reads one frame into To and leaves Between at 1,
    // which is exactly on that frame. From is still empty then but has no weight.
    Frame From, To;
    bool IsStopping = false;
    // How far into the present block it fell silent.
    std::optional<std::size_t> EndedAt;

    void AddTo(std::span<Frame> output, bool muted) {
        // A silence of 300 frames in a block of 512 makes the voice begin at frame 300; a longer
        // one uses up the whole block and carries the rest over.
        const std::size_t first = std::min(Silence, output.size());
        Silence -= first;
        // Gain glides over the block, since a jump would click.
        const float target = muted || IsStopping ? 0 : Wanted.Gain;
        const float glide = (target - Gain) / float(output.size());
        // Frames of the file per frame of output: a 22050 Hz file at pitch 1 moves by 0.5.
        // Negative pitch counts as 0 and holds the position.
        const double stride = double(std::max(0.0f, Wanted.Pitch)) * double(Source.Rate()) / SampleRate;
        for (std::size_t i = first; i < output.size(); ++i, Between += stride) {
            if (!Advance()) {
                EndedAt = i;
                return;
            }
            const float gain = Gain + glide * float(i);
            output[i].Left += std::lerp(From.Left, To.Left, float(Between)) * gain;
            output[i].Right += std::lerp(From.Right, To.Right, float(Between)) * gain;
        }
        Gain = target;
        // A stopped voice has faded to zero over this block, so it can now be removed.
        if (IsStopping) EndedAt = output.size();
    }

    bool Advance() {
        for (; Between > 1; Between -= 1) {
            const auto next = Source.Next(Wanted.Loops);
            if (!next) return false;
            From = std::exchange(To, *next);
        }
        return true;
    }
};

Mixer::Mixer() { current = this; }

Mixer::~Mixer() { current = nullptr; }

Mixer* Mixer::Current() { return current; }

void Mixer::Order(std::function<void()> order) {
    const std::scoped_lock lock(_OrdersLock);
    _Orders.push_back(std::move(order));
}

Mixer::Voice* Mixer::Find(int voice) {
    // Null for a voice that has ended or was never admitted, so late orders for it do nothing.
    const auto found = std::ranges::find(_Voices, voice, &Voice::Number);
    return found == _Voices.end() ? nullptr : &*found;
}

int Mixer::Start(Cue cue) {
    // The number is given out at once, on the caller's thread, but the limit is checked only when
    // the order runs. A voice refused there still has a number; looping ones are admitted beyond
    // the limit.
    Order([this, number = ++_VoicesStarted, cue = std::move(cue)] {
        if (_Voices.size() < MostVoices || cue.Controls.Loops) _Voices.emplace_back(number, cue, _Muted);
    });
    return _VoicesStarted;
}

void Mixer::Adjust(int voice, Controls controls) {
    Order([=, this] {
        if (Voice* found = Find(voice)) found->Wanted = controls;
    });
}

void Mixer::Stop(int voice) {
    Order([=, this] {
        if (Voice* found = Find(voice)) found->IsStopping = true;
    });
}

void Mixer::SetMuted(bool muted) {
    Order([=, this] { _Muted = muted; });
}

void Mixer::Mix(std::span<Frame> output) {
    std::unique_lock lock(_OrdersLock);
    // Taking the queue out keeps the lock short. Running a Start order opens a file, and the
    // game's thread must not wait for that.
    const auto orders = std::exchange(_Orders, {});
    lock.unlock();
    for (const auto& order : orders) order();

    std::ranges::fill(output, Frame{});
    // A voice comes after the one that it waits for, so it learns of that one's end within the same block.
    for (Voice& voice : _Voices) {
        // While the leader sounds, the whole block stays silent; if it ended at frame 200, this
        // voice starts at 200. Once the leader is gone, the count simply runs on.
        if (const Voice* leader = Find(voice.After)) voice.Silence = leader->EndedAt.value_or(output.size());
        voice.AddTo(output, _Muted);
    }
    // Ended voices go only after all have been mixed, since followers read EndedAt from them.
    _Voices.remove_if([](const Voice& voice) { return voice.EndedAt.has_value(); });
    for (Frame& frame : output) frame = {Limited(frame.Left), Limited(frame.Right)};
}

} // namespace Engine
