/*
 * Small parts of the portal screen that draw their state from the profile or are handed it by the
 * detail panel. The depth-bound component follows OnDepthChanged; the Vortex picture is chosen
 * once, on waking.
 */
#include "run/portal/PortalParts.h"

#include "core/profile/SaveLoad.h"
#include "run/portal/UIPortalMapRings.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void DisableThisPerDepth::Start() {
    if (const auto& portal = UIPortalMapRings::Instance()) portal->OnDepthChanged.Add(this, [this] { Refresh(); });
    // The event tells only of later changes, so the present depth is applied here.
    Refresh();
}

void DisableThisPerDepth::Refresh() { SetActive(SaveLoad::Data().CurrentDepth >= _MinimumDepth); }

void DiRozaziMapImage::Awake() {
    const std::vector<Sprite> sprites = Sprite::InFolder("portal/vortex");
    // Further wins keep the last picture: with four of them, six wins give index 3.
    Node().Get<Image>()->Sprite =
        sprites.at(std::clamp(SaveLoad::Data().ConsecutiveD4Wins, 0, int(sprites.size()) - 1));
}

void UIPortalMapRingMapPreviewRow::BuildLayout() {
    const float height = _IsEnemy ? 84 : 46;
    Self(*this).Size(350, height);
    // Both kinds centre their picture 42 from the left, so portraits and icons line up and the
    // names can share one margin.
    auto place = Box(*this).Size(height).Anchor(Left, 42).Pivot(Center);
    if (_IsEnemy) Make<Image>(place, Sprite("town/tiles/open")).Fill();
    _MainImage = Picture(place).Fill(_IsEnemy ? 8 : 0);
    if (_IsEnemy) Make<Image>(place, Sprite("hero-select/tile-frame")).Fill().Tint(Colors::Health);
    _Text = Label(*this, {}, Left).Fill({.Left = 98});
    _Text->Style.Wraps = _IsEnemy;
}

void UIPortalMapRingMapPreviewRow::Show(Sprite picture, std::string_view name) {
    SetActive(true);
    _MainImage->Sprite = picture;
    _Text->SetText(name);
}

} // namespace Vesk
