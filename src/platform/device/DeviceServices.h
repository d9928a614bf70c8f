// What only some devices offer. A desktop has none of it, and so these defaults do nothing and send nothing anywhere;
// a port, or a test, installs its own.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    static DeviceServices& Current();
    // Null brings back the defaults.
    static void Install(std::unique_ptr<DeviceServices> services);

    virtual std::string PlatformName() const { return "Linux"; }
    // 0 on anything but Android.
    virtual int GetAndroidVersion() const { return 0; }
    // Tells the campaign-attribution service that the game was started.
    virtual void ReportLaunch() {}
    // Sends an event to the analytics service.
    virtual void ReportEvent(std::string_view /*name*/, const std::map<std::string, std::string>& /*entries*/) {}
    virtual void UseSmallActivityIndicator() {}
    virtual void Share(const std::filesystem::path& /*file*/, std::string_view /*subject*/, std::string_view /*text*/) {
    }
    // False when the clip cannot be played.
    virtual bool PlayVideo(std::string_view /*clip*/, float /*volume*/) { return false; }
    virtual bool IsVideoPlaying() const { return false; }
};

} // namespace Platform
