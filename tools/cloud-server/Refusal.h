// Thrown to turn a request down. The message is shown to the player.
#pragma once

#include <stdexcept>

#include "platform/cloud/CloudProtocol.h"

namespace Cloud {

using Code = Platform::CloudErrorCode;

struct Refusal : std::runtime_error {
    Refusal(Code why, const char* message) : std::runtime_error(message), Why(why) {}

    Code Why;
};

} // namespace Cloud
