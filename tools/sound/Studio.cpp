/*
 * Turns a score into an Ogg file by running three command-line programs in turn, with the
 * mastering done in memory between the last two. Record drives it: a Take compiles the score to
 * MIDI, performs it to raw floats and finally encodes the mastered samples. Settings in the
 * score's own text adjust the mix chosen by kind. The steps hand over through files with fixed
 * names in the result's folder, so two recordings must not share a folder at the same time.
 * Failures surface as exceptions, with the program's output where there is some.
 */
#include "sound/Studio.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

#include "sound/Mastering.h"
#include "sound/Midi.h"

namespace Sound {
namespace {

constexpr auto SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double RingOutSeconds = 4;
constexpr double NoLimitSeconds = 3600;

// Decibels and StretchSeconds go to Level, and Room is the synthesiser's reverb size. A score's
// "level" is added to Decibels, while its "room" replaces Room.
struct Mix {
    double Decibels;
    double StretchSeconds;
    double Room;
};
constexpr Mix EffectMix{.Decibels = -16, .StretchSeconds = 0.1, .Room = 0.35};
constexpr Mix MusicMix{.Decibels = -19, .StretchSeconds = 3, .Room = 0.75};

// Runs a program to its end and returns what it printed.
std::string RunProgram(std::vector<std::string> command, const fs::path& log) {
    std::vector<char*> arguments;
    // These point into the strings of `command`, which must stay untouched until the program is
    // spawned. The list has to end in a null pointer.
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log: it copies whatever standard output is by then, so errors
    // land in the same file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (failure) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(failure)));

    int status = 0;
    waitpid(child, &status, 0);
    // The raw status is nonzero for a failing exit code and for death by a signal alike.
    if (status != 0) throw std::runtime_error(fmt::format("{} failed:\n{}", command[0], ReadFile(log)));
    return ReadFile(log);
}

// One score's way through the three programs.
class Take {
public:
    Take(const fs::path& score, const fs::path& folder) : _Score(score), _Text(ReadFile(score)), _Folder(folder) {}

    bool Loops() const { return _Text.find("\n%%loop") != _Text.npos; }

    // The number on a line such as "%%level -6".
    std::optional<double> Setting(std::string_view name) const {
        // The newline ties the match to the start of a line, and the space keeps "level" from
        // matching a longer name. The first such line counts.
        const std::string key = fmt::format("\n%%{} ", name);
        const size_t at = _Text.find(key);
        if (at == _Text.npos) return std::nullopt;
        char* end = nullptr;
        const char* start = _Text.c_str() + at + key.size();
        const double value = std::strtod(start, &end);
        if (end == start) throw SourceError({_Score, LineAt(_Text, at + 1)}, "expected a number");
        return value;
    }

    std::string Compile() const {
        const fs::path midi = _Folder / "score.mid";
        const std::string report = Run({"abc2midi", _Score, "-o", midi});
        // abc2midi reports success even after an error.
        constexpr std::string_view Complaint = "Error in line-char ";
        if (const size_t at = report.find(Complaint); at != report.npos) {
            const size_t line = std::stoul(report.substr(at + Complaint.size()));
            const size_t reason = report.find(": ", at) + 2;
            throw SourceError({_Score, line}, report.substr(reason, report.find('\n', at) - reason));
        }
        if (!fs::exists(midi)) throw std::runtime_error("abc2midi found no tune:\n" + report);
        return ReadFile(midi);
    }

    Recording Perform(const std::string& midi, double room) const {
        const fs::path padded = _Folder / "padded.mid";
        const fs::path raw = _Folder / "performance.raw";
        WriteFile(padded, WithSilenceAfter(midi, RingOutSeconds));
        Run({"fluidsynth", "-niq", "-r", std::to_string(SampleRate), "-T", "raw", "-O", "float", "-F", raw, "-o",
             "synth.dynamic-sample-loading=1", "-o", fmt::format("synth.reverb.room-size={}", room), SoundFont,
             padded});
        const std::string bytes = ReadFile(raw);
        // The raw file is bare floats, left and right in turn, just as Frame lays them out. At 8
        // bytes a frame, 80000 bytes are 10000 frames; an incomplete last frame is dropped.
        Recording recording(bytes.size() / sizeof(Frame));
        std::memcpy(recording.data(), bytes.data(), recording.size() * sizeof(Frame));
        return recording;
    }

    void Encode(const Recording& recording, const fs::path& ogg) const {
        std::vector<int16_t> samples;
        for (const auto [left, right] : recording) {
            for (const float sample : {left, right}) {
                // Relies on Level having run: its ceiling of 0.84 gives at most 27524, well within
                // 16 bits.
                samples.push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
            }
        }
        const fs::path raw = _Folder / "master.raw";
        WriteFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t)});
        // The fixed serial number replaces one that oggenc would pick at random, which would make
        // equal recordings differ as files.
        Run({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(SampleRate), "--serial", "1", "--quality", "4",
             "--output", ogg, raw});
    }

private:
    // Every run overwrites the same log, so a report has to be read before the next program
    // starts.
    std::string Run(std::vector<std::string> command) const { return RunProgram(std::move(command), _Folder / "log"); }

    fs::path _Score;
    std::string _Text;
    fs::path _Folder;
};

} // namespace

void Record(const fs::path& score, Kind kind, const fs::path& ogg) {
    const Mix& mix = kind == Kind::Effect ? EffectMix : MusicMix;
    const Take take(score, ogg.parent_path());
    const std::string midi = take.Compile();
    Recording recording = take.Perform(midi, take.Setting("room").value_or(mix.Room));
    if (take.Loops()) {
        // The length comes from the MIDI without its added silence, so the ring-out lies past the
        // loop's end and is folded back.
        FoldIntoLoop(recording, MusicSeconds(midi));
    } else {
        Trim(recording, take.Setting("length").value_or(NoLimitSeconds));
    }
    // Comes after folding and trimming, since folding adds frames together and can raise the peak.
    Level(recording, mix.Decibels + take.Setting("level").value_or(0), mix.StretchSeconds);
    take.Encode(recording, ogg);
}

// The last page of an Ogg file says how many frames have been played by its end.
double SecondsOf(const fs::path& ogg) {
    constexpr size_t LargestPage = 65307;
    constexpr std::string_view PageStart{"OggS\0", 5};
    constexpr size_t FrameCountOffset = 6;

    // No Ogg page is larger than this (27 + 255 + 255 * 255 bytes), so the tail holds the whole
    // last page. A smaller file is read in full.
    std::string tail(std::min<size_t>(fs::file_size(ogg), LargestPage), '\0');
    std::ifstream(ogg, std::ios::binary).seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
    int64_t frames = 0;
    const size_t page = tail.rfind(PageStart);
    if (page == tail.npos) throw std::runtime_error(ogg.string() + " is not an Ogg file");
    // The count is stored with its lowest byte first and copied as it stands, which needs a
    // little-endian machine. 88200 frames make 2 seconds.
    tail.copy(reinterpret_cast<char*>(&frames), sizeof frames, page + FrameCountOffset);
    return static_cast<double>(frames) / SampleRate;
}

} // namespace Sound
