#include "engine/render/SpritePictures.h"

#include <list>
#include <unordered_map>
#include <utility>

#include "engine/assets/AssetFolders.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/render/Png.h"
#include "engine/scene/Screen.h"

namespace Engine::SpritePictures {
namespace {

using Clock = std::chrono::steady_clock;

// With the shared texture, and a backdrop that has only just arrived, this keeps the textures under 200 MB.
constexpr std::size_t MemoryBudget = 80 << 20;
constexpr long FramesUntilUnused = 300;
constexpr float SizesPerDoubling = 2;
// In steps of size: a picture is rather stretched a hair than loaded a whole step larger.
constexpr float StretchTolerance = 0.15f;
constexpr int LargestSide = 4094;
constexpr int WorkerCount = 3;
constexpr std::size_t MostBytesOfSmallPicture = 256 << 10;

// A picture that a worker may still be making.
struct Awaited {
    std::future<Picture> Making;
    std::optional<Picture> Made;

    bool HasArrived() const {
        return Making.valid() && Making.wait_until(Clock::time_point()) == std::future_status::ready;
    }
};

// A sprite at one size.
struct Rendition {
    int Width = 0;
    long LastDrawn = 0;
    Awaited Plain, Grey, Silhouette;

    std::array<const Awaited*, 3> Looks() const { return {&Plain, &Grey, &Silhouette}; }
};

struct Shelved {
    std::list<Rendition> Renditions;
    // The file's own width, once a load has run up against it.
    int LargestWidth = LargestSide;
    bool IsBroken = false;
};

std::unordered_map<const SpriteEntry*, Shelved> sprites;
std::optional<std::chrono::milliseconds> framePatience;
Clock::time_point deadline;
long frame = 0;
// Never less than what is held: pictures that are dropped come off it only at the next count.
std::size_t bytesHeld = 0;
bool hasGrown = false;
std::optional<Workers> workers;

template <class Work>
auto DoAside(Work work) {
    if (!workers) workers.emplace(WorkerCount);
    return workers->Begin(std::move(work));
}

// Work on such a picture would stall the frame.
bool IsLarge(const Picture& picture) { return picture.Bytes() > MostBytesOfSmallPicture; }

// Only what has no stand-in is worth a part of the frame.
void Await(const Awaited& picture, bool hasStandIn) {
    if (!framePatience) {
        picture.Making.wait();
    } else if (!hasStandIn) {
        picture.Making.wait_until(deadline);
    }
}

void Keep(Awaited& place, Picture picture) {
    bytesHeld += picture.Bytes();
    hasGrown = true;
    place.Made = std::move(picture);
}

Picture Load(const std::filesystem::path& file, int width) {
    const Bitmap full = Png::Read(file);
    if (width >= full.Width) return Picture(full);
    return Picture(full.Reduced(width, std::max(1, (full.Height * width + full.Width / 2) / full.Width)));
}

// The steps are counted from the canvas's own scale, so that a picture at its authored size gets exactly its pixels.
int WidthFor(Sprite sprite, float pixelsPerUnit) {
    const float canvas = Screen::PixelsPerUnit();
    const float step = std::ceil(std::log2(pixelsPerUnit / canvas) * SizesPerDoubling - StretchTolerance);
    return std::max(2, RoundToInt(sprite.Size().X * canvas * std::exp2(step / SizesPerDoubling)));
}

Rendition& Request(Shelved& shelved, Sprite sprite, int width) {
    const auto found = std::ranges::find(shelved.Renditions, width, &Rendition::Width);
    if (found != shelved.Renditions.end()) return *found;
    const auto file = AssetFolders::Built() / "art" / (sprite.Path() + ".png");
    return shelved.Renditions.emplace_back(width, frame, Awaited{DoAside([=] { return Load(file, width); })});
}

void Receive(Shelved& shelved, Rendition& rendition) {
    try {
        Keep(rendition.Plain, rendition.Plain.Making.get());
        const int width = int(rendition.Plain.Made->Size().X);
        if (width < rendition.Width) shelved.LargestWidth = rendition.Width = width;
    } catch (const std::exception& failure) {
        Log::Error("Cannot load a picture: {}", failure.what());
        shelved.IsBroken = true;
    }
}

Rendition* NearestLoaded(Shelved& shelved, int width) {
    Rendition* nearest = nullptr;
    for (Rendition& rendition : shelved.Renditions) {
        if (rendition.Plain.HasArrived()) Receive(shelved, rendition);
        if (!rendition.Plain.Made) continue;
        if (!nearest || std::abs(rendition.Width - width) < std::abs(nearest->Width - width)) nearest = &rendition;
    }
    return nearest;
}

Pixel Greyed(Pixel pixel) {
    const auto light = std::uint8_t((77 * pixel.R + 150 * pixel.G + 29 * pixel.B) >> 8);
    return {light, light, light, pixel.A};
}

Pixel Whitened(Pixel pixel) { return {pixel.A, pixel.A, pixel.A, pixel.A}; }

// A large picture keeps its colours until its grey is ready, and has no silhouette until then.
Picture* WithLook(Rendition& rendition, Look look) {
    Picture& plain = *rendition.Plain.Made;
    if (look == Look::Plain) return &plain;
    Awaited& changed = look == Look::Grey ? rendition.Grey : rendition.Silhouette;
    if (changed.Made) return &*changed.Made;

    const auto filter = look == Look::Grey ? Greyed : Whitened;
    if (!IsLarge(plain)) {
        Keep(changed, Picture::Filtered(*plain.Pixels(), filter));
    } else {
        if (!changed.Making.valid())
            changed.Making = DoAside([pixels = plain.Pixels(), filter] { return Picture::Filtered(*pixels, filter); });
        Await(changed, false);
        if (!changed.HasArrived()) return look == Look::Grey ? &plain : nullptr;
        Keep(changed, changed.Making.get());
    }
    return &*changed.Made;
}

// Giving a backdrop's memory back takes milliseconds, so a worker is the last to hold the pixels.
void DropDrawnBefore(long oldestKept, Shelved& shelved) {
    std::vector<std::shared_ptr<const Bitmap>> doomed;
    shelved.Renditions.remove_if([&](const Rendition& old) {
        if (old.LastDrawn >= oldestKept) return false;
        for (const Awaited* picture : old.Looks()) {
            if (picture->Made && IsLarge(*picture->Made)) doomed.push_back(picture->Made->Pixels());
        }
        return true;
    });
    if (!doomed.empty()) DoAside([doomed = std::move(doomed)]() mutable { doomed.clear(); });
}

void DropDrawnBefore(long oldestKept) {
    for (auto& [entry, shelved] : sprites) DropDrawnBefore(oldestKept, shelved);
}

void KeepToBudget() {
    std::map<long, std::size_t, std::greater<>> bytesByFrame;
    for (const auto& [entry, shelved] : sprites) {
        for (const Rendition& rendition : shelved.Renditions) {
            for (const Awaited* picture : rendition.Looks()) {
                if (picture->Made) bytesByFrame[rendition.LastDrawn] += picture->Made->Bytes();
            }
        }
    }
    bytesHeld = 0;
    for (const auto& [lastDrawn, bytes] : bytesByFrame) {
        if (bytesHeld + bytes > MemoryBudget && lastDrawn < frame) return DropDrawnBefore(lastDrawn + 1);
        bytesHeld += bytes;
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
    if (rendition->Plain.Making.valid()) {
        Await(rendition->Plain, shelved.Renditions.size() > 1);
        rendition = NearestLoaded(shelved, width);
    }
    if (!rendition || !rendition->Plain.Made) return nullptr;
    rendition->LastDrawn = frame;
    return WithLook(*rendition, look);
}

void SetPatience(std::optional<std::chrono::milliseconds> patience) { framePatience = patience; }

void BeginFrame() {
    if (std::exchange(hasGrown, false) && bytesHeld > MemoryBudget) KeepToBudget();
    ++frame;
    if (framePatience) deadline = Clock::now() + *framePatience;
}

void Drop(Sprite sprite) {
    const auto found = sprites.find(sprite.Entry());
    if (found == sprites.end()) return;
    // Whatever was drawn just now would only blink and come back.
    DropDrawnBefore(frame, found->second);
}

void DropUnused() { DropDrawnBefore(frame - FramesUntilUnused); }

void DropAll() {
    workers.reset();
    sprites.clear();
    bytesHeld = 0;
}

} // namespace Engine::SpritePictures
