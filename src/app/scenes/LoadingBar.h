// The loading scene's bar: a shade that draws back from a golden one.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class LoadingBar : public Singleton<LoadingBar> {
public:
    void Refresh(float ratio);

protected:
    void BuildLayout() override;

private:
    Wired<Engine::Node> _LoadingMask;
    Wired<Text> _LoadingText;
};

} // namespace Vesk
