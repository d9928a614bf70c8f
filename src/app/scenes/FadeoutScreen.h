// The curtain that covers the screen between scenes. While it is not clear, nothing behind it can be pressed.
#pragma once

#include "core/Singleton.h"
#include "engine/ui/Widget.h"

namespace Vesk {

class FadeoutScreen : public Singleton<FadeoutScreen> {
public:
    void SetOpacity(float opacity);
    void Dress(bool showLogo, bool showSavingToCloud);
    // Still blocks, but is not drawn.
    void SetSeeThrough(bool isSeeThrough) { _Look->Drawn = !isSeeThrough; }

protected:
    void BuildLayout() override;

private:
    Wired<Engine::Node> _Look;
    Wired<Engine::Node> _Logo;
    Wired<Engine::Node> _Text;
};

// The curtain's ground, and the game's name on its crest.
void CurtainCloth(Parent parent);
Widget<Node> GameLogo(Parent parent);

} // namespace Vesk
