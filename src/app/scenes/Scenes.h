// The game's scenes, and the way into the first.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

// Loads the starting scene on the current host. The start-up runs from the next frame on.
void LaunchGame();

void BuildTownScene(Node& scene);
void BuildGameplayScene(Node& scene);

} // namespace Vesk
