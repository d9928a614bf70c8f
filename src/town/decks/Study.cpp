/*
 * Builds the parts that the deck editor's screens have in common. Chooser lays a showcase and a
 * confirm button on the left and a page with two arrows on the right, then returns the pieces for
 * its caller to fill; paging and confirming go to the callbacks.
 */
#include "town/decks/Study.h"

#include "core/DynamicImageLoader.h"
#include "engine/ui/ParticleSystem.h"
#include "ui/toolkit/effects/Motions.h"
#include "ui/toolkit/effects/Scalers.h"

namespace Vesk {

void StudyBackdrop(Parent screen) {
    Make<Image>(screen, Colors::Ink).Fill(); // hides the street until the picture has loaded
    Backdrop(screen).With<DynamicImageLoader>("decks/study");
    Motes(screen, Colors::Gold.WithAlpha(0.5f), 20);
}

ChooserParts Chooser(Parent screen, std::string_view titleTerm, std::function<void(int)> turnPage, Action onDone) {
    auto front = Blocker(screen, "Chooser");
    StudyBackdrop(front);
    auto stage = Box(front, "Stage").Fill();
    PopsIn(stage);
    auto panel = Panel(stage).Size(1620, 820).At(0, -30).With<ScalingChangerPerPlatform>(1, 1.12f);
    Banner(panel, titleTerm);

    auto stand = Box(panel).Size(360, 560).Anchor(TopLeft, 50, -90);
    Glow(stand, Colors::Gold.WithAlpha(0.5f), 620);
    auto showcase = Box(stand, "Showcase").With<Hover>(6, 1.2f);
    MainButton(panel, "UI/Global_Continue", std::move(onDone)).Named("KeepChoice").Anchor(BottomLeft, 60, 50);

    auto well = Well(panel).Fill({.Left = 450, .Bottom = 140, .Right = 44, .Top = 84});
    const auto arrow = [&](const char* name, int pages) {
        // turnPage is copied into the button, not moved, because this lambda runs twice.
        auto button = IconButton(panel, Sprite("decks/arrow"), [turnPage, pages] { turnPage(pages); }).Named(name);
        button->Picture->Node().Rotation = pages < 0 ? 180 : 0;
        // The well spans 450 to 1576 of the panel's 1620, so its middle lies 203 right of the
        // panel's. The arrows sit 80 to either side, at 123 and 283.
        return button.Anchor(Bottom, 203 + 80 * float(pages), 38);
    };
    return {showcase, Box(well, "Page").Fill(), arrow("PreviousPage", -1), arrow("NextPage", 1)};
}

} // namespace Vesk
