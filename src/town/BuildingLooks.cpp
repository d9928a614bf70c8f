/*
 * Dresses the town's buildings and makes the decorative pieces that its layouts share. LookOf is
 * the one place that ties a building to its folder, title and light, and both the outside picture
 * and the interior draw on it. The other functions each build a widget under the given parent and
 * return it, so the caller can go on to place it. The particle effects use white particles and
 * take their colour from a tint.
 */
#include "town/BuildingLooks.h"

#include "engine/ui/ParticleSystem.h"
#include "ui/toolkit/effects/Fades.h"
#include "ui/toolkit/effects/Motions.h"
#include "ui/toolkit/effects/Scalers.h"

namespace Vesk {

namespace {

constexpr Vec2 InteriorSize{1600, 820};
// How far the wall is inset on each side, so that its edge lies beneath the frame: a room of 1600
// by 820 has a wall of 1560 by 780.
constexpr float FrameWidth = 20;

struct Look {
    // Below `town/`, with the pictures `outside`, `frame` and `wall`.
    std::string Folder;
    // Only a view, so the text must outlive the look. The literals in LookOf do.
    std::string_view TitleTerm;
    Color Light;

    // For the forge, "wall" gives "town/forge/wall".
    Sprite Part(std::string_view name) const { return Sprite(fmt::format("town/{}/{}", Folder, name)); }
};

Look LookOf(Building building) {
    switch (building) {
        case Building::GuildHall: return {"guild", "UI Town/Guild_Title", Colors::Gold};
        case Building::Forge: return {"forge", "UI Town/Forge_Title", Colors::Ember};
        case Building::Market: return {"market", "UI Town/Market_Title", Colors::Gold};
        case Building::Shrine: return {"shrine", "UI Town/Shrine_Title", Colors::Aether};
        // Any building without a case of its own gets the look of the quest board.
        default: return {"board", "UI Town/Quests_Title", Colors::Parchment};
    }
}

// Clear, full, clear: a particle fades in and out again instead of popping up.
const std::vector<Color> Twinkle{Color::White().WithAlpha(0), Color::White(), Color::White().WithAlpha(0)};

} // namespace

Sprite PictureOf(Building building) { return LookOf(building).Part("outside"); }

DialogParts Interior(Parent parent, Building building, Action onClose) {
    const Look look = LookOf(building);
    const auto dialog = Dialog(parent, look.TitleTerm, InteriorSize, std::move(onClose));
    // The dialog's own frame picture is taken away, because the room below brings the building's.
    dialog.Frame.At(0, -44).With<ScalingChangerPerPlatform>(1, 1.12f)->Sprite = {};

    auto room = Box(dialog.Frame, "Room").Fill();
    // The dialog has already made its own parts in this frame. As first sibling, the room lies
    // beneath them.
    room->SetAsFirstSibling();
    // The mask cuts off the glow and the motes, which are children of the wall. The glow is 1700
    // across and would otherwise spill out of the room.
    auto wall = Make<Image>(room, look.Part("wall"), ImageFit::Tile).Fill(FrameWidth).Masked();
    PulsingGlow(wall, look.Light.WithAlpha(0.3f), 1700).At(0, -300);
    Motes(wall, look.Light.WithAlpha(0.6f), 24);
    // Made after the wall and beside it, so it covers the wall's edge and is not cut by the mask.
    Make<Image>(room, look.Part("frame")).Fill();
    return dialog;
}

Widget<Image> Wallet(Parent parent) {
    return CurrencyPill(parent, {Currency::Gold, Currency::AetherMat, Currency::Gems})
        .Anchor(TopLeft, Spacing::Margin, -Spacing::Normal)
        .With<ScalingChangerPerPlatform>(1, 1.12f);
}

Widget<NativeTouchButton> PriceButton(Parent parent, std::string name, Ref<Text>& amount, Action onClick) {
    // The caption is left empty, as the price takes its place.
    auto button = Button(parent, {}, std::move(onClick)).Named(std::move(name)).Size(200, 68);
    amount = Price(button, Currency::Gold, 28); // beside the face, so that it keeps its colour when that turns grey
    // Moves the number's parent and not the number, so that whatever stands with it in there moves
    // too.
    amount->Node().Parent()->AnchoredPosition.Y = 3;
    return button;
}

Widget<Node> Lantern(Parent parent) {
    const Sprite picture("town/lantern");
    // Takes the size of the picture, so that the pivot at the top is the point where the lantern
    // hangs.
    auto lantern = Box(parent, "Lantern").Size(picture.Size()).Pivot(Top).With<UILanternSwinger>(1.6f, 7);
    // A child of the lantern, so the light swings along with it. It pulses faster than the default
    // of 1.5.
    PulsingGlow(lantern, Colors::Ember.WithAlpha(0.7f), 230, 4).At(0, -12);
    Picture(lantern, picture);
    return lantern;
}

Widget<ParticleSystem> Sparkles(Parent parent, Vec2 area) {
    // Nine stars a second that live 1.25 seconds on average keep about eleven in view. Changing
    // the rate or the lifetime changes that number.
    const ParticleStyle style{.Sprite = Sprite("vfx/star"),
                              .Rate = 9,
                              .Lifetime = {0.9f, 1.6f},
                              .Speed = {15, 45},
                              .Spread = 40,
                              .Size = {18, 44},
                              .Spin = {-60, 60},
                              .Colors = Twinkle,
                              .Area = area,
                              .Shape = EmitShape::Ellipse,
                              .Additive = true,
                              .Loops = true,
                              .Prewarm = true};
    return Make<ParticleSystem>(parent, style).Tint(Colors::Gold).OutsideLayout();
}

Widget<ParticleSystem> StarBurst(Parent parent, Color color) {
    // Does not ask to loop, unlike the other two effects. All 36 stars start within 0.1 seconds
    // and live at most 1.2, so a burst is over after about 1.3 seconds.
    const ParticleStyle style{.Sprite = Sprite("vfx/star"),
                              .Burst = 36,
                              .Duration = 0.1f,
                              .Lifetime = {0.5f, 1.2f},
                              .Speed = {200, 700},
                              .Gravity = {0, -500},
                              .Drag = 2,
                              .Size = {16, 42},
                              .Spin = {-300, 300},
                              .Colors = {Color::White(), Color::White(), Color::White().WithAlpha(0)}};
    return Make<ParticleSystem>(parent, style).Tint(color).OutsideLayout();
}

Widget<ParticleSystem> Embers(Parent parent, float width) {
    // Born along a strip as wide as asked and only 10 high. Ten a second with a mean life of 1.7
    // seconds make about 17 at a time, each shrinking to 0.4 of its size.
    const ParticleStyle style{.Sprite = Sprite("ui/mote"),
                              .Rate = 10,
                              .Lifetime = {1, 2.4f},
                              .Speed = {40, 110},
                              .Spread = 50,
                              .Size = {14, 30},
                              .EndScale = 0.4f,
                              .Colors = Twinkle,
                              .Area = {width, 10},
                              .Additive = true,
                              .Loops = true,
                              .Prewarm = true};
    // Kept out of the layout, so that the effect can be put into a row or column without taking up
    // a place there.
    return Make<ParticleSystem>(parent, style).Tint(Colors::Ember).OutsideLayout();
}

Widget<Image> PulsingGlow(Parent parent, Color color, float size, float frequency) {
    const FadeInAndOut::Settings pulse{.Frequency = frequency, .FrequencyRandomizer = 0.3f, .DimAmplitude = 0.3f};
    // The opacity moves from the colour to the widget, so that it counts once: 0.3 stays 0.3,
    // where setting it on both would give 0.09.
    return Glow(parent, color.WithAlpha(1), size).Alpha(color.A).With<FadeInAndOut>(pulse);
}

} // namespace Vesk
