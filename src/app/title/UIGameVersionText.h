// Makes the text on its node show the game's version.
#pragma once

#include "core/Prelude.h"
#include "engine/host/Application.h"
#include "engine/ui/Text.h"

namespace Vesk {

class UIGameVersionText : public Component {
protected:
    void Awake() override { Ref<Text>(Node().Get<Text>())->SetText("Game Version: " + Application::Version()); }
};

} // namespace Vesk
