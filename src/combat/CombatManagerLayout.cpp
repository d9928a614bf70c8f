// The fight's screen, from the backdrop at the back to the banners at the front.
#include "combat/CombatManager.h"
#include "engine/animation/Clip.h"
#include "rewards/RunInventory.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/battlefield/ShrinePseudoEntity.h"
#include "rules/battlefield/WeatherPseudoEntity.h"
#include "ui/combat/backdrop/UICombatBackgroundManager.h"
#include "ui/combat/banners/FightBanners.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UICreatedCards.h"
#include "ui/combat/cards/UITargetingArrow.h"
#include "ui/combat/combatants/UIHealthBar.h"
#include "ui/combat/items/UIActiveTrinket.h"
#include "ui/combat/items/UISmallInventoryGrid.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Fades.h"

namespace Vesk {
namespace {

// Who gets a press where two overlap.
constexpr float ControlsDepth = 3;
constexpr float HandDepth = 10;

// A card that is dragged higher than this is played.
constexpr float HandZoneHeight = 380;
// Both piles are square buttons of this side length.
constexpr float PileSize = 108;

// A red disc with a count, on the corner of a pile.
Widget<Text> PileCount(Parent pile) {
    // Positive x goes right and positive y goes up, so 8 and -6 push the disc a little past the
    // pile's corner.
    const auto disc = Picture(pile, Sprite("combat/count")).Size(48).Anchor(BottomRight, 8, -6);
    return Number(disc, 24).Fill(2);
}

// Something to be read, not pressed: its tooltip says what it means.
Widget<NativeTouchButton> Readout(Parent parent, std::string name) {
    // The caller attaches the tooltip afterwards, through Tooltip or WrittenTooltip. That order is
    // fine because the handler looks for it only when the readout is pressed.
    const auto readout = Pressable(parent, std::move(name)).Z(ControlsDepth);
    readout->Silent = true;
    readout->OnClick.Add([readout] { readout->HandleToggleTooltip(); });
    return readout;
}

// A small capsule with an icon and a number. Returns the number.
Widget<Text> Tally(Widget<NativeTouchButton> readout, Sprite icon, float width) {
    // Sets the size itself, so callers give only the position. The icon covers 9 to 39 from the
    // left and the number starts at 38, which at a width of 92 leaves it 46 (92 - 38 - 8), and at
    // 124 leaves it 78.
    readout.Size(width, 44);
    Pill(readout->Face).Fill();
    Picture(readout->Face, icon).Size(30).Anchor(Left, 9);
    return Number(readout->Face, 24).Fill(Insets{38, 2, 8, 2});
}

// A tooltip whose text the controller writes. Returns that text.
Widget<Text> WrittenTooltip(Widget<NativeTouchButton> readout, Vec2 side) {
    // The anchor lies on the readout's top edge and the pivot on the given side of the box. With
    // Bottom, the box therefore stands above the readout with a gap of Spacing::Normal and grows
    // upwards.
    const auto box = Tile(readout).Width(400).Anchor({side.X, 1}, 0, Spacing::Normal).Pivot(side).Inactive();
    // Only the width is fixed. The height follows the text, so the controller can write any number
    // of lines; the paragraph's 368 leave 16 on each side of the 400.
    box.Column().Padding(Spacing::Normal).FitHeight();
    readout->HoverTooltip = box;
    const auto text = Paragraph(box).Width(368).FitHeight();
    text->Style.Size = 24;
    return text;
}

Widget<NativeTouchButton> Warning(Parent parent, std::string name, Sprite icon, std::string_view term) {
    // Hidden from the start. The controller keeps the returned node and switches it on while the
    // warning applies.
    const auto readout = Readout(parent, std::move(name)).Size(60).Inactive();
    Picture(readout->Face, icon).Fill();
    Tooltip(readout, term);
    return readout;
}

} // namespace

void CombatManager::BuildLayout() {
    // Made first because the backdrop needs it as an argument, although it belongs in front of the
    // battlefield.
    const auto foreground = Box(*this, "Foreground");
    CombatBackgroundManager = Make<UICombatBackgroundManager>(*this, foreground);
    BattlefieldPositions = Make<Vesk::BattlefieldPositions>(*this);
    // Later siblings are drawn over earlier ones. This lifts the foreground over the backdrop and
    // the battlefield, while all that is built below still covers it.
    foreground->SetAsLastSibling();
    _VFXParent = Box(*this, "Effects");
    // The inset keeps the lowest 380 units out of the area: a card let go at a height of 300 stays
    // in the hand, one at 400 is played.
    CardsTargetRectTransform = Box(*this, "PlayArea").Fill(Insets{0, HandZoneHeight, 0, 0});

    BuildTurnButtons();
    BuildManaAndPiles();
    BuildItems();

    CardDiscarder = Make<UICardDiscarder>(*this);
    TargetingArrow = Make<UITargetingArrow>(*this); // it comes out from behind the aimed card
    Make<CardDragger>(*this).Z(HandDepth);
    _CreatedCards = Make<UICreatedCards>(*this);
    WeatherPseudoEntity = Make<Vesk::WeatherPseudoEntity>(*this).Z(HandDepth);
    ShrinePseudoEntity = Make<Vesk::ShrinePseudoEntity>(*this).Z(HandDepth);

    // Built after the hand and the controls, so that notices and banners are not hidden behind
    // them.
    BuildMessages();
    // Parks the finished screen out of sight without deactivating the node, since the controller's
    // routines run on it.
    StartParked(*this);
}

void CombatManager::BuildManaAndPiles() {
    _PlayerManaBar = Make<UIHealthBar>(*this, HealthBarMode::Mana)
                         .Named("Mana")
                         .Size(140)
                         .Anchor(BottomLeft, 250, 200)
                         .Pivot(Center);
    // The bar is 140 high around 200, so it reaches down to 130. This capsule is 44 high around
    // 122 and ends at 144, so it overlaps the bar's lower edge and has to be made after it.
    const auto manaPerTurn = Readout(*this, "ManaPerTurn").Anchor(BottomLeft, 250, 122).Pivot(Center);
    _ManaPerTurnCount = Tally(manaPerTurn, Icon("crystal-shine", "mana"), 92);
    Tooltip(manaPerTurn, "UI/Combat_UI_ManaPerTurn");

    // The two piles differ only in icon, corner, offset and action. Their offsets come from
    // CardDragger, so the buttons and the dragger agree on where the piles are; move a pile there,
    // not here.
    const auto pile = [this](const char* name, Sprite icon, Vec2 corner, Vec2 offset, Action open) {
        return IconButton(*this, icon, std::move(open))
            .Named(name)
            .Size(PileSize)
            .Anchor(corner)
            .Pivot(Center)
            .At(offset)
            .Z(ControlsDepth);
    };
    const auto deck = pile("DrawPile", Icon("card-draw", "gold"), BottomLeft, CardDragger::DrawPileOffset,
                           [this] { OnDeckTapped(); });
    _DeckCount = PileCount(deck->Face);
    Tooltip(deck, "UI/Combat_UI_DrawPile");
    const auto discards = pile("DiscardPile", Icon("card-discard", "gold"), BottomRight, CardDragger::DiscardPileOffset,
                               [this] { OnDiscardTapped(); });
    _GraveyardCount = PileCount(discards->Face);
    Tooltip(discards, "UI/Combat_UI_DiscardPile");

    const auto drawPerTurn = Readout(*this, "DrawPerTurn").Anchor(BottomLeft, 100, 180).Pivot(Center);
    _DrawPerTurnCount = Tally(drawPerTurn, Icon("card-pickup", "parchment"), 92);
    Tooltip(drawPerTurn, "UI/Combat_UI_DrawPerTurn");
    _SmokeBombIcon = Warning(*this, "SmokeBombs", Icon("smoke-bomb", "shadow"), "UI/Combat_UI_SmokeBombs")
                         .Anchor(BottomLeft, 70, 212);

    const auto hand = Readout(*this, "HandSize").Anchor(BottomRight, -232, 64).Pivot(Center);
    _HandCount = Tally(hand, Icon("poker-hand", "parchment"), 124);
    _HandSizeTooltip = WrittenTooltip(hand, Bottom);

    const auto fatigue = Readout(*this, "Fatigue").Size(64).Anchor(BottomRight, -232, 128).Pivot(Center);
    // The layers go from back to front: disc, ring, icon, radial fill, number. The icon is inset
    // by 15 on each side, which leaves it 34 of the 64, and the number comes last so that the fill
    // can't cover it.
    Picture(fatigue->Face, Sprite("combat/disc")).Fill().Tint(Colors::PanelBottom);
    Picture(fatigue->Face, Sprite("combat/ring")).Fill().Tint(Colors::Rim.WithAlpha(0.6f));
    Picture(fatigue->Face, Icon("night-sleep", "shadow")).Fill(15);
    _FatigueCircleImage = Picture(fatigue->Face).Named("FatigueCircle").Fill();
    _FatigueCircleImage->Fill = FillMethod::Clockwise;
    _FatigueCount = Number(fatigue->Face, 30).Fill();
    _FatigueTooltip = WrittenTooltip(fatigue, Bottom);
}

void CombatManager::BuildTurnButtons() {
    const auto place = Box(*this, "TurnButtons").Size(250, 80).Anchor(BottomRight, -50, 176).Z(ControlsDepth);

    const auto endTurn = Box(place, "EndTurn").Fill().Inactive();
    _EndTurnButton = endTurn;
    // A child of the end-turn node, so it disappears together with the button. It is made before
    // the button and is much larger, 520 by 280 against 250 by 80, so it shines out from behind.
    _EndOfTurnGlow = Glow(endTurn, Colors::Gold)
                         .Named("EndOfTurnGlow")
                         .Size(520, 280)
                         .With<FadeInAndOut>(FadeInAndOut::Settings{.Frequency = 3, .DimAmplitude = 0.5f})
                         .Inactive();
    MainButton(endTurn, "UI/Combat_UI_EndTurn", [this] { HandleEndTurnTapped(); }).Fill();

    // A plain tile without a press handler, so tapping it during the others' turns ends nothing.
    const auto waiting = Tile(place).Named("EnemyTurn").Fill().Inactive();
    Words(waiting, TextStyles::Button, "UI/Combat_UI_Enemy_Turn").Fill(Spacing::Normal).Tint(Colors::Muted);
    _EnemyTurnButton = waiting;

    // Hangs on the shared box and not on the end-turn node, so hiding that button doesn't hide the
    // warning.
    _OpportunistIcon =
        Warning(place, "Opportunists", Icon("sword-clash", "red"), "UI/Combat_UI_Opportunists").Anchor(TopRight, 0, 72);
    _DEBUGWinFightButton = Button(*this, "UI/Combat_UI_DebugWin", [this] { DEBUG_WinCombat(); })
                               .Anchor(Top, 0, -Spacing::Normal)
                               .Inactive();
}

void CombatManager::BuildItems() {
    InventoryEffectsGrid =
        Make<UISmallInventoryGrid>(*this).Anchor(TopLeft, Spacing::Margin, -Spacing::Margin).Z(ControlsDepth);

    const auto holder = Tile(*this).Named("Trinkets").Anchor(Left, Spacing::Tight, 130).Z(ControlsDepth).Inactive();
    holder.Column(Spacing::Tight).Padding(Spacing::Tight).FitContent();
    TrinketHolder = holder;
    // The negative inset makes the area larger than the tile on every side, so a trinket card must
    // be dragged clear of the bar before it is played. OutsideLayout keeps the area from taking a
    // place in the column.
    TrinketCardHolderTransform = Box(holder, "TrinketArea").Fill(-Spacing::Loose).OutsideLayout();
    // The index in _ActiveTrinkets is the slot number. The loop only appends, so the layout must
    // be built once for each manager.
    for (int slot = 0; slot < RunInventory::TrinketSlots; ++slot)
        _ActiveTrinkets.push_back(Make<UIActiveTrinket>(holder));
}

void CombatManager::BuildMessages() {
    // This text is fixed, so only the animation is kept. The hand notice below gets no text here,
    // because ShowMaxHandSizeReached picks its words each time.
    OutOfManaPanel = Notice(Node(), "OutOfMana", "UI/Combat_UI_OutOfMana").Animation;
    const FightNotice notice = Notice(Node(), "HandNotice");
    _MaxHandSizePanel = notice.Animation;
    _MaxHandSizePanelText = notice.Words;

    const FightBanner banner = TurnBanner(Node());
    _CurrentTurnBanner = banner.Root;
    _CurrentTurnText = banner.Words;

    EntityKeywords = Make<UIKeywordDescriptionPanel>(*this).Named("CombatantKeywords").Z(HandDepth);
    AppliedEffectKeywords = Make<UIKeywordDescriptionPanel>(*this).Named("StatusKeywords");
    _VictoryAnimationObject = VictoryBanner(Node());
    _DefeatAnimationObject = DefeatBanner(Node());
}

} // namespace Vesk
