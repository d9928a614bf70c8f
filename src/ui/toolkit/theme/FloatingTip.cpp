/*
 * Keeps a text box under the world's root while the component is enabled: OnEnable makes and fills
 * it, LateUpdate moves it along with the owner, and OnDisable destroys it, since it is no child of
 * this node.
 */
#include "ui/toolkit/theme/FloatingTip.h"

#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

namespace {
constexpr float Gap = 12;
}

void FloatingTip::SetTexts(std::string title, std::string description) {
    _Title = std::move(title);
    _Description = std::move(description);
    // Refresh prefers a term to a text, so the terms have to go.
    _Term = _TitleTerm = "";
    if (_Box) Refresh();
}

void FloatingTip::OnEnable() {
    auto box = Make<UISimpleTextBox>(World::Root()).Named("Tooltip");
    PopsIn(box);
    _Box = box;
    Refresh();
}

void FloatingTip::Refresh() {
    _Box->SetTexts(_TitleTerm.empty() ? _Title : Translate(_TitleTerm),
                   _Term.empty() ? _Description : Translate(_Term));
    // The new texts may have changed the box's height, on which its place depends.
    LateUpdate();
}

// Above its owner where there is room, else below.
void FloatingTip::LateUpdate() {
    if (!_Box) return;
    Engine::Node& box = _Box->Node();
    const Rect owner = Node().Parent()->WorldBounds();
    const float reach = Gap + box.Size().Y / 2;
    // Needs the box's height and a gap on both sides of it: 124 units for a box 100 high.
    const bool fitsAbove = owner.Max.Y + 2 * reach <= Screen::VisibleRect().Max.Y;
    box.SetPosition({owner.Center().X, fitsAbove ? owner.Max.Y + reach : owner.Min.Y - reach});
    KeepInsideScreen(box, Gap, Vec2{1, 1});
}

void FloatingTip::OnDisable() {
    if (_Box) std::exchange(_Box, nullptr)->Node().Destroy();
}

} // namespace Vesk
