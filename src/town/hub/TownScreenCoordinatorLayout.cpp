/*
 * Builds the town's scene and defines the clips that move through it. Under the canvas lie the
 * street, which the clips scale about the portal's eye, and the overlay of buttons and notices,
 * which they fade. The veil is a layer of its own with the flash, the input blocker and the clip
 * player. BuildLayout has to run before BuildVeil, whose clips take the street and the overlay,
 * and the veil must exist before the first Update, which asks the clip player whether it is
 * playing.
 */
#include "app/SceneCoordinator.h"
#include "engine/ui/ParticleSystem.h"
#include "run/portal/UIPortalMapRings.h"
#include "town/BuildingLooks.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/hub/TownScreenCoordinator.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/toolkit/effects/Motions.h"
#include "ui/toolkit/effects/ParticleEffects.h"
#include "ui/toolkit/effects/Scalers.h"
#include "ui/toolkit/effects/Switches.h"
#include "ui/toolkit/effects/UISpritesheetAnimator.h"

namespace Vesk {

namespace {

// The middle of the portal's ring, which the moves zoom into.
constexpr Vec2 PortalEye{0, 70};
// The walk to the portal ends at this scale, and the walk back and the entering clip start from
// it. Sharing the value keeps the street from jumping between clips.
constexpr float ZoomAtPortal = 2.6f;
constexpr float ZoomThroughPortal = 9;
constexpr float WalkSeconds = 0.9f;
constexpr float FadeSeconds = 0.5f;
constexpr float EnterSeconds = 1.6f;
// The entering clip holds its last pose, and the input, until the scene has long been replaced.
constexpr float EnterHoldSeconds = 60;

// Where the foot of each building stands, from the back of the street to its front.
constexpr std::pair<Building, Vec2> Plots[]{
    {Building::GuildHall, {-715, -110}}, {Building::Shrine, {735, -90}}, {Building::Forge, {-385, -215}},
    {Building::Market, {395, -215}},     {Building::Board, {700, -440}},
};

void BuildPortal(Parent street) {
    auto portal = Box(street, "Portal").At(PortalEye);
    PulsingGlow(portal, Colors::Teal.WithAlpha(0.6f), 1000);
    Picture(portal, Sprite("town/portal/depths"));
    Picture(portal, Sprite("town/portal/swirl")).With<Spinner>(-26);
    // The inner swirl is 0.6 of the outer one's size and turns twice as fast, -52 against -26.
    Picture(portal, Sprite("town/portal/swirl")).Scale(0.6f).With<Spinner>(-52);
    PulsingGlow(portal, Colors::Parchment, 170);
    Picture(portal, Sprite("town/portal/ring")).At(0, -20);
    for (const Vec2 place : {Vec2{-190, 205}, Vec2{200, 180}, Vec2{0, 285}}) {
        // The tilt follows the shard's side: X -190 gives 23.75, X 200 gives -25, and the middle
        // one stays upright.
        Picture(portal, Sprite("town/portal/shard")).At(place).Rotate(-place.X / 8).With<Hover>(9, 1.2f, 0.3f);
    }
}

Widget<ParticleSystem> ChimneySmoke(Parent parent) {
    // Each puff begins and ends clear, so it neither pops into view nor vanishes abruptly.
    const Color haze = Color::White().WithAlpha(0.4f), clear = Color::White().WithAlpha(0);
    const ParticleStyle style{.Sprite = Sprite("vfx/smoke"),
                              .Rate = 3,
                              .Lifetime = {4, 6},
                              .Speed = {34, 50},
                              .Spread = 16,
                              .Gravity = {5, 0},
                              .Size = {34, 50},
                              .EndScale = 3.4f,
                              .Rotation = {0, 360},
                              .Spin = {-18, 18},
                              .Colors = {clear, haze, haze, haze.WithAlpha(0.15f), clear},
                              .Loops = true,
                              .Prewarm = true};
    return Make<ParticleSystem>(parent, style).Tint(Colors::Muted);
}

// Looks the screen up on each call instead of holding it, and does nothing while there is none.
// The clips can thus be defined before the screen has been made.
template <class Screen>
void SetOpacityOf(float alpha) {
    if (const auto& screen = Screen::Instance()) screen->Node().Alpha = alpha;
}

// What the two fades call at their midpoint: each parks the screen that is being left.
struct UITownAnimationHelper {
    static void FadeToPortalMapAnimationCall() { HideOffscreen(UIChooseCharacterScreen::Instance()); }
    static void FadeBackToCharactersAnimationCall() { HideOffscreen(UIPortalMapRings::Instance()); }
};

// The portal screen lies over hero select, and is the only one to fade, so that the street never shows between them.
void DefineFade(ClipPlayer& player, std::string name, float portalOpacity, Action atMidpoint) {
    // With a portalOpacity of 1 the portal goes from 0 to 1 in the first 0.25 seconds, and hero
    // select is parked once it is covered. With 0 it goes from 1 to 0, and the portal is parked
    // once it is invisible.
    constexpr float midpoint = FadeSeconds / 2;
    player.Define(std::move(name), FadeSeconds)
        .Drive(SetOpacityOf<UIPortalMapRings>, {{0, 1 - portalOpacity}, {midpoint, portalOpacity}})
        .At(midpoint, std::move(atMidpoint));
}

} // namespace

// The order matters: the street and the overlay hang from the canvas, and the notices hang from
// the overlay that BuildButtons makes.
void TownScreenCoordinator::BuildLayout() {
    _TownCanvas = Box(*this, "Town").Fill();
    BuildStreet();
    BuildButtons();
    BuildNotices();
}

void TownScreenCoordinator::BuildStreet() {
    Backdrop(_TownCanvas, Sprite("town/sky"));
    // The pivot is the portal's eye; what stands in the street is placed from the middle of the screen.
    _Street = Box(_TownCanvas, "Street").At(PortalEye);
    // Cancels the pivot's offset: (0, 70) plus (0, -70) is the middle of the screen again, while
    // scaling _Street still zooms about the eye.
    auto street = Box(_Street).Size(1920, 1080).At(-PortalEye);
    Make<Image>(street, Sprite("town/clouds"), ImageFit::Tile)
        .Size(3200, 300)
        .At(0, 300)
        .With<UIImageTextureOffsetter>(0.004f);
    Picture(street, Sprite("town/birds")).At(-330, 400).With<Hover>(10, 0.7f).With<UIChanceToDisable>(0.5f);
    Picture(street, Sprite("town/hills")).At(0, 80);
    Picture(street, Sprite("town/ground")).At(0, -420);
    BuildPortal(street);

    // Made before the buildings, so the smoke rises behind them; the embers, made after, glow in
    // front.
    _TownParticles.push_back(ChimneySmoke(street).At(-480, 150));
    for (const auto& [type, foot] : Plots) _Buildings.push_back(Make<UITownBuildingButton>(street, type).At(foot));
    _TownParticles.push_back(Embers(street, 60).At(-440, -160));

    for (const float side : {-1.0f, 1.0f}) {
        // The left post keeps a scale of 1 and the right one gets -1, so the pair mirror each
        // other, with a lantern 38 units inward of each.
        Picture(street, Sprite("town/lamp-post")).Pivot(Bottom).At(side * 310, -508)->Node().Scale.X = -side;
        Lantern(street).At(side * 272, -328);
    }
    auto cat = Pressable(street, "Cat", [this] { TryEnableZuzerir(); }).Size(70, 100).At(430, -420);
    Picture(cat->Face, Sprite("town/cat/0")).With<UISpritesheetAnimator>("town/cat", 0.45f);
    Picture(street, Sprite("town/verge")).At(0, -560);

    // Three clouds of motes: one around the portal, one over the lower half of the street and one
    // over its top 28 percent.
    _TownParticles.push_back(Motes(Box(street).Size(380, 460).At(PortalEye), Colors::Teal, 26));
    _TownParticles.push_back(Motes(Box(street).Span(BottomLeft, Right), Colors::Ember, 30));
    _TownParticles.push_back(Motes(Box(street).Span({0, 0.72f}, TopRight), Colors::Parchment.WithAlpha(0.6f), 20));
}

void TownScreenCoordinator::BuildButtons() {
    // A sibling of the street and not its child, so the zoom leaves the buttons alone and the
    // clips can fade them separately.
    _Overlay = Box(_TownCanvas, "Overlay").Fill().Z(1);
    auto buttons = Box(_Overlay, "Buttons").Fill();
    _ButtonsToHide.push_back(buttons);

    auto wallet = Wallet(buttons);
    // The lookup goes by name, so the wallet's nodes must carry the names that NameOf gives their
    // currencies.
    _GoldCurrency = wallet.Node().Find(NameOf(Currency::Gold));
    _AetherCurrency = wallet.Node().Find(NameOf(Currency::AetherMat));

    auto play = MainButton(buttons, "UI Town/Play", [this] { OnPlayButtonTapped(); }).Named("Play");
    play.Anchor(Bottom, 0, 70).With<ScalingChangerPerPlatform>(1, 1.2f)->Clip = AudioClip("effects/portal");
    _StartRunButton = play;

    auto corner = Box(buttons).Anchor(BottomLeft, 60, 64).Row(64).FitContent().With<ScalingChangerPerPlatform>(1, 1.2f);
    auto packs = IconButton(corner, Icon("card-random", "gold"), [this] { TogglePackPanel(); }, "UI Town/Packs");
    // UpdatePackGlow starts and stops these sparkles, depending on whether a pack can be opened.
    _OpenPackGlow = Sparkles(packs.Named("Packs").Size(108), {150, 150}).Named("PackGlow").Tint(Colors::Teal);
    IconButton(
        corner, Icon("spell-book", "gold"), [this] { ToggleCollection(); }, "UI Town/Collection")
        .Named("Collection")
        .Size(108);
}

void TownScreenCoordinator::BuildNotices() {
    const auto readNotes = [] { SceneCoordinator::Instance()->OpenPatchNotes(); };
    _NewVersion =
        Button(_Overlay, "UI Town/NewVersion", readNotes).Width(520).Anchor(Top, 0, -Spacing::Normal).Inactive();

    // Shared by the dialog itself and the review button, so both ways out hide the prompt alike.
    const auto dismiss = [this] { _ReviewPrompt->SetActive(false); };
    const auto prompt = Dialog(_Overlay, "UI Town/Review_Title", {820, 440}, dismiss);
    Paragraph(prompt.Body, "UI Town/Review_Text").Fill({.Bottom = 110});
    auto review = MainButton(prompt.Body, "UI Town/Review_Button", [this, dismiss] {
        ReviewGame();
        dismiss();
    });
    _ReviewPromptParticles = StarBurst(prompt.Frame).Anchor(Top).Add<ParticleAttractor>();
    // The burst starts at the top of the frame and is drawn towards the review button.
    _ReviewPromptParticles->Target = review.Anchor(Bottom);
    _ReviewPrompt = prompt.Root.Inactive();
}

void TownScreenCoordinator::BuildCollectionViewer(Parent scene) {
    _CollectionViewer = Layer<UICardsDisplayer>(scene, BrowserKind::Collection);
}

void TownScreenCoordinator::BuildVeil(Parent scene) {
    auto layer = Layer(scene, "Veil");
    auto flash = Make<Image>(layer, Colors::Teal).Fill().Alpha(0);
    _RayCastBlocker = Blocker(layer).Inactive();

    _TownTransitionAnimation = layer.Add<ClipPlayer>();
    ClipPlayer& player = *_TownTransitionAnimation;
    constexpr float halfway = WalkSeconds / 2;
    // The overlay is clear by 0.225 seconds, so parking the buttons at 0.45 is not seen. Hero
    // select fades in from then until 0.9.
    player.Define("Town_GoToPortal", WalkSeconds)
        .Scale(_Street, {{0, 1}, {WalkSeconds, ZoomAtPortal}})
        .Alpha(_Overlay, {{0, 1}, {halfway / 2, 0}})
        .Drive(SetOpacityOf<UIChooseCharacterScreen>, {{halfway, 0}, {WalkSeconds, 1}})
        .At(halfway, [this] { HideButtons(); });
    // The walk in reverse: hero select is clear by 0.45 seconds, and the buttons return at that
    // moment under an overlay that is still clear and fades in until 0.9.
    player.Define("Town_GoToTown", WalkSeconds)
        .Scale(_Street, {{0, ZoomAtPortal}, {WalkSeconds, 1}})
        .Alpha(_Overlay, {{halfway, 0}, {WalkSeconds, 1}})
        .Drive(SetOpacityOf<UIChooseCharacterScreen>, {{0, 1}, {halfway, 0}})
        .At(halfway, [this] { ShowButtons(); });
    DefineFade(player, "Town_FadeToPortalMap", 1, UITownAnimationHelper::FadeToPortalMapAnimationCall);
    DefineFade(player, "Town_FadeBackToCharacters", 0, UITownAnimationHelper::FadeBackToCharactersAnimationCall);
    // The street grows from 2.6 to 9 in 1.6 seconds, and the flash rises to 0.8 over the second
    // half of that. The long hold keeps IsAnimationPlaying true, so Update does not lower the
    // blocker.
    player.Define("Town_EnterPortal", EnterHoldSeconds)
        .Scale(_Street, {{0, ZoomAtPortal}, {EnterSeconds, ZoomThroughPortal, Ease::In}})
        .Alpha(flash, {{EnterSeconds / 2, 0}, {EnterSeconds, 0.8f, Ease::In}});
}

} // namespace Vesk
