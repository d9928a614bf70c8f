/*
 * Holds the installed services or lends a default; replacing installed ones destroys them, which
 * ends references to them.
 */
#include "platform/device/DeviceServices.h"

namespace Platform {

namespace {
std::unique_ptr<DeviceServices> installed;
}

DeviceServices& DeviceServices::Current() {
    static DeviceServices desktop;
    return installed ? *installed : desktop;
}

void DeviceServices::Install(std::unique_ptr<DeviceServices> services) { installed = std::move(services); }

} // namespace Platform
