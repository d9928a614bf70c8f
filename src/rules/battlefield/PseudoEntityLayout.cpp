// The panels, cards and corner icons of the weather and the shrine.
#include "combat/CombatManager.h"
#include "rules/battlefield/ShrinePseudoEntity.h"
#include "rules/battlefield/WeatherPseudoEntity.h"
#include "ui/combat/backdrop/WeatherParticles.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

// The corner icons run leftward from the options button: the weather, then the idols.
constexpr Vec2 CornerPlace{-152, -52};
constexpr float CornerIconSize = 72;
// With icons 72 wide, a step of 82 leaves a gap of 10.
constexpr float CornerStep = 82;

// Revealed cards rise where the hand lies on the hero's turn: it is empty now, and no one's intent is hidden.
constexpr Vec2 CardsPlace{-60, -472};

// The box has no size and serves as an origin for icons and tooltip. The weather and the shrine
// each build their own at the same offset.
Widget<Node> Corner(Parent parent) { return Box(parent, "Corner").Size(0).Anchor(TopRight).At(CornerPlace).Z(2); }

// Place 0 is the weather's and an idol takes its slot + 1, so slot 3 sits at -4 * 82 = -328. The
// icon stays inactive until Initialize switches it on.
Widget<NativeTouchButton> CornerIcon(Parent corner, std::string name, int place, Action toggleTooltip) {
    return IconButton(corner, Icon("cog", "gold"), std::move(toggleTooltip))
        .Named(std::move(name))
        .Size(CornerIconSize)
        .At(-CornerStep * float(place), 0)
        .Inactive();
}

// Returns the text; its parent is the tooltip.
Widget<Text> CornerTooltip(Parent corner) {
    // With the pivot at 0.9, 468 of the 520 units of width lie to the left of the anchored point
    // and 52 to the right, since the icons are close to the right edge.
    const auto tooltip =
        Tile(corner).Width(520).Pivot({0.9f, 1}).Column().Padding(Spacing::Normal).FitHeight().Inactive();
    return Paragraph(tooltip).Width(488).FitHeight();
}

Widget<UIDraggableCard> RevealedCard(Parent parent) {
    return Make<UIDraggableCard>(parent, DraggableCardMode::WeatherCard);
}

} // namespace

// Has to run before the layouts add their cards, which become children of the _NormalTurnPanel set
// here.
void PseudoEntity::BuildPanels() {
    const auto introduction = Modal(*this, "Introduction").Inactive();
    const auto frame = Panel(introduction).Size(820, 560).At(0, 40);
    PopsIn(frame);
    _FirstTurnPanel = introduction;
    _FirstTurnTitle = Banner(frame);
    Glow(frame, Colors::Aether.WithAlpha(0.45f), 380).At(0, 120);
    _FirstTurnImage = Picture(frame).Size(180).At(0, 120);
    _FirstTurnDescription = Paragraph(frame).Size(720, 160).At(0, -64);
    _FirstTurnDescription->Style.Size = 34;
    MainButton(frame, "UI/Combat_UI_Continue", [] { CombatManager::Instance()->EndTurn(); })
        .Named("Continue")
        .Anchor(Bottom, 0, 40);

    _NormalTurnPanel = Box(*this, "Revealed").Fill().Z(2).Inactive();
    // The button is switched apart from its panel: EndTurn hides it at once, which turns
    // CanEndTurn false, while the panel stays up until the cards are played.
    _NormalTurnButton =
        MainButton(_NormalTurnPanel, "UI/Combat_UI_Continue", [] { CombatManager::Instance()->HandleEndTurnTapped(); })
            .Named("Acknowledge")
            .Size(250, 80)
            .Anchor(BottomRight, -50, 176);
}

void WeatherPseudoEntity::BuildLayout() {
    Self(*this).Fill();
    // The list has to be complete before Initialize runs: ShowVisualSet keeps a pointer to one of
    // its elements, and growing the vector could move them.
    for (const WeatherType weather : WeathersWithParticles()) {
        _WeatherCombatVisuals.push_back({weather, MakeWeatherParticles(Node(), weather, WeatherStrength::Steady),
                                         MakeWeatherParticles(Node(), weather, WeatherStrength::Burst)});
    }

    const auto corner = Corner(*this);
    const auto icon = CornerIcon(corner, "WeatherIcon", 0, [this] { WeatherCornerToggler(); });
    _WeatherTopCorner = icon;
    _WeatherTopCornerImage = icon->Picture;
    _WeatherTopCornerDescription = CornerTooltip(corner);
    _WeatherTopCornerTooltip = _WeatherTopCornerDescription->Node().Parent();

    BuildPanels();
    _CardDefaultPos = Box(_NormalTurnPanel, "RestingPlace").At(CardsPlace);
    // The card shares its parent with the resting place, so the position that Reveal copies means
    // the same spot for both.
    _WeatherCard = RevealedCard(_NormalTurnPanel);
}

void ShrinePseudoEntity::BuildLayout() {
    Self(*this).Fill();
    const auto corner = Corner(*this);
    for (int slot = 0; slot < IdolSlots; ++slot) {
        const auto icon =
            CornerIcon(corner, fmt::format("IdolIcon{}", slot), slot + 1, [this, slot] { WeatherCornerToggler(slot); });
        _ShrineTopCornerObjects[slot] = icon;
        _ShrineTopCornerImages[slot] = icon->Picture;
    }
    _ShrineTopCornerDescription = CornerTooltip(corner);
    _ShrineTopCornerTooltip = _ShrineTopCornerDescription->Node().Parent();

    BuildPanels();
    const auto row = Box(_NormalTurnPanel, "RestingPlaces").At(CardsPlace).Row(Spacing::Loose);
    for (int slot = 0; slot < IdolSlots; ++slot) {
        _CardDefaultPos[slot] = Box(row, "RestingPlace").Size(UIDraggableCard::CardSize);
        // The cards are children of the row too, so that positions copied from the resting places
        // match, but they stay outside its layout to be free to rise.
        _ShrineCards[slot] = RevealedCard(row).OutsideLayout();
    }
}

} // namespace Vesk
