// The pixels of sprites, each reduced to about the size at which it is shown. Files are read on other threads.
#pragma once

#include <chrono>
#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/render/Atlas.h"

namespace Engine::SpritePictures {

enum class Look { Plain, Grey, Silhouette };

// The picture for a sprite that is shown at so many pixels to one of its own units. While that one is loading it is
// another size of the same sprite, or null. A sprite that does not exist is warned of once.
Picture* Find(Sprite sprite, float pixelsPerUnit, Look look = Look::Plain);

// How long a frame may wait for files. With no limit, every frame is complete.
void SetPatience(std::optional<std::chrono::milliseconds> patience);
// Also drops the pictures that have gone undrawn the longest, if there are too many.
void BeginFrame();

void Drop(Sprite sprite);
void DropUnused();
void DropAll();

} // namespace Engine::SpritePictures
