// The auras that heroes wear in their second pose.
#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/ui/ParticleSystem.h"

namespace Vesk {

// The aura that a hero's `AltArtParticles` names, not yet playing. An unknown name is logged and gives none.
Ref<ParticleSystem> MakeStanceParticles(Node& parent, std::string_view name);

} // namespace Vesk
