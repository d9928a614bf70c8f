#include "engine/render/SpritePictures.h"

#include <future>
#include <list>
#include <semaphore>
#include <unordered_map>
#include <utility>

#include "engine/assets/AssetFolders.h"
#include "engine/base/Log.h"
#include "engine/render/Png.h"
#include "engine/scene/Screen.h"

namespace Engine::SpritePictures {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t MemoryBudget = 128 << 20;
constexpr long FramesUntilUnused = 300;
constexpr float SizesPerDoubling = 2;
/// In steps of size: a picture is rather stretched a hair than loaded a whole step larger.
constexpr float StretchTolerance = 0.15f;
constexpr int LargestSide = 4094;
constexpr int MostLoadsAtOnce = 3;

/// A sprite at one size.
struct Rendition {
    int Width = 0;
    long LastDrawn = 0;
    std::future<Picture> Loading;
    std::optional<Picture> Plain, Grey, Silhouette;

    bool IsLoadedBy(Clock::time_point time) const { return Loading.wait_until(time) == std::future_status::ready; }
    /// Dropping one that is still loading would stall the frame.
    bool IsBusy() const { return Loading.valid() && !IsLoadedBy({}); }
};

struct Shelved {
    std::list<Rendition> Renditions;
    /// The file's own width, once a load has run up against it.
    int LargestWidth = LargestSide;
    bool IsBroken = false;
};

std::counting_semaphore<MostLoadsAtOnce> loadSlots(MostLoadsAtOnce);
std::unordered_map<const SpriteEntry*, Shelved> sprites;
std::optional<std::chrono::milliseconds> framePatience;
Clock::time_point deadline;
long frame = 0;
bool hasGrown = false;

Picture Load(const std::filesystem::path& file, int width) {
    loadSlots.acquire();
    const std::unique_ptr<decltype(loadSlots), decltype([](auto* slots) { slots->release(); })> slot(&loadSlots);
    const Bitmap full = Png::Read(file);
    if (width >= full.Width) return Picture(full);
    return Picture(full.Reduced(width, std::max(1, (full.Height * width + full.Width / 2) / full.Width)));
}

/// The steps are counted from the canvas's own scale, so that a picture at its authored size gets exactly its pixels.
int WidthFor(Sprite sprite, float pixelsPerUnit) {
    const float canvas = Screen::PixelsPerUnit();
    const float step = std::ceil(std::log2(pixelsPerUnit / canvas) * SizesPerDoubling - StretchTolerance);
    return std::max(2, RoundToInt(sprite.Size().X * canvas * std::exp2(step / SizesPerDoubling)));
}

Rendition& Request(Shelved& shelved, Sprite sprite, int width) {
    const auto found = std::ranges::find(shelved.Renditions, width, &Rendition::Width);
    if (found != shelved.Renditions.end()) return *found;
    const auto file = AssetFolders::Built() / "art" / (sprite.Path() + ".png");
    return shelved.Renditions.emplace_back(width, frame, std::async(std::launch::async, Load, file, width));
}

void Receive(Shelved& shelved, Rendition& rendition) {
    try {
        rendition.Plain = rendition.Loading.get();
        hasGrown = true;
        const int width = int(rendition.Plain->Size().X);
        if (width < rendition.Width) shelved.LargestWidth = rendition.Width = width;
    } catch (const std::exception& failure) {
        Log::Error("Cannot load a picture: {}", failure.what());
        shelved.IsBroken = true;
    }
}

Rendition* NearestLoaded(Shelved& shelved, int width) {
    Rendition* nearest = nullptr;
    for (Rendition& rendition : shelved.Renditions) {
        if (rendition.Loading.valid() && !rendition.IsBusy()) Receive(shelved, rendition);
        if (!rendition.Plain) continue;
        if (!nearest || std::abs(rendition.Width - width) < std::abs(nearest->Width - width)) nearest = &rendition;
    }
    return nearest;
}

Pixel Greyed(Pixel pixel) {
    const auto light = std::uint8_t((77 * pixel.R + 150 * pixel.G + 29 * pixel.B) >> 8);
    return {light, light, light, pixel.A};
}

Pixel Whitened(Pixel pixel) { return {pixel.A, pixel.A, pixel.A, pixel.A}; }

Picture& WithLook(Rendition& rendition, Look look) {
    if (look == Look::Plain) return *rendition.Plain;
    auto& picture = look == Look::Grey ? rendition.Grey : rendition.Silhouette;
    if (!picture) picture = rendition.Plain->Filtered(look == Look::Grey ? Greyed : Whitened);
    return *picture;
}

void DropDrawnBefore(long oldestKept) {
    for (auto& [entry, shelved] : sprites) {
        shelved.Renditions.remove_if([=](const Rendition& old) { return old.LastDrawn < oldestKept && !old.IsBusy(); });
    }
}

void KeepToBudget() {
    std::map<long, std::size_t, std::greater<>> bytesByFrame;
    for (const auto& [entry, shelved] : sprites) {
        for (const Rendition& rendition : shelved.Renditions) {
            for (const auto* picture : {&rendition.Plain, &rendition.Grey, &rendition.Silhouette}) {
                if (*picture) bytesByFrame[rendition.LastDrawn] += (*picture)->Bytes();
            }
        }
    }
    for (std::size_t total = 0; const auto& [lastDrawn, bytes] : bytesByFrame) {
        total += bytes;
        if (total > MemoryBudget) return DropDrawnBefore(std::min(lastDrawn + 1, frame));
    }
}

} // namespace

Picture* Find(Sprite sprite, float pixelsPerUnit, Look look) {
    Shelved& shelved = sprites[sprite.Entry()];
    if (!sprite && !std::exchange(shelved.IsBroken, true)) Log::Warning("There is no picture \"{}\"", sprite.Path());
    if (shelved.IsBroken) return nullptr;

    const int width = std::min(WidthFor(sprite, pixelsPerUnit), shelved.LargestWidth);
    Rendition* rendition = &Request(shelved, sprite, width);
    rendition->LastDrawn = frame;
    if (rendition->Loading.valid()) {
        if (!framePatience) {
            rendition->Loading.wait();
        } else if (shelved.Renditions.size() == 1) {
            rendition->Loading.wait_until(deadline);
        }
        rendition = NearestLoaded(shelved, width);
    }
    if (!rendition || !rendition->Plain) return nullptr;
    rendition->LastDrawn = frame;
    return &WithLook(*rendition, look);
}

void SetPatience(std::optional<std::chrono::milliseconds> patience) { framePatience = patience; }

void BeginFrame() {
    if (std::exchange(hasGrown, false)) KeepToBudget();
    ++frame;
    if (framePatience) deadline = Clock::now() + *framePatience;
}

void Drop(Sprite sprite) {
    const auto found = sprites.find(sprite.Entry());
    if (found == sprites.end()) return;
    // Whatever was drawn just now would only blink and come back.
    found->second.Renditions.remove_if([](const Rendition& old) { return old.LastDrawn < frame && !old.IsBusy(); });
}

void DropUnused() { DropDrawnBefore(frame - FramesUntilUnused); }

void DropAll() { sprites.clear(); }

} // namespace Engine::SpritePictures
