/*
 * Builds the title screen's nodes and clips, and stores those that the screen's other methods
 * later show, hide or play. BuildLayout makes the parts from back to front: scenery, front group,
 * credits, dialogs and blocker. The front group must exist before the logo, menu and footer, which
 * are placed in it. The parts that fade in are collected during the build and started later by
 * FadeInObjects.
 */
#include "app/SceneCoordinator.h"
#include "app/report/LinkSettings.h"
#include "app/scenes/FadeoutScreen.h"
#include "app/title/UIGameVersionText.h"
#include "app/title/UIWelcomeScreen.h"
#include "core/Utils.h"
#include "engine/animation/Clip.h"
#include "engine/ui/ParticleSystem.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Fades.h"
#include "ui/toolkit/effects/Motions.h"
#include "ui/toolkit/effects/ParticleEffects.h"
#include "ui/toolkit/effects/Scalers.h"

namespace Vesk {

namespace {

// The logo and the menu stand to the left of the gate.
constexpr float MenuX = -400;
// The logo's resting height; the entrance starts it 70 units higher, at 335.
constexpr float LogoY = 265;
// Shared by the gate and the motes around it, so that they move together.
constexpr Vec2 GatePosition{500, 40};
constexpr float MenuWidth = 400;
constexpr float CreditsSeconds = 30;

void BuildGate(Parent scenery) {
    auto gate = Box(scenery, "Gate").At(GatePosition);
    Glow(gate, Colors::Teal.WithAlpha(0.55f), 1100);
    Picture(gate, Sprite("title/gate-depths"));
    Picture(gate, Sprite("title/gate-swirl")).With<Spinner>(16);
    // The same picture again, smaller, fainter and with another spinner value, so the two swirls
    // do not turn as one.
    Picture(gate, Sprite("title/gate-swirl")).Scale(0.62f).Alpha(0.8f).With<Spinner>(30);
    Glow(gate, Colors::Parchment, 260)
        .With<FadeInAndOut>(FadeInAndOut::Settings{.Frequency = 1.4f, .DimAmplitude = 0.4f});
}

// The name picks two terms: "Game" gives "UI/Credits_Game" for the heading and
// "UI/Credits_GameText" for the text, so a new entry needs both.
void CreditsEntry(Parent roll, const std::string& name) {
    Heading(roll, "UI/Credits_" + name).Width(860);
    Words(roll, {.Size = 30, .LineSpacing = 1.15f}, "UI/Credits_" + name + "Text").Width(860).FitHeight();
    Box(roll).Size(Spacing::Loose);
}

// Sparks that trail the raspberry as it dances up the screen at the end of the credits.
void BerrySparkles(Parent panel, Ref<Node> berry) {
    const ParticleStyle style{.Sprite = Sprite("vfx/star"),
                              .Rate = 14,
                              .Lifetime = {0.8f, 1.6f},
                              .Speed = {20, 70},
                              .Direction = -90,
                              .Spread = 120,
                              .Size = {18, 34},
                              .EndScale = 0.3f,
                              .Spin = {-120, 120},
                              .Colors = {Colors::Gold, Colors::Parchment.WithAlpha(0)},
                              .Area = {60, 60},
                              .Additive = true,
                              .Loops = true,
                              .LeavesTrail = true};
    // Belongs to the panel rather than to the roll, and follows the berry from there.
    // OutsideLayout keeps a layout from moving it off the berry.
    Make<ParticleSystem>(panel, style)
        .Named("BerrySparkles")
        .OutsideLayout()
        .With<FollowOtherGO>(berry)
        .With<HiddenPlayParticleSystem>();
}

} // namespace

void UIWelcomeScreen::BuildLayout() {
    Blocker(*this);
    BuildScenery();
    // One parent for logo, menu and footer, so that ShowCredits can hide them in a single step.
    _Front = Blocker(*this, "Front");
    BuildLogo();
    BuildMenu();
    BuildFooter();
    BuildCredits();
    BuildDialogs();
    // Made last, so it lies over the dialogs too. It stays inactive until ConfirmPlay or Continue
    // switches it on.
    _RaycastBlocker = Blocker(*this).Inactive();
}

// The delays passed in, 0.5 for the logo, 0.9 for the menu and 1.2 for the footer, bring the parts
// in one after another.
void UIWelcomeScreen::FadesIn(Parent element, float delay) {
    _FadeObjects.emplace_back(element->Add<UIFadeInOnAwake>(delay, 0.5f, false));
}

void UIWelcomeScreen::BuildScenery() {
    auto scenery = Box(*this, "Scenery").Fill();
    Backdrop(scenery, Sprite("title/curtain"));
    Picture(scenery, Sprite("title/sky"));
    Motes(scenery, Colors::Parchment.WithAlpha(0.6f), 24);
    Picture(scenery, Sprite("title/valley"));
    // Stands between the valley and the crag, so that the crag and the foreground can overlap the
    // gate.
    BuildGate(scenery);
    Picture(scenery, Sprite("title/crag"));
    Motes(Box(scenery).Size(620, 640).At(GatePosition), Colors::Teal, 36);
    Picture(scenery, Sprite("title/foreground"));
    Motes(Box(scenery).Span(BottomLeft, Right), Colors::Ember, 30);
}

void UIWelcomeScreen::BuildLogo() {
    auto logo = GameLogo(_Front).At(MenuX, LogoY);
    FadesIn(logo, 0.5f);
    _EntranceHovers.push_back(logo.Add<Hover>(7, 1.1f));
    // The entrance clip drives the logo's height and scale, and a hover at the same time would
    // fight it. OnEntranceFinished enables it again.
    _EntranceHovers.back()->SetEnabled(false);

    _Entrance = Self(*this).Add<ClipPlayer>();
    // The first keys stand at 0.5 seconds, the logo's fade delay, so it sinks from 335 to 265 and
    // grows from 0.9 to full size while it appears.
    _Entrance->Define("Entrance", 1.8f)
        .Y(logo, {{0.5f, LogoY + 70}, {1.8f, LogoY, Ease::Out}})
        .Scale(logo, {{0.5f, 0.9f}, {1.8f, 1, Ease::Out}})
        .AtEnd([this] { OnEntranceFinished(); });
}

void UIWelcomeScreen::BuildMenu() {
    // Hangs from its top edge, so the first button keeps its place whether Start shows one play
    // button or the continue and new game pair.
    auto menu = Box(_Front, "Menu").Size(MenuWidth, 480).Pivot(Top).At(MenuX, 10).Column(Spacing::Normal, Top);
    FadesIn(menu.StretchChildren().With<ScalingChangerPerPlatform>(1, 1.1f), 0.9f);

    auto resume = MainButton(menu, "UI/Title_Continue", [this] { Continue(); });
    auto play = MainButton(menu, "UI/Title_Play", [this] { PlayGame(); });
    // Continue and ConfirmPlay play a leaving sound of their own, which the usual click would
    // double.
    resume->Silent = play->Silent = true;
    _ContinueButton = resume;
    _PlayButton = play;
    // Keeps its click, as it shows only beside a run to continue, where PlayGame opens the
    // question instead of leaving.
    _NewGameButton = Button(menu, "UI/Title_NewGame", [this] { PlayGame(); });
    Button(menu, "UI/Title_Options", OpenOptions);
    Button(menu, "UI/Title_Credits", [this] { ShowCredits(); });
    Button(menu, "UI/Title_Quit", [this] { ShowConfirmQuit(); });
}

void UIWelcomeScreen::BuildFooter() {
    auto footer = Box(_Front, "Footer").Fill(Spacing::Margin);
    FadesIn(footer, 1.2f);
    Caption(footer, {}, Left).Anchor(BottomLeft).With<UIGameVersionText>();

    auto row = Box(footer).Anchor(BottomRight, -40, 30).Row(72).FitContent();
    // The method pointer is captured by value in the button's action, because the action outlives
    // this call. The address serves only to hide a button that has nowhere to lead.
    const auto link = [&](Sprite icon, std::string_view term, const std::string& address, auto open) {
        auto button = IconButton(row, icon, [open] { (*SceneCoordinator::Instance().*open)(); }, term);
        button->SetActive(!address.empty());
        return button;
    };
    const LinkSettings& links = *LinkSettings::Instance();
    link(Icon("conversation", "gold"), "UI/Link_Discord", links.Discord, &SceneCoordinator::OpenDiscord);
    link(Icon("smartphone", "green"), "UI/Link_GooglePlay", links.GooglePlay, &SceneCoordinator::OpenGooglePlay);
    link(Icon("smartphone", "blue"), "UI/Link_AppStore", links.AppStore, &SceneCoordinator::OpenAppStore);
    // Passing an empty address hides the button off mobile, in step with OpenSteam, which does
    // nothing there.
    link(Icon("laptop", "gold"), "UI/Link_Steam", Utils::IsMobile() ? links.Steam : "", &SceneCoordinator::OpenSteam);
    link(Icon("scroll-quill", "gold"), "UI/Link_PatchNotes", links.PatchNotes, &SceneCoordinator::OpenPatchNotes);
    // Opens a panel of this screen instead of a page, so it needs no address and shows everywhere.
    IconButton(row, Icon("direction-signs", "gold"), [this] { ShowRoadmap(); }, "UI/Title_Roadmap");
}

void UIWelcomeScreen::BuildDialogs() {
    // Yes leads to the same ConfirmPlay that PlayGame calls directly when no run is saved.
    _ConfirmPlayPanel = ConfirmDialog(
        *this, {"UI/NewGame_Title", "UI/NewGame_Question"}, [this] { ConfirmPlay(true); },
        [this] { HideConfirmPlay(); });
    _ConfirmQuitPanel = ConfirmDialog(
        *this, {"UI/Quit_Title", "UI/Title_QuitQuestion"}, [this] { QuiGame(); }, [this] { HideConfirmQuit(); });
    BuildRoadmap();
}

void UIWelcomeScreen::BuildRoadmap() {
    const auto roadmap = Dialog(*this, "UI/Roadmap_Title", {1100, 720}, [this] { HideRoadmap(); });
    roadmap.Body.Column(Spacing::Normal).StretchChildren();
    // As in the credits, one name picks two terms: "Forest" gives "UI/Roadmap_Forest" and
    // "UI/Roadmap_ForestText".
    const auto stage = [&](Sprite icon, const std::string& name) {
        auto tile = Tile(roadmap.Body).Height(132);
        // The icon ends at 22 + 96 = 118, which leaves 26 units before the heading and text at
        // 144.
        Picture(tile, icon).Size(96).Anchor(Left, 22);
        Heading(tile, "UI/Roadmap_" + name).Width(800).Anchor(TopLeft, 144, -12)->Style.Align = Left;
        Paragraph(tile, "UI/Roadmap_" + name + "Text", Left).Fill({144, 12, 24, 58});
    };
    stage(Icon("mushroom-gills", "rose"), "Forest");
    stage(Icon("village", "sand"), "Town");
    stage(Icon("three-friends", "steel"), "Heroes");
    stage(Icon("vortex", "arcane"), "Vortex");
    _RoadmapPanel = roadmap.Root;
    StartParked(_RoadmapPanel);
}

void UIWelcomeScreen::BuildCredits() {
    _CreditsPanel = Modal(*this, "Credits");
    _CreditsParticles = Motes(_CreditsPanel, Colors::Aether, 50);

    auto roll = Box(_CreditsPanel, "Roll").Width(900).Column(Spacing::Normal).FitHeight();
    GameLogo(roll);
    for (const char* entry : {"Game", "Icons", "Fonts", "Sound", "Libraries", "Thanks"}) CreditsEntry(roll, entry);
    auto berry = Picture(roll, Icon("raspberry", "rose")).Named("Raspberry");
    BerrySparkles(_CreditsPanel, berry);

    // From the logo in the middle of the screen until the last line has left at the top.
    const auto rise = [roll](float progress) {
        // The pivot slides from the roll's top edge to its bottom edge, so the roll's height need
        // not be known. In a parent 1080 high, the top edge starts at 220 and the bottom edge
        // finishes at 540, the upper border; halfway, the roll's middle is at 380.
        roll.Pivot({0.5f, 1 - progress}).At(0, Lerp(220, roll->Parent()->Size().Y / 2, progress));
    };
    _CreditsAnimation = roll.Add<ClipPlayer>();
    // The roll rests for the first second and then rises evenly for 29, so it is halfway at 15.5
    // seconds.
    _CreditsAnimation->Define("Roll", CreditsSeconds).Drive(rise, {{1, 0}, {CreditsSeconds, 1, Ease::Linear}});
    _CreditsBerry = berry.Add<ClipPlayer>();
    // The first and last angles are equal, so the loop repeats without a jump.
    _CreditsBerry->Define("Dance", 1.2f).Rotation(berry, {{0, -14}, {0.6f, 14}, {1.2f, -14}}).Looping();

    // Made after the roll, so the lines pass beneath it. It ends the credits the same way as their
    // natural finish does.
    Button(_CreditsPanel, "UI/Global_Back", [this] { EndCredits(); }).Anchor(BottomRight, -40, 40);
    StartParked(_CreditsPanel);
}

} // namespace Vesk
