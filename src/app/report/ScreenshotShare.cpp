/*
 * Turns a press on the node's button into an image file and passes that file to the device's
 * sharing service, with a translated title and message. The press starts a routine, whose handle
 * keeps a second press from starting another capture while one is under way.
 */
#include "app/report/ScreenshotShare.h"

#include "engine/host/Application.h"
#include "engine/scene/Screen.h"
#include "platform/device/DeviceServices.h"
#include "ui/toolkit/controls/NativeTouchButton.h"

namespace Vesk {

void ScreenshotShare::Start() {
    Ref<NativeTouchButton>(Node().Get<NativeTouchButton>())->OnClick.Add(this, [this] { ShareScreenshot(); });
}

void ScreenshotShare::ShareScreenshot() {
    if (!_Capture.IsRunning()) _Capture = StartRoutine(Capture());
}

Routine ScreenshotShare::Capture() {
    // The picture is taken once the frame is complete, not from the middle of its update.
    co_await EndOfFrame();
    // The area is centred on the world's origin: a reference size of 1920 by 1080 would run from
    // (-960, -540) to (960, 540) before the conversion to screen points.
    const Vec2 corner = Screen::ReferenceSize / 2;
    const auto file = Application::CacheFolder() / "palvoria.png";
    // Each capture uses the same file name. If saving fails, the routine ends here and nothing is
    // shared.
    if (!Application::SaveScreenshot(file, Rect{Screen::FromWorld(-corner), Screen::FromWorld(corner)})) co_return;
    Platform::DeviceServices::Current().Share(file, Translate("UI/Title_Name"), Translate("UI/Share_Message"));
}

} // namespace Vesk
