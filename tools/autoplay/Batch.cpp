/*
 * Chooses how the runs are played and feeds each report to one Tally as JSON. Runs go one after
 * another in this process, side by side in forked jobs, or as a campaign. A job's report crosses
 * from child to parent through a temporary file, and the exit status tells whether to read it.
 */
#include "autoplay/Batch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "autoplay/Campaign.h"
#include "autoplay/Session.h"
#include "autoplay/Tally.h"

namespace Vesk::Autoplay {
namespace {

// A frame that never ends is beyond the session's own watch.
constexpr unsigned SecondsAllowedPerJob = 900;

RunReport PlayOneRun(const Options& options, int seed) { return Session(options, seed).PlayRun(options.PlanFor(seed)); }

// A run in a process of its own, which hands its report over in a nameless file.
class Job {
public:
    // The file is opened before the fork so that both processes hold the same one. The child never
    // leaves this constructor: it plays, writes and exits, while the parent returns at once. The
    // alarm's signal ends a child that takes too long, and CrashReport then names that signal.
    Job(const Options& options, int seed) : _Seed(seed), _File(std::tmpfile(), std::fclose) {
        Process = _File ? fork() : -1;
        if (Process < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a job");
        if (Process > 0) return;
        alarm(SecondsAllowedPerJob);
        fmt::print(_File.get(), "{}", PlayOneRun(options, seed).ToJson());
        std::exit(EXIT_SUCCESS); // by way of the leak check, if there is one
    }

    // Call it only once the child has ended. The end position gives the length, and the rewind is
    // needed because the child's writing moved the shared position.
    std::string ReportAfter(int exitStatus) const {
        if (exitStatus != 0) return CrashReport(exitStatus).ToJson();
        std::string line(std::size_t(lseek(fileno(_File.get()), 0, SEEK_END)), '\0');
        std::rewind(_File.get());
        line.resize(std::fread(line.data(), 1, line.size(), _File.get()));
        return line;
    }

    pid_t Process = 0;

private:
    RunReport CrashReport(int exitStatus) const {
        const std::string how = WIFSIGNALED(exitStatus) ? strsignal(WTERMSIG(exitStatus))
                                                        : fmt::format("exit status {}", WEXITSTATUS(exitStatus));
        return {.Seed = _Seed, .Result = RunResult::Error, .Errors = {"The game died: " + how}};
    }

    int _Seed;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _File;
};

// Fills the free places first and then waits for any child. With five runs and two jobs, the third
// starts when either of the first two ends. Reports therefore arrive in the order of finishing,
// not of seeds.
void PlayInJobs(const Options& options, Tally& tally) {
    std::vector<Job> jobs;
    for (int started = 0; started < options.RunCount() || !jobs.empty();) {
        if (started < options.RunCount() && std::ssize(jobs) < options.Jobs) {
            jobs.emplace_back(options, options.Seed + started++);
            continue;
        }
        int status = 0;
        const auto ended = std::ranges::find(jobs, wait(&status), &Job::Process);
        if (ended == jobs.end()) continue;
        tally.Add(ended->ReportAfter(status));
        jobs.erase(ended);
    }
}

} // namespace

bool PlayBatch(const Options& options) {
    // Zero runs means a visit to the title only, without a tally.
    if (options.Runs == 0) return Session(options, options.Seed).VisitTitle(options.PlanFor(options.Seed));

    Tally tally(options.Campaign ? 0 : options.RunCount());
    if (options.Campaign) {
        PlayCampaign(options, [&](const RunReport& report) { tally.Add(report.ToJson()); });
    } else if (options.Jobs > 1) {
        PlayInJobs(options, tally);
    } else {
        for (int run = 0; run < options.RunCount(); ++run) tally.Add(PlayOneRun(options, options.Seed + run).ToJson());
    }
    tally.PrintSummary();
    return tally.IsClean();
}

} // namespace Vesk::Autoplay
