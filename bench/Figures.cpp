/*
 * Runs each measurement in a forked child, which hands its figures back as name=value lines
 * through a nameless temporary file. The parent reads them once the child has ended, and folds
 * them into the benchmark's counters. A child that fails ends the benchmark with an error.
 */
#include "Figures.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace Vesk::Bench {
namespace {

[[noreturn]] void MeasureInto(const std::filesystem::path& file, Figures (*measure)()) {
    try {
        std::ofstream report(file);
        for (const auto& [name, value] : measure()) report << name << '=' << value << std::endl;
        // _Exit skips the destructor of the report, so it is the flush of each std::endl that gets
        // the lines into the file.
        std::_Exit(EXIT_SUCCESS);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "palvoria-bench: {}\n", problem.what());
        std::_Exit(EXIT_FAILURE);
    }
}

std::optional<Figures> MeasureInChild(Figures (*measure)()) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> nameless(std::tmpfile(), std::fclose);
    if (!nameless) return {};
    // The child inherits the descriptor, so the path holds there too, and each opening by it
    // starts at the beginning of the file.
    const std::string file = fmt::format("/proc/self/fd/{}", fileno(nameless.get()));
    const pid_t child = fork();
    if (child == 0) MeasureInto(file, measure);
    if (int status = 0; child < 0 || waitpid(child, &status, 0) != child || status != 0) return {};

    Figures figures;
    std::ifstream report(file);
    for (std::string name, value; std::getline(report, name, '=') && std::getline(report, value);) {
        figures[name] = std::stod(value);
    }
    return figures;
}

} // namespace

double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

void MeasureInNewProcesses(benchmark::State& state, Figures (*measure)()) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto figures = MeasureInChild(measure);
        if (!figures) return state.SkipWithError("The measuring process failed");
        for (const auto& [name, value] : *figures) {
            // try_emplace keeps a value that is already there: 12 and then 10 leaves 10.
            double& least = state.counters.try_emplace(name, value).first->second.value;
            least = std::min(least, value);
        }
    }
}

} // namespace Vesk::Bench
