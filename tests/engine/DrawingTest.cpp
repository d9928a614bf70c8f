/*
 * Checks what reaches the screen, how drawing is batched, how textures and text are prepared and
 * how particles behave. Small scenes are built under the scene root and then judged by single
 * captured pixels, or by the vertices and batches of the draw list. Particle cases count particles
 * or compare positions over simulated time. The gallery at the end shows many features together
 * and saves screenshots for the eye, since only errors and an empty picture make it fail.
 */
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Screen.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "support/SceneTest.h"

using namespace Engine;

namespace {

constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255};

class Drawing : public SceneTest {
protected:
    Drawing() : SceneTest({.Size = Vec2{480, 270}}) {}

    static Widget<Image> Square(Parent parent, Color color = Color::White()) {
        return Make<Image>(parent, color).Size(400);
    }

    // Takes a new capture on each call, so changes made between two checks are seen.
    Pixel At(Vec2 world) {
        const Bitmap screen = Host().Capture();
        const Vec2 point = Screen::FromWorld(world);
        // World height grows upwards while bitmap rows count down, so with 270 rows a height of 0
        // is row 269.
        return screen.At(int(point.X), screen.Height - 1 - int(point.Y));
    }

    Node& Scene = World::SceneRoot();
};

TEST_F(Drawing, OpacityNestsAndAdditiveLightAdds) {
    Square(Box(Scene).Alpha(0.5f), {1, 0, 0, 1}).Alpha(0.8f);
    // Both opacities multiply: 0.5 times 0.8 is 0.4, and 0.4 of 255 is 102.
    EXPECT_EQ(At({}), (Pixel{102, 0, 0, 255}));
    Square(Scene, {0.2f, 1, 0, 1})->Additive = true;
    // The additive square adds 0.2 of 255, which is 51, to the red 102, and its full green to 0.
    EXPECT_EQ(At({}), (Pixel{153, 255, 0, 255}));
}

TEST_F(Drawing, MasksNestTurnAndMirror) {
    // Turned by 45 degrees, the square reaches about 283 along each axis.
    const auto diamond = Box(Scene).Size(400).Rotate(45).Masked();
    // Turning back by 45 degrees makes this mask upright again within the tilted one.
    const auto inner = Box(diamond).Size(1000).Rotate(-45).Masked();
    inner->MaskInsets.Left = 500;
    // The inset of 500 cuts off the left half of 1000, and mirroring moves the cut to the right.
    inner->Scale.X = -1;
    Square(inner).Size(2000);
    // This point is beyond the 200 of an upright square but inside the diamond, and on the side
    // that the mirrored inset leaves open.
    EXPECT_EQ(At({-250, 0}), White);
    // An upright square would include this point; the diamond does not, as 180 + 180 is more than
    // 283.
    EXPECT_EQ(At({-180, 180}), Black);
    // Inside the diamond, but on the side that the inset removes.
    EXPECT_EQ(At({100, 0}), Black);
}

TEST_F(Drawing, FillsShowTheirShare) {
    struct Case {
        FillMethod Fill;
        float Amount;
        Vec2 Lit, Dark;
    };
    const auto image = Square(Scene);
    // The image spans -200 to 200, and each pair of points lies just on either side of the edge. A
    // quarter from the left ends at -200 + 100 = -100, between -110 and -90. Round fills start at
    // the top: an eighth clockwise ends on the upper right diagonal, and five eighths the other
    // way end on the lower right one.
    for (const auto& [fill, amount, lit, dark] :
         {Case{FillMethod::FromLeft, 0.25f, {-110, 0}, {-90, 0}}, Case{FillMethod::FromTop, 0.75f, {0, -90}, {0, -110}},
          Case{FillMethod::Clockwise, 0.125f, {90, 110}, {110, 90}},
          Case{FillMethod::Clockwise, 0.875f, {-110, 90}, {-90, 110}},
          Case{FillMethod::CounterClockwise, 0.625f, {90, -110}, {110, -90}}}) {
        image->Fill = fill;
        image->FillAmount = amount;
        EXPECT_EQ(At(lit), White) << amount;
        EXPECT_EQ(At(dark), Black) << amount;
    }
}

TEST_F(Drawing, WhatCannotBeSeenIsNotListed) {
    // Each picture has a different reason to be left out: it is inactive, under a transparent
    // parent, far off the screen, outside a mask, not drawn, or without a file. If one of the
    // reasons failed, its vertices would show up alone.
    Square(Scene).Inactive();
    Square(Box(Scene).Alpha(0));
    Square(Scene).At(0, -20000);
    Square(Box(Scene).Masked()).At(400, 0);
    Square(Scene).Node().Drawn = false;
    Make<Image>(Scene, Sprite("no/such/picture"));
    EXPECT_THAT(Host().BuildDrawList().Vertices(), testing::IsEmpty());
}

TEST_F(Drawing, PicturesTextMasksAndParticlesShareOneBatch) {
    for (int i = 0; const Sprite frame : Sprite::InFolder("card/frames")) {
        // A different angle for each card keeps the masks from all being upright.
        const auto card = Make<Image>(Scene, frame).Size(240, 336).Rotate(float(i++)).Masked();
        Make<Text>(card, TextStyle{.OutlineWidth = 2})->SetText("Deal <b>5</b>");
        Make<ParticleSystem>(card, ParticleStyle{.Additive = true})->Emit(5);
    }
    // Plain pictures, text and additive particles take turns here under changing masks. If a
    // switch between them ended a batch, the count would go above 1.
    EXPECT_EQ(Host().BuildDrawList().Batches().size(), 1);
}

TEST_F(Drawing, MuchNewTextIsWholeAtOnceAndSharpensOverSomeFrames) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    Make<Text>(Scene, TextStyle{.Size = 60, .Wraps = false})->SetText(letters);
    // Each letter already has its four corners in the first list, 144 for 36 letters, though some
    // glyphs are still put off.
    EXPECT_EQ(Host().BuildDrawList().Vertices().size(), 4 * letters.size());
    EXPECT_TRUE(Typeface::HasPutOffGlyphs());
    Host().Capture();
    EXPECT_FALSE(Typeface::HasPutOffGlyphs());
}

TEST(Atlas, OverflowGetsItsOwnTextureUntilRoomIsMade) {
    Atlas atlas;
    // Together these need 60 x 600 x 600 = 21.6 million pixels, more than the shared texture
    // holds.
    std::vector<Picture> pictures(60, Picture(Bitmap(600, 600)));
    atlas.Place(pictures.front());
    atlas.BeginFrame(); // too large for the first texture, which gives way to the full one at once
    for (Picture& picture : pictures) atlas.Place(picture);
    const auto shared = pictures.front().Home();
    EXPECT_EQ(pictures[1].Home(), shared);
    EXPECT_NE(pictures.back().Home(), shared);

    // Many frames in which no picture is placed let the old ones give way.
    for (int frame = 0; frame < 1000; ++frame) atlas.BeginFrame();
    // The picture that had to go elsewhere is placed first now, so it gets into the shared
    // texture.
    atlas.Place(pictures.back());
    atlas.Place(pictures.front());
    EXPECT_EQ(pictures.back().Home(), shared);
    // Both may now share a texture, so different coordinates show that neither has taken the
    // other's place.
    EXPECT_NE(pictures.back().Uv(), pictures.front().Uv());
}

TEST(Bitmap, ReducingAveragesFineDetailAndLeavesNoFringe) {
    Bitmap stripes(60, 60);
    // The width is even, so every second column becomes white.
    for (std::size_t i = 0; i < stripes.Pixels.size(); i += 2) stripes.Pixels[i] = White;
    // Each new pixel covers 60 / 11, or about 5.45, old ones, so stripes at its border have to
    // count in part. Half of them white gives an alpha near 128.
    const Pixel middle = stripes.Reduced(11, 11).At(5, 5);
    EXPECT_NEAR(middle.A, 128, 3);
    // Colour has to shrink along with alpha; otherwise the edges would get a light or dark rim.
    EXPECT_EQ(middle.R, middle.A);
}

using Particles = Drawing;

TEST_F(Particles, AreAsManyWhetherWatchedOrNotAndFadeAfterAStop) {
    const ParticleStyle style{.Rate = 30, .Lifetime = 1, .Loops = true, .PlaysOnEnable = true};
    const auto watched = Make<ParticleSystem>(Scene, style), ignored = Make<ParticleSystem>(Scene, style);
    // The count stays near 30, so the condition is not met and the run lasts the full 5 seconds.
    // Its purpose is to read the watched particles all the time, while the others are read only at
    // the end.
    RunUntil([&] { return watched->Particles().size() > 100; }, 5);
    // 30 new particles per second, each living 1 second, leave about 30 alive.
    EXPECT_NEAR(watched->Particles().size(), 30, 2);
    EXPECT_NEAR(ignored->Particles().size(), 30, 2);

    ignored->Stop();
    RunFor(0.5f);
    EXPECT_TRUE(ignored->IsPlaying());
    // Stopping only ends the supply. After half a lifetime about half of the 30 are left, and the
    // system counts as playing until the last is gone.
    EXPECT_NEAR(ignored->Particles().size(), 15, 2);
    RunFor(0.6f);
    EXPECT_FALSE(ignored->IsPlaying());
    EXPECT_THAT(ignored->Particles(), testing::IsEmpty());
}

TEST_F(Particles, ReplayAlikeAndLeaveTheSharedStreamAlone) {
    Random::Seed(5);
    const auto burst = Make<ParticleSystem>(Scene, ParticleStyle{.Burst = 10, .Speed = {50, 200}});
    burst->Simulate(0.5f);
    const Vec2 place = burst->Particles().at(9).Position;
    burst->Simulate(0.8f);
    burst->Simulate(0.5f);
    RunFor(2);
    // Going to 0.8 and back to 0.5 gives the same place, so each call starts from the beginning.
    // The 2 seconds of running must not move it either.
    EXPECT_EQ(burst->Particles().at(9).Position, place);

    burst->Play();
    EXPECT_EQ(burst->Particles().size(), 10);
    // The shared stream still has its first number to give, so the particles drew theirs
    // elsewhere.
    EXPECT_EQ(Random::Stream().Next(), SeededRandom(5).Next());
}

// Every feature on one screen, to look at with PALVORIA_SHOTS set.
class Gallery : public SceneTest {
protected:
    Widget<Image> Exhibit(std::string_view path, ImageFit fit = ImageFit::Contain) const {
        // The box takes the cell in the grid, so the picture inside can be turned or sheared
        // without disturbing its neighbours.
        return Make<Image>(Box(Pictures), Sprite(path), fit).Fill();
    }

    Widget<Text> Line(std::string_view value, TextStyle style = {}) const {
        const auto text = Make<Text>(Lines, style).Size(580, 110).Tint(Color::Hex(0xf4e9cf));
        text->SetText(value);
        return text;
    }

    void ShowPictures() const {
        const auto card = [this] { return Exhibit("card/frames/strike"); };
        Exhibit("ui/panel", ImageFit::Stretch);
        Exhibit("ui/button-main", ImageFit::Stretch).Rotate(12);
        Exhibit("card/frames/spell", ImageFit::Cover);
        Exhibit("vfx/drop", ImageFit::Tile)->TileOffset = {0.5f, -0.25f};
        card().Rotate(-8);
        card()->GreyAmount = 0.5f;
        card()->GreyAmount = 1;
        card()->Shear = {40, 0};
        card()->FillAmount = 0.6f;
        const auto dial = Exhibit("ui/round");
        dial->Fill = FillMethod::Clockwise;
        dial->FillAmount = 0.7f;
        for (const float alpha : {1.0f, 0.5f}) {
            const auto outlined = Exhibit("inline/nce-spritesheet-combat").Alpha(alpha);
            outlined->OutlineColor = Color::Hex(0xe9c46a);
            outlined->OutlineWidth = 5;
            outlined->ShadowColor = Color::Black().WithAlpha(0.6f);
            outlined->ShadowOffset = {12, -12};
        }
        for (const float degrees : {0, 5}) Make<Image>(Box(Pictures), Color::White()).Size(150, 1).Rotate(degrees);
        const auto porthole = Make<Image>(Box(Pictures), Color::Hex(0x446688)).Size(130).Rotate(20).Masked();
        // Turned back by the same 20 degrees, the text is level while the mask around it stays
        // tilted.
        Make<Text>(porthole, TextStyle{.Size = 60, .Wraps = false}).Rotate(-20)->SetText("Masked");
        Make<ParticleSystem>(Pictures, ParticleStyle{.Rate = 80,
                                                     .Speed = {60, 120},
                                                     .Spread = 40,
                                                     .Size = {30, 60},
                                                     .EndScale = 0.3f,
                                                     .Colors = {Color::Hex(0xffd070), Color::Hex(0xd03010, 0)},
                                                     .Additive = true})
            ->Simulate(1);
        Make<ParticleSystem>(
            Pictures,
            ParticleStyle{
                .Sprite = Sprite("vfx/star"), .Burst = 14, .Speed = {80, 260}, .Size = 40, .Spin = {-200, 200}})
            ->Simulate(0.3f);
    }

    void ShowTexts() const {
        constexpr std::string_view Prose =
            "The quick brown fox, AVAST, takes 1,234 damage and wakes the Wyvern of Łódź × 2…";
        Line("Palvoria Town", {.Font = Font::Title, .Size = 64, .OutlineWidth = 4});
        Line("-128 +47 0/9 @&8", {.Font = Font::Number, .Size = 56, .OutlineWidth = 5});
        Line(
            "<b>Bold</b> <i>italic</i> <b><i>both</i></b> <s>struck</s> <color=#e9c46a>gold</color> "
            "<size=1.5em>big</size> x<voffset=0.4em><size=18>2");
        Line(Prose, {.Size = 18, .Align = Left});
        Line(Prose, {.Size = 60, .MinSize = 18, .Align = Right});
        Line(Prose, {.Size = 22}).Rotate(6);
        Line(R"(Gain 50 <sprite name="Currency Spritesheet Currency"> and 3 <sprite name="NCE Spritesheet HP">.)");
        Line("<b>as typed</b>", {.ReadsTags = false});
        const auto fading = Line("Letter by letter", {.Font = Font::Bold, .Size = 48, .OutlineWidth = 3});
        // The first six characters are fully opaque, as 1.5 - 5 / 10 is 1. Character 10 is at
        // half, and character 15 is gone.
        for (int i = 0; i < fading->CharacterCount(); ++i) fading->SetCharacterAlpha(i, 1.5f - float(i) / 10);
    }

    // Has to be declared before the two grids, which are built inside it; members are initialised
    // in the order of their declaration.
    Widget<Image> Backdrop = Make<Image>(World::SceneRoot(), Color::Hex(0x3b3560)).Fill();
    Widget<Node> Pictures = Box(Backdrop).Span(Left, TopRight, Insets::All(40)).Grid({170, 200}, {35, 40});
    Widget<Node> Lines = Box(Backdrop).Span(BottomLeft, Right).Grid({580, 140}, {30, 20});
};

TEST_F(Gallery, DrawsWithoutError) {
    ShowPictures();
    ShowTexts();
    Step();
    EXPECT_THAT(Host().BuildDrawList().Batches(), testing::Not(testing::IsEmpty()));
    Screenshot("gallery-720", Vec2{1280, 720});
    // Twice the width and height with the same shape, so the two pictures can be compared
    // directly.
    Screenshot("gallery-1440", Vec2{2560, 1440});
}

} // namespace
