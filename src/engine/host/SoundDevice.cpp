/*
 * Streams the Mixer's output to the default OpenAL device from a background thread. Serve opens
 * the device and a context, then Feed keeps a ring of buffers filled; if either cannot be had,
 * Discard mixes at about the same pace and drops the result. Both loops run until the thread is
 * asked to stop.
 */
#include "engine/host/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

namespace Engine {
namespace {

constexpr int BlockFrames = 512;
// Six blocks of 512 frames put 3072 frames in the queue: the reserve against a late wake-up, and
// also the delay before a new sound is heard.
constexpr int QueuedBlocks = 6;
constexpr std::chrono::microseconds BlockTime(1'000'000L * BlockFrames / Mixer::SampleRate);

using Block = std::array<Mixer::Frame, BlockFrames>;

void Feed(Mixer& mixer, const std::stop_token& stop) {
    ALuint source = 0;
    std::array<ALuint, QueuedBlocks> buffers{};
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(QueuedBlocks, buffers.data());

    const auto queue = [&](ALuint buffer) {
        Block block;
        mixer.Mix(block);
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, block.data(), sizeof block, Mixer::SampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
    };
    const auto ask = [&](ALenum question) {
        ALint answer = 0;
        alGetSourcei(source, question, &answer);
        return answer;
    };

    for (const ALuint buffer : buffers) queue(buffer);
    while (!stop.stop_requested()) {
        for (int played = ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            queue(buffer);
        }
        // A source that has played its whole queue stops by itself, so this restarts it as well as
        // starting it the first time.
        if (ask(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
        std::this_thread::sleep_for(BlockTime / 2);
    }
    // The source goes first, because OpenAL refuses to delete buffers that are still queued on
    // one.
    alDeleteSources(1, &source);
    alDeleteBuffers(QueuedBlocks, buffers.data());
}

void Discard(Mixer& mixer, const std::stop_token& stop) {
    for (Block block; !stop.stop_requested(); std::this_thread::sleep_for(BlockTime)) mixer.Mix(block);
}

void Serve(const std::stop_token& stop, Mixer* mixer) {
    const std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device(alcOpenDevice(nullptr), alcCloseDevice);
    const std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context(
        device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext);
    if (!context || !alcMakeContextCurrent(context.get())) return Discard(*mixer, stop);
    Feed(*mixer, stop);
    // The context has to be let go before its pointer destroys it.
    alcMakeContextCurrent(nullptr);
}

} // namespace

// The mixer is declared before the thread, so it exists when Serve starts and outlives the join.
SoundDevice::SoundDevice() : _Feeder(Serve, &_Mixer) {}

} // namespace Engine
