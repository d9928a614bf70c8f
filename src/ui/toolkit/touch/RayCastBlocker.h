// Takes every touch in its rectangle, so that nothing behind it reacts.
#pragma once

#include "ui/toolkit/touch/TouchElement.h"

namespace Vesk {

class RayCastBlocker : public TouchElement {};

} // namespace Vesk
