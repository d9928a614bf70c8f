#include "app/scenes/LoadingBar.h"

#include "ui/toolkit/Theme.h"

namespace Vesk {

namespace {
constexpr Vec2 BarSize{875, 36};
}

void LoadingBar::BuildLayout() {
    const auto bar = Bar(*this, Colors::Gold, BarSize);
    // Laid on its side, so that the mask's bottom is the bar's left end.
    _LoadingMask = Box(bar.Track, "Mask").Size(BarSize.Y, BarSize.X).Rotate(-90).Masked();
    Make<Image>(_LoadingMask, bar.Track->Sprite).Size(BarSize).Rotate(90)->BorderScale = bar.Track->BorderScale;
    _LoadingText = bar.Value;
    _LoadingText->Node().SetAsLastSibling();
    Refresh(0);
}

void LoadingBar::Refresh(float ratio) {
    _LoadingMask->MaskInsets = {.Bottom = ratio * BarSize.X};
    _LoadingText->SetText(Format("{0}%", RoundToInt(ratio * 100)));
}

} // namespace Vesk
