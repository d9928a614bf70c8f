/*
 * Walks the chunks of a MIDI file to learn its timing, and appends a track to lengthen it.
 * ReadTiming takes the header, then has ReadTrack go through each track, gathering the latest end
 * and all tempo changes in one Timing. MusicSeconds turns those ticks into seconds, and
 * WithSilenceAfter turns seconds back into ticks.
 */
#include "sound/Midi.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace Sound {
namespace {

constexpr size_t FormatOffset = 9;
constexpr size_t TrackCountOffset = 11;
constexpr uint32_t MetaEvent = 0xFF;
constexpr uint32_t SystemEvent = 0xF0;
constexpr uint32_t TempoChange = 0x51;
constexpr uint32_t HighBit = 0x80;

// A cursor over borrowed bytes, which must outlive it. Take hands out the front as a Reader of its
// own and moves past it; asking for more than is left throws std::out_of_range.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _Bytes(bytes) {}

    bool AtEnd() const { return _Bytes.empty(); }
    uint32_t Peek() const { return static_cast<uint8_t>(_Bytes.at(0)); }

    Reader Take(size_t count) {
        const Reader taken(_Bytes.substr(0, count));
        _Bytes = _Bytes.substr(count);
        return taken;
    }

    // Most significant byte first: 01 E0 is 480.
    uint32_t Number(int bytes) {
        uint32_t number = 0;
        while (bytes-- > 0) number = number << 8 | Take(1).Peek();
        return number;
    }

    // Seven bits to a byte, with the high bit set on all but the last: 83 60 is 3 * 128 + 96 =
    // 480.
    uint32_t VariableNumber() {
        for (uint32_t number = 0;;) {
            const uint32_t byte = Number(1);
            number = number << 7 | (byte & ~HighBit);
            if (byte < HighBit) return number;
        }
    }

    Reader Chunk() {
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view _Bytes;
};

struct Timing {
    uint32_t TicksPerBeat = 0;
    uint32_t LastTick = 0;
    // Seconds per beat from a tick onwards. Half a second holds until a tempo event says
    // otherwise; one at tick 0 replaces it.
    std::map<uint32_t, double> BeatSecondsFrom = {{0, 0.5}};
};

void ReadTrack(Reader track, Timing& timing) {
    uint32_t tick = 0;
    uint32_t status = 0;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        // Running status: a byte below 0x80 is already data, and the event repeats the previous
        // status.
        if (track.Peek() >= HighBit) status = track.Number(1);
        if (status >= SystemEvent) {
            // Only a meta event has a type byte before its length, so the && must not read one for
            // other system events.
            const bool isTempo = status == MetaEvent && track.Number(1) == TempoChange;
            Reader data = track.Take(track.VariableNumber());
            // The tempo is in microseconds per beat: 500000 becomes 0.5.
            if (isTempo) timing.BeatSecondsFrom[tick] = data.Number(3) / 1e6;
        } else {
            const bool isProgramOrPressure = status >= 0xC0 && status < 0xE0;
            track.Take(isProgramOrPressure ? 1 : 2);
        }
    }
    timing.LastTick = std::max(timing.LastTick, tick);
}

Timing ReadTiming(std::string_view midi) {
    Reader file(midi);
    Reader header = file.Chunk();
    header.Take(4);
    Timing timing{.TicksPerBeat = header.Number(2)};
    while (!file.AtEnd()) ReadTrack(file.Chunk(), timing);
    return timing;
}

} // namespace

double MusicSeconds(std::string_view midi) {
    const Timing timing = ReadTiming(midi);
    // abc2midi ends its tracks a few ticks late; music ends on a sixteenth note.
    uint32_t end = timing.LastTick - timing.LastTick % (timing.TicksPerBeat / 4);
    double seconds = 0;
    // Goes from the last change back to the first, each covering the ticks up to the one after it.
    // With 480 ticks per beat, an end at 1920 and a change to 0.25 at 960, that is 0.5 + 1 = 1.5
    // seconds. A change past the end covers nothing, thanks to the min.
    for (auto change = timing.BeatSecondsFrom.rbegin(); change != timing.BeatSecondsFrom.rend(); ++change) {
        const uint32_t start = std::min(change->first, end);
        seconds += change->second * (end - start) / timing.TicksPerBeat;
        end = start;
    }
    return seconds;
}

std::string WithSilenceAfter(std::string midi, double seconds) {
    const Timing timing = ReadTiming(midi);
    // The silence comes after every change, so the last tempo applies: 4 seconds at 0.5 are 8
    // beats.
    const double beats = seconds / timing.BeatSecondsFrom.rbegin()->second;
    const uint32_t end = timing.LastTick + static_cast<uint32_t>(beats * timing.TicksPerBeat);

    midi[FormatOffset] = 1; // several tracks, played together
    ++midi[TrackCountOffset];
    using namespace std::string_view_literals;
    midi += "MTrk\0\0\0\x07"sv; // seven bytes: a long wait, then the end of the track
    // Four bytes even for a small number, as the chunk length above is fixed: 480 is written 80 80
    // 83 60.
    for (const int shift : {21, 14, 7}) midi += static_cast<char>(end >> shift | HighBit);
    midi += static_cast<char>(end % HighBit);
    midi += "\xFF\x2F\0"sv;
    return midi;
}

} // namespace Sound
