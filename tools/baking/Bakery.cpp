/*
 * Brings the output folder in line with what was ordered. All calls of Order come first, then Bake
 * compares the ledger of the last run with the jobs, removes what is stale, writes the new ledger
 * and delivers the missing files from the cache, making them there if need be. During that the
 * worker threads only read the jobs; what they share for writing is the failure flag, under the
 * report lock. HasFailed takes no lock, so it is to be asked after Bake has returned.
 */
#include "baking/Bakery.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace Baking {
namespace {

constexpr auto LedgerName = ".ledger";

class ScratchFolder {
public:
    // The thread's id keeps makers that run at the same time out of each other's folder.
    explicit ScratchFolder(const fs::path& parent) : Path(parent / fmt::format("scratch-{}", gettid())) {
        fs::create_directories(Path);
    }
    ~ScratchFolder() {
        // With the error code, remove_all reports instead of throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }

    const fs::path Path;
};

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence the lower bound. The threads join when this vector
    // goes, which is before the counter declared above it does.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // Each index is handed out once. The work must not throw, since an exception that
            // leaves a thread ends the program; Bake wraps it in Attempt for that.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

} // namespace

Bakery::Bakery(fs::path output, fs::path cache, std::string extension)
    : _Output(std::move(output)), _Cache(std::move(cache)), _Extension(std::move(extension)) {}

void Bakery::Order(const std::string& name, const Place& source, std::string_view recipe, Maker make) {
    const std::string hash = fmt::format("{:016x}-{}", std::hash<std::string_view>{}(recipe), recipe.size());
    // The first order for a name stands; a later one under the same name is ignored.
    _Jobs.try_emplace(name, Job{source, hash, std::move(make)});
}

void Bakery::Attempt(const Place& source, const std::function<void()>& work) {
    try {
        work();
    } catch (const SourceError& error) {
        // A SourceError already names its exact place; other exceptions get that of the whole job.
        Report(error.what());
    } catch (const std::exception& error) {
        Report(SourceError(source, error.what()).what());
    }
}

void Bakery::Bake() {
    Ledger delivered = ReadLedger();
    // Only files named in the ledger are removed, so anything else in the folder is left alone.
    for (const auto& [name, hash] : delivered) {
        if (!_Jobs.contains(name)) fs::remove(FileOf(name));
    }

    std::vector<std::string> due;
    for (const auto& [name, job] : _Jobs) {
        // A name missing from the ledger yields an empty hash, which matches no job, so a file of
        // unknown origin is replaced too.
        if (delivered[name] != job.Hash) fs::remove(FileOf(name));
        if (!fs::exists(FileOf(name))) due.push_back(name);
    }
    // From here on a file is either right or absent, even if this run is interrupted.
    WriteLedger();

    InParallel(due.size(), [&](size_t index) {
        const Job& job = _Jobs.at(due[index]);
        Attempt(job.Source, [&] { Deliver(due[index], job); });
    });
}

Bakery::Ledger Bakery::ReadLedger() const {
    Ledger ledger;
    std::ifstream file(_Output / LedgerName);
    // Without a ledger the result is empty and everything is delivered anew. Names must contain no
    // tab and no line break, which separate the fields here.
    for (std::string name, hash; std::getline(file, name, '\t') && std::getline(file, hash);) ledger[name] = hash;
    return ledger;
}

void Bakery::WriteLedger() const {
    std::string text;
    for (const auto& [name, job] : _Jobs) text += fmt::format("{}\t{}\n", name, job.Hash);
    WriteFile(_Output / LedgerName, text);
}

// Files appear by renaming, so that no other build and no running game meets half of one.
void Bakery::Deliver(const std::string& name, const Job& job) const {
    const fs::path cached = _Cache / (job.Hash + _Extension);
    if (!fs::exists(cached)) {
        // Inside the cache folder, so that the rename below stays within one file system.
        const ScratchFolder scratch(_Cache);
        const fs::path result = scratch.Path / cached.filename();
        job.Make(result);
        fs::rename(result, cached);
    }
    // Beside its target for the same reason. The name may contain folders, which are created here.
    const fs::path partial = FileOf(name) += ".partial";
    fs::create_directories(partial.parent_path());
    fs::copy_file(cached, partial, fs::copy_options::overwrite_existing);
    fs::rename(partial, FileOf(name));
}

void Bakery::Report(std::string_view message) {
    const std::scoped_lock lock(_ReportLock);
    fmt::print(stderr, "{}\n", message);
    _HasFailed = true;
}

} // namespace Baking
