// What must hold between any two moves, whatever the player does.
#pragma once

namespace Vesk::Autoplay {

// Logs an error for each thing that does not.
void CheckInvariants();

} // namespace Vesk::Autoplay
