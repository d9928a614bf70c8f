// The sound step: records every score under content/sound, and lists the results with their lengths.
#include <fmt/core.h>

#include "baking/Bakery.h"
#include "sound/Studio.h"

namespace Sound {
namespace {

bool RecordAll(const Folders& folders) {
    const fs::path scores = folders.Project / "content/sound";
    Bakery bakery(folders.Assets / "sound", folders.Cache, ".ogg");
    std::vector<std::string> names;
    for (const auto& score : FilesBelow(scores, ".abc")) {
        // This reference lasts only until the next emplace_back, so nothing that outlives the
        // iteration may hold it; the lambda below copies the score and the kind instead.
        const std::string& name = names.emplace_back(AssetName(score, scores));
        const Kind kind = name.starts_with("effects/") ? Kind::Effect : Kind::Music;
        // Holds the version, the kind and the full text, so a change to any of them makes a
        // different recipe.
        const std::string recipe = fmt::format("{} {} {}", StudioVersion, static_cast<int>(kind), ReadFile(score));
        bakery.Order(name, {score}, recipe, [=](const fs::path& ogg) { Record(score, kind, ogg); });
    }
    bakery.Bake();

    std::string index;
    for (const auto& name : names) {
        const fs::path ogg = bakery.FileOf(name);
        // A score without a result is left out, while the others are still listed; the return
        // value tells of the failure.
        if (fs::exists(ogg)) index += fmt::format("{}\t{:.6f}\n", name, SecondsOf(ogg));
    }
    WriteFile(folders.Assets / "sound/index.tsv", index);
    return !bakery.HasFailed();
}

} // namespace
} // namespace Sound

// The try spans the whole of main, so any standard exception ends in a message and exit code 1.
int main() try {
    return Sound::RecordAll(Baking::Folders::OfThisBuild()) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
