/*
 * Takes the processor time at the start of a frame, and at its end has the draw list built,
 * reports the cost and remembers the textures.
 */
#include "FrameMeter.h"

#include "Figures.h"
#include "engine/base/Time.h"
#include "engine/render/DrawList.h"

namespace Vesk::Bench {

using namespace Engine;

FrameMeter::FrameMeter(Host& host, std::function<void(const FrameCost&)> onFrame)
    : _Host(host), _OnFrame(std::move(onFrame)) {
    host.OnFrameBegins.Add(this, [this] { _FrameStart = CpuMilliseconds(); });
    host.OnFrameEnded.Add(this, [this] { EndFrame(); });
}

void FrameMeter::EndFrame() {
    if (Time::FrameCount() % DrawsEvery != 0) return;
    const DrawList& list = _Host.BuildDrawList();
    // The list is built before the time is read, so its making counts, while the loop below and
    // the callback do not.
    const FrameCost cost{CpuMilliseconds() - _FrameStart, int(list.Batches().size()), int(list.Vertices().size())};
    for (const Batch& batch : list.Batches()) {
        batch.Texture->Patches.clear(); // as if they had been uploaded
        _Textures.insert(batch.Texture);
    }
    _OnFrame(cost);
}

double FrameMeter::TextureMegabytes() {
    // Drops the dead ones first, so that lock() below gives a texture for each that is left.
    std::erase_if(_Textures, [](const auto& texture) { return texture.expired(); });
    double pixels = 0;
    for (const auto& texture : _Textures) pixels += texture.lock()->Width * texture.lock()->Height;
    return pixels * sizeof(Pixel) / Megabyte;
}

} // namespace Vesk::Bench
