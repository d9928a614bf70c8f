/*
 * Builds the widget tree of the portal screen and leaves handles to its parts in the class's
 * fields. BuildLayout sets the order: scenery, rings and rush panel go into one blocker, the
 * controls follow in it on a higher Z, and the dialogs hang from the screen itself. Depths one and
 * two are dials that turn, depths three and four are plain buttons, and both kinds lead to
 * ShowMapPanel with their depth. Depths count from one, while the arrays here count from zero.
 */
#include "core/DynamicImageLoader.h"
#include "engine/ui/ParticleSystem.h"
#include "run/portal/PortalParts.h"
#include "run/portal/UIPortalMapRings.h"
#include "run/portal/UIScrollerWorldMap.h"
#include "town/decks/CardArtImage.h"
#include "town/heroes/DeparturePieces.h"
#include "ui/toolkit/effects/Fades.h"
#include "ui/toolkit/effects/Motions.h"
#include "ui/toolkit/effects/Scalers.h"

namespace Vesk {
namespace {

// The rings rise from near the bottom of the screen.
constexpr Vec2 RingsMiddle{0, -350};
// The edges of the rings, from the outside in.
constexpr std::array<float, 4> RingRadii{840, 620, 400, 185};
// Less than the width of a ring, which is 220, 220 and 215 between the edges above, so a medallion
// fits between them.
constexpr float MedallionSize = 190;
constexpr float ColumnWidth = 400;
constexpr int DetailLines = 18;

// The inner dial lies in the outer one's rectangle, and shares its presses with it. All else is pressed before both.
constexpr float InnerDialZ = 1;
constexpr float OverDialsZ = 2;

// The two areas that a dial offers beside the random choice. BuildDial puts Usual in the middle,
// so it is at the top while the dial is unturned.
struct DialPlan {
    AreaType Usual;
    AreaType Other;
    // Between neighbouring targets.
    float Degrees;
};

// With 21 degrees between targets a dial may turn 29.4 to either side, with 29 degrees 40.6. Below
// 1, the end targets could not reach the top.
constexpr float TurnPastEndTargets = 1.4f; // of the angle between neighbouring targets

// Indexed by depth - 1. BuildDial may only be called for depths that have an entry here.
constexpr std::array DialPlans{DialPlan{AreaType::MushroomForest, AreaType::BatteredRamparts, 21},
                               DialPlan{AreaType::MonsterPrairie, AreaType::CrystalValley, 29}};

// Gives 730, 510 and 292.5 for depths 1 to 3. Depth 4 is the core: it has no inner edge in
// RingRadii, and asking for it would read past the end.
float MiddleOfRing(int depth) { return (RingRadii[depth - 1] + RingRadii[depth]) / 2; }

// None stands for the random choice and has its picture under "Random".
Sprite Medallion(AreaType area) {
    return Sprite(fmt::format("portal/areas/{}", area == AreaType::None ? "Random" : NameOf(area)));
}

// Turns the picture and not the button, so size and anchor work the same for both directions.
// Unturned the arrow points right, and 180 makes it point left.
Widget<NativeTouchButton> ArrowButton(Parent parent, std::string name, float degrees, Action onClick) {
    auto button = IconButton(parent, Sprite("decks/arrow"), std::move(onClick)).Named(std::move(name));
    button->Picture->Node().Rotation = degrees;
    return button;
}

// Marks the place at the top of a ring that the run will pass through.
void Waymark(Parent rings, int depth) {
    // A child of the rings and not of a dial, so it stays at the top while the dial turns.
    auto mark = Box(rings, depth == 1 ? "AreaDial" : "Waymark").Size(MedallionSize).At(0, MiddleOfRing(depth));
    Picture(mark.With<DisableThisPerDepth>(depth), Sprite("portal/waymark"));
    PopsIn(mark);
}

// The size is that of the outer swirl: 440 gives a glow of 880 and an inner swirl of 264. Only the
// outer one takes the colour.
void Swirl(Parent parent, Color color, float size) {
    Glow(parent, color.WithAlpha(0.7f), size * 2);
    Picture(parent, Sprite("title/gate-swirl")).Size(size).Tint(color).With<Spinner>(26);
    Picture(parent, Sprite("title/gate-swirl")).Size(size * 0.6f).With<Spinner>(50);
}

} // namespace

void UIPortalMapRings::BuildLayout() {
    auto front = Blocker(*this, "Portal");
    BuildScenery(*front);
    BuildRings(*front);
    BuildRushPanel(*front);

    auto controls = Box(front, "Controls").Fill().Z(OverDialsZ);
    auto column = Box(controls).Width(ColumnWidth).Anchor(TopLeft, Spacing::Margin, -116).Column(Spacing::Normal, Top);
    column.FitHeight().With<ScalingChangerPerPlatform>(1, 1.1f);
    BuildDepthChoice(*column);
    BuildParty(*column);
    BuildDetails(*controls);
    BuildButtons(*controls);
    // The dialogs are made on the screen itself, after the blocker and everything in it.
    BuildDialogs();
    StartParked(*this);
}

void UIPortalMapRings::BuildScenery(Engine::Node& parent) {
    Backdrop(parent).With<DynamicImageLoader>("portal/sky");
    Glow(parent, Colors::Teal.WithAlpha(0.45f), 2500).At(RingsMiddle);
    Motes(parent, Colors::Teal, 40);
}

void UIPortalMapRings::BuildRings(Engine::Node& parent) {
    // Everything in this box is placed from the common middle of the rings, so the dials, buttons
    // and waymarks move together.
    auto rings = Box(parent, "Rings").At(RingsMiddle);
    _RingMapObject = rings;
    Picture(rings, Sprite("portal/rim"));
    BuildDial(*rings, 1);
    BuildDial(*rings, 2);
    BuildInnerRings(*rings);
    // Stops before the last depth, which is the core and has no ring whose middle could be marked.
    for (int depth = 1; depth < DepthCount; ++depth) Waymark(rings, depth);
}

void UIPortalMapRings::BuildDial(Engine::Node& rings, int depth) {
    const DialPlan& plan = DialPlans[depth - 1];
    const float radius = MiddleOfRing(depth);
    auto& faded = _FadedDepthImages[depth - 1];

    // The dials are squares of 1680 and 1240 about the same middle, so the second lies wholly
    // inside the first.
    auto dial = Make<UIScrollerWorldMap>(rings).Named(fmt::format("Dial{}", depth)).Size(2 * RingRadii[depth - 1]);
    dial.Z(depth == 1 ? 0 : InnerDialZ)->IsPassiveInput = depth > 1;
    // The radii tell the dials apart where their squares overlap. A press 700 from the middle
    // belongs to the first (620 to 840), one at 500 to the second (400 to 620).
    dial->MaxPointerDownRadius = RingRadii[depth - 1];
    dial->MinPointerDownRadius = RingRadii[depth];
    // The dial turns a little past its end targets, and no further.
    dial->RotationLimitCWMin = plan.Degrees * TurnPastEndTargets;
    // The positive end comes first, so the forbidden arc runs from 29.4 by way of 180 round to
    // -29.4 on the first dial, and the part about the top stays free.
    dial->RotationLimitCWMax = -plan.Degrees * TurnPastEndTargets;
    // A search for the nearest target reports each one that it settles on along the way, so
    // ShowMapPanel may run more than once in a frame.
    dial->OnAreaChangedCallbacks.Add([this, depth] { ShowMapPanel(depth); });

    auto ring = Picture(dial, Sprite(fmt::format("portal/ring-{}", depth)));
    faded.push_back(ring);
    // Only this picture and its children turn. The hover glow and the arrows hang from the dial
    // itself and stay at the top.
    dial->TargetContainerToRotate = ring;
    dial->HoverGlow = Glow(dial, Colors::Parchment.WithAlpha(0.22f)).Size(900, 320).At(0, radius - 10);

    float degrees = plan.Degrees;
    // The order must be from left to right, because the dial's arrows step through the list by
    // index. Positive angles lie to the left: on the first dial the targets stand at 21, 0 and
    // -21.
    for (const AreaType area : {AreaType::None, plan.Usual, plan.Other}) {
        // The spoke sits in the middle of the ring and is turned there, which carries its picture
        // round. At 21 degrees and radius 730 the picture lands at about (-262, 682), leaning with
        // the spoke.
        auto spoke = Box(ring).Rotate(degrees);
        auto picture = Picture(spoke, Medallion(area)).Named(NameOf(area)).Size(MedallionSize).At(0, radius);
        faded.push_back(picture);
        // The dial reads a target's angle from the spoke. The picture's own rotation stays zero
        // and would tell it nothing.
        dial->PossibleAlignments.push_back({area, spoke, picture, Medallion(area), Sprite("portal/areas/locked")});
        degrees -= plan.Degrees;
    }

    auto arrows = Box(dial, "Arrows").At(0, radius - 10).Z(OverDialsZ);
    // An arrow's inner edge is at 131 - 32 = 99, just clear of the medallion, which reaches 95
    // from its middle.
    dial->GoingLeftArrow = ArrowButton(arrows, "TurnLeft", 180, [dial] { dial->TargetLeft(); }).Size(64).At(-131, 0);
    dial->GoingRightArrow = ArrowButton(arrows, "TurnRight", 0, [dial] { dial->TargetRight(); }).Size(64).At(131, 0);
    (depth == 1 ? _MapArrowsD1 : _MapArrowsD2) = arrows;
    (depth == 1 ? ScrollerDepth1 : ScrollerDepth2) = dial;
}

void UIPortalMapRings::BuildInnerRings(Engine::Node& rings) {
    // Borrows `rings` by reference and so must not outlive this method. The press handler inside
    // it outlives the call and therefore copies the depth.
    const auto openWay = [&](int depth, Vec2 place, float size) {
        auto button = Pressable(rings, fmt::format("Ring{}", depth), [this, depth] { ShowMapPanel(depth); });
        return button.Size(size).At(place).Z(OverDialsZ);
    };

    const Vec2 marshPlace{0, MiddleOfRing(3)};
    const Sprite marsh = Medallion(AreaType::FetidMarsh);
    _FadedDepthImages[2].push_back(Picture(rings, Sprite("portal/ring-3")).With<Spinner>(-1.5f));
    // The medallion is drawn twice, here among the pictures gathered for the depth and again on
    // the face of the button.
    _FadedDepthImages[2].push_back(Picture(rings, marsh).Size(MedallionSize).At(marshPlace));
    auto third = openWay(3, marshPlace, MedallionSize);
    Picture(third->Face, marsh).Fill();
    _ButtonDepth3 = third;

    // Comes to 370, which makes the swirl 340 and the button 259 across, so the button covers the
    // heart of the core and not its rim.
    const float coreSize = 2 * RingRadii.back();
    _FadedDepthImages[3].push_back(Picture(rings, Sprite("portal/core")));
    _FadedDepthImages[3].push_back(Picture(rings, Sprite("title/gate-swirl")).Size(coreSize - 30).With<Spinner>(16));
    auto fourth = openWay(4, {}, coreSize * 0.7f);
    Picture(fourth->Face).Fill().With<DiRozaziMapImage>();
    _ButtonDepth4 = fourth;
}

void UIPortalMapRings::BuildRushPanel(Engine::Node& parent) {
    // Starts hidden, though all its pieces are made here with the rest.
    _RushModePanel = Box(parent, "Rush").Fill().Inactive();
    PopsIn(_RushModePanel);
    auto gate = Box(_RushModePanel).At(0, 130).Scale(0.82f);
    Picture(gate, Sprite("portal/core")).Size(460);
    Swirl(gate, Colors::Ember, 440);
    // Made after the core and the swirl but moved in front of them in the order of siblings, so
    // that this larger ring lies beneath.
    Picture(gate, Sprite("portal/ring-3"))
        .Size(960)
        .Scale(0.96f)
        .Tint(Colors::Ember)
        .With<Spinner>(-12)
        .Node()
        .SetAsFirstSibling();
    Picture(gate, Icon("wingfoot", "gold")).Size(190).With<Hover>(8, 2);

    auto panel = Panel(_RushModePanel).Size(820, 250).At(0, -330);
    Banner(panel, "UI Town/PortalMap_RushMode");
    Paragraph(panel, "UI Town/PortalMap_RushDescription").Fill({44, 28, 44, 64});
}

void UIPortalMapRings::BuildDepthChoice(Engine::Node& column) {
    auto panel = Panel(column).Named("Depth").Width(ColumnWidth).Column(Spacing::Tight).Padding(24).FitHeight();
    // The title and the two buttons take 200 + 2 * 76 = 352 of the 356, so a wider title would run
    // under the arrows.
    auto stepper = Box(panel).Size(356, 84);
    _DepthTitle = Heading(stepper).Size(200, 84);
    _DepthTitle->Style.Size = 44;
    _DepthTitle->Style.Wraps = true;
    _DepthGoDownButton = ArrowButton(stepper, "DepthDown", 180, [this] { DepthDown(); }).Size(76).Anchor(Left);
    _DepthGoUpButton = ArrowButton(stepper, "DepthUp", 0, [this] { DepthUp(); }).Size(76).Anchor(Right);
    _DepthGlow = ButtonSparks(_DepthGoUpButton);
    _RecommendedLevel = Caption(panel).Width(350);
    _RecommendedLevel->Style.Size = 24;

    // Drops the toggle's new value, since the handler takes no argument.
    const auto onToggled = [this](bool) { HandleRushModeToggled(); };
    _RushModeToggle = Toggle(panel, "UI Town/PortalMap_RushMode", onToggled).Named("RushToggle").Width(230);
    // Kept out of the panel's column, which would otherwise give it a row of its own instead of
    // the corner.
    auto help = IconButton(panel, Icon("help", "gold"), [this] { ShowDepthPanel(); }).Named("AboutDepths");
    help.Size(56).Anchor(BottomRight, 14, -14).OutsideLayout();
}

void UIPortalMapRings::BuildParty(Engine::Node& column) {
    auto panel = Panel(column).Named("Party").Width(ColumnWidth).Column(12).Padding(24).FitHeight();

    auto hero = Box(panel).Size(350, 108);
    auto portrait = Make<Image>(hero, Sprite("town/tiles/chosen")).Size(108).Anchor(Left);
    // The inset of 9 on each side leaves 90 of the 108 for the portrait, inside its border.
    _CharacterIcon = Backdrop(Box(portrait).Fill(9));
    _CharacterName = Heading(hero).Fill({.Left = 124});
    _CharacterName->Style.Align = Left;

    auto deck = Box(panel).Size(350, 81);
    _DeckImage = Make<CardArtImage>(deck).Size(108, 81).Anchor(Left);
    // Takes the same place as the deck's card art, so the two would overlap if both were shown.
    _QuickplayImageGO = Picture(deck, Sprite("decks/fan")).Size(108, 81).Anchor(Left);
    _DeckName = Label(deck, {}, Left).Fill({.Left = 124});
    // A deck's name is shown letter for letter, even if it holds something that looks like a tag.
    _DeckName->Style.ReadsTags = false;
    _DeckName->Style.Wraps = true;

    _IncompletePoolWarning = Well(panel).Named("IncompletePool").Size(350, 104);
    Picture(_IncompletePoolWarning, Sprite("decks/warning")).Size(44).Anchor(Left, 12).Tint(Colors::Gold);
    Paragraph(_IncompletePoolWarning, "UI Town/PortalMap_IncompletePool", Left).Fill({66, 6, 8, 6})->Style.Size = 22;
}

void UIPortalMapRings::BuildDetails(Engine::Node& parent) {
    auto panel = Panel(parent).Named("AreaDetails").Width(ColumnWidth).Anchor(TopRight, -Spacing::Margin, -116);
    _MapDetailsContainer = panel.Column(5).Padding(28).FitHeight().With<ScalingChangerPerPlatform>(1, 1.06f);
    _MapDetailsContainerTitle = Heading(panel).Width(316);
    _MapDetailsNoSelectionRow = Paragraph(panel, "UI Town/PortalMap_NoSelection").Size(320, 130).Tint(Colors::Muted);
    // The rows are made in advance, so a preview has at most DetailLines of them to fill. The
    // first EnemyLines rows are told apart by their flag.
    for (int line = 0; line < DetailLines; ++line) {
        _MapDetailsContainerIcons.push_back(Make<UIPortalMapRingMapPreviewRow>(panel, line < EnemyLines));
    }
}

void UIPortalMapRings::BuildButtons(Engine::Node& parent) {
    TopBar(parent, "BackToHeroes", [this] { OnPortalBackToChooseCharacterTapped(); });

    auto row = SideButtonRow(parent);
    Glow(row, Colors::Ink).Fill({-200, -200, -200, -120}); // sets the buttons off from the rings
    _MarketButton = MarketButton(row, [this] { OpenMarket(); });
    _MarketGlow = ButtonSparks(_MarketButton);
    QuestsButton(row);
    auto shrine = IconButton(row, Icon("totem-head", "arcane"), [this] { OpenShrine(); }, "Characters/Side_Shrine");
    _ShrineButton = shrine.Named("ShrineButton");
    _ShrineGlow = ButtonSparks(shrine);

    auto play = MainButton(parent, "UI/MainMenu_StartRun", [this] { OnPlayTapped(); }).Named("EnterPortal");
    _ThePlayButtonGO = play.Size(370, 104).Anchor(BottomRight, -48, 46).With<ScalingChangerPerPlatform>(1, 1.1f);
    // Shares the bottom right corner with the play button, so the two would overlap if both were
    // shown.
    _ChooseDepthHint =
        Tile(parent).Named("ChooseDepthHint").Size(ColumnWidth, 140).Anchor(BottomRight, -Spacing::Margin, 40);
    Paragraph(_ChooseDepthHint, "UI Town/PortalMap_ChooseDepthHint").Fill({20, 10, 20, 10})->Style.Size = 28;
}

void UIPortalMapRings::BuildDialogs() {
    const auto about = Dialog(*this, "UI Town/PortalMap_Depths", {1060, 700}, [this] { HideDepthPanel(); });
    about.Body.Column(Spacing::Normal).StretchChildren();
    // One picture for each depth in order. The loop below indexes it up to DepthCount, so it must
    // not be shorter.
    const std::array pictures{Medallion(AreaType::MushroomForest), Medallion(AreaType::MonsterPrairie),
                              Medallion(AreaType::FetidMarsh), Sprite("portal/vortex/0")};
    for (int depth = 1; depth <= DepthCount; ++depth) {
        auto tile = Tile(about.Body).Height(130);
        Picture(tile, pictures[depth - 1]).Size(110).Anchor(Left, 16);
        Paragraph(tile, fmt::format("UI Town/PortalMap_AboutDepth{}", depth), Left).Fill({148, 10, 20, 10});
    }
    // The root is kept, not the body, so that hiding it takes the whole dialog away.
    _DepthPanel = about.Root.Inactive();

    _DepthSelectionDisabledPanel = Notice(*this, "Characters/LockedByQuest_Title", "UI Town/PortalMap_DepthFixed");
}

} // namespace Vesk
