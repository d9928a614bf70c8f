/*
 * Builds the colour picker: numbered slots on top, the palette below them and the answers at the
 * bottom, each wired to a handler of the chooser. The loop index doubles as the handler's
 * argument, so slots follow the order of the chosen colours and swatches that of the settings
 * palette.
 */
#include "core/settings/UISettings.h"
#include "town/heroes/UIEntityColorChooser.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Scalers.h"

namespace Vesk {

void UIEntityColorChooser::BuildLayout() {
    Self(*this).Fill();
    auto stage = Box(*this, "Stage").Fill();
    PopsIn(stage);
    auto panel = Panel(stage).Size(740, 780).At(440, -20).With<ScalingChangerPerPlatform>(1, 1.15f);
    Banner(panel, "Characters/Colors_Title");

    auto layers = Box(panel, "Layers").Size(600, 150).Anchor(Top, 0, -84).Row(48);
    for (int i = 0; i < std::ssize(_ChosenColorImages); ++i) {
        // The index is captured by value, because the tap comes long after the loop variable is
        // gone.
        auto layer = Pressable(layers, fmt::format("Layer{}", i), [this, i] { OnChosenColorTapped(i); }).Size(124);
        _ChosenColorImages[i] = Picture(layer->Face, Sprite("hero-select/swatch")).Fill();
        _ChosenColorFrames[i] = Picture(layer->Face, Sprite("hero-select/swatch-ring")).Fill(-16);
        // Labels count from 1 and handlers from 0, so the slot labelled 1 passes 0.
        Number(layer->Face, 40)->SetText(std::to_string(i + 1));
    }
    Caption(panel, "Characters/Colors_Hint").Width(640).Anchor(Top, 0, -244);

    // Six columns take 6 * 88 + 5 * 14 = 598 of the 640 units; a seventh would need 700.
    auto palette = Well(panel).Size(640, 330).Anchor(Top, 0, -290).Grid({88, 88}, {14, 14}, 6, Center);
    const std::vector<Color>& colors = UISettings::Instance()->ColorPickerColors;
    for (int i = 0; i < std::ssize(colors); ++i) {
        auto swatch = Pressable(palette, fmt::format("Swatch{}", i), [this, i] { ChooseColor(i); });
        Picture(swatch->Face, Sprite("hero-select/swatch")).Fill().Tint(colors[i]);
    }

    auto answers = Box(panel).Size(660, 84).Anchor(Bottom, 0, 42).Row(Spacing::Normal);
    Button(answers, "UI/Global_Cancel", [this] { Cancel(); }).Named("CancelColors").Width(200);
    Button(answers, "Characters/Colors_Default", [this] { DefaultColors(); }).Width(200);
    MainButton(answers, "Editor/Editor_Done", [this] { Done(); }).Named("KeepColors").Size(210, 84);
    StartParked(*this);
}

} // namespace Vesk
