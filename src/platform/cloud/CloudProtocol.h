// What the cloud client and its server agree on. docs/cloud.md describes the requests.
#pragma once

#include <cstddef>

namespace Platform {

enum class CloudErrorCode {
    // The client's own: no answer, or one that makes no sense.
    Transport = 0,
    InvalidInput = 1000,
    WrongLogin = 1001,
    TicketRefused = 1002,
    NotFound = 1003,
    TooLarge = 1004,
    TooSoon = 1005,
    AddressTaken = 1006,
    MailUnavailable = 1007,
    ServerFault = 1008,
    UploadPending = 1350,
};

inline constexpr std::size_t LargestCloudFile = std::size_t{4} << 20;

} // namespace Platform
