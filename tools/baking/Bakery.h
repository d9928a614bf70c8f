// Keeps a folder of generated files up to date. A file is made only when its recipe has never been seen before:
// results wait in a cache, under the recipe's hash, for every checkout and preset of this user.
#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "baking/Files.h"

namespace Baking {

class Bakery {
public:
    // Writes the result to the given file, on any thread. Its folder is private and is removed afterwards.
    using Maker = std::function<void(const fs::path& result)>;

    Bakery(fs::path output, fs::path cache, std::string extension);

    // The recipe must hold everything that the result depends on.
    void Order(const std::string& name, const Place& source, std::string_view recipe, Maker make);

    // Runs one piece of work. A failure is printed and remembered, so that one build shows every mistake.
    void Attempt(const Place& source, const std::function<void()>& work);

    // Makes what is missing in parallel, and removes what is no longer ordered.
    void Bake();

    fs::path FileOf(const std::string& name) const { return _Output / (name + _Extension); }
    bool HasFailed() const { return _HasFailed; }

private:
    struct Job {
        Place Source;
        std::string Hash;
        Maker Make;
    };
    using Ledger = std::map<std::string, std::string>; // the recipe's hash of each file in the output folder

    Ledger ReadLedger() const;
    void WriteLedger() const;
    void Deliver(const std::string& name, const Job& job) const;
    void Report(std::string_view message);

    fs::path _Output;
    fs::path _Cache;
    std::string _Extension;
    std::map<std::string, Job> _Jobs;
    std::mutex _ReportLock;
    bool _HasFailed = false;
};

} // namespace Baking
