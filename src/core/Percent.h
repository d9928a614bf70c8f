// Turns a percentage into a factor: `damage * bonus * Percent`.
#pragma once

namespace Vesk {

inline constexpr float Percent = 0.01f;

} // namespace Vesk
