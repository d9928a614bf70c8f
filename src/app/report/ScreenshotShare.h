// Makes the button on its node hand a picture of the screen to the device's share sheet.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class ScreenshotShare : public Component {
public:
    void ShareScreenshot();

protected:
    void Start() override;

private:
    Routine Capture();

    RoutineHandle _Capture;
};

} // namespace Vesk
