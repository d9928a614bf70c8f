#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

constexpr int Frames = 7; // as many as fit side by side

} // namespace

void UICardDiscarder::BuildLayout() {
    Self(*this).Fill();
    _Background = Make<Image>(*this, Colors::Dimmer).Named("PickBackdrop").Fill();
    Glow(_Background, Colors::Aether.WithAlpha(0.3f), 1100).At(0, 90);

    auto content = Box(_Background).Fill();
    PopsIn(content);
    _Hint = Label(content).Named("Hint").Size(1400, 40).At(0, 322).Tint(Colors::Muted);

    _FrameRow = Box(_Background, "Frames").Size(1900, 360).At(0, 90).Scale(0.92f).Row(Spacing::Normal);
    for (int index = 0; index < Frames; ++index) {
        _DiscardFrames.push_back(Picture(_FrameRow, Sprite("card/pick-frame")).Named("PickFrame"));
    }

    // Not under the backdrop: a step that needs no picks shows its prompt without one.
    _PromptStage = Box(*this, "PromptStage").Fill().Inactive();
    PopsIn(_PromptStage);
    _Text = Title(_PromptStage).Named("Prompt").Size(1600, 80).At(0, 390);
}

} // namespace Vesk
