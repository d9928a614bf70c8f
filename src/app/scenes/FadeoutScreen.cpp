/*
 * Builds the curtain once, clear and parked, and from then on changes its opacity and dress.
 * SetOpacity ties drawing to blocking: the same call that sets the alpha also brings the curtain
 * on screen or takes it away. The cloth and the logo are free functions, so that other screens can
 * draw the same ones.
 */
#include "app/scenes/FadeoutScreen.h"

#include "ui/toolkit/Theme.h"

namespace Vesk {

void CurtainCloth(Parent parent) { Backdrop(parent, Sprite("title/curtain")); }

Widget<Node> GameLogo(Parent parent) {
    auto logo = Box(parent, "Logo").Size(900, 440);
    Glow(logo, Colors::Aether.WithAlpha(0.3f)).Size(1100, 620);
    Picture(logo, Sprite("title/crest"));
    TextStyle style{.Font = Font::Title, .Size = 150, .Wraps = false, .OutlineWidth = 9};
    // The rim copy lies 9 units below the gold one and is made first, so it shows as an edge
    // beneath the letters.
    Words(logo, style, "UI/Title_Name").Size(900, 200).At(0, -67).Tint(Colors::Rim);
    Words(logo, style, "UI/Title_Name").Size(900, 200).At(0, -58).Tint(Colors::Gold);
    return logo;
}

void FadeoutScreen::BuildLayout() {
    // The look is a child of the blocker, so SetSeeThrough can stop drawing it while the blocker
    // stays.
    _Look = Box(Blocker(*this), "Curtain").Fill();
    CurtainCloth(_Look);
    _Logo = GameLogo(_Look);
    _Text = Label(_Look, "UI/Curtain_SavingToCloud").Width(900).At(0, -330);
    Node().Alpha = 0;
    StartParked(*this);
}

void FadeoutScreen::SetOpacity(float opacity) {
    Node().Alpha = opacity;
    // Even an opacity of 0.01 keeps the curtain in place and blocking; it leaves the screen at 0.
    if (opacity > 0) {
        ShowCenterScreen(*this);
    } else {
        HideOffscreen(*this);
    }
}

void FadeoutScreen::Dress(bool showLogo, bool showSavingToCloud) {
    _Logo->SetActive(showLogo);
    _Text->SetActive(showSavingToCloud);
}

} // namespace Vesk
