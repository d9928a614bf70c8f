/*
 * Builds the recap's node tree and stores in the wired members the parts that change after the
 * build. BuildLayout makes the backdrop, then the hero side and the notices panel, and adds the
 * button and the confetti. The level-up clip is defined after both sides, because its tracks hold
 * their nodes and the banner text that BuildNotices stores in _NewLevelText. The notices panel
 * stays inactive until that clip plays.
 */
#include "engine/animation/Clip.h"
#include "engine/ui/ParticleSystem.h"
#include "rewards/Scenery.h"
#include "rewards/recap/UIRunRewards.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/UITextNumberChanger.h"

namespace Vesk {
namespace {

constexpr float CountingSeconds = 2;
constexpr int CardViews = 8;
constexpr int CardsInARow = 4;
constexpr float CardScale = 0.8f;
constexpr float NoticeWidth = 860;
// On a new level the hero steps to the left, and the notices come in on the right.
constexpr float HeroAsideX = -520;
constexpr float NoticesX = 430;

// Returns the number's changer and not the tile, so that the caller keeps the part that counts.
// CountingSeconds is handed to the changer, which gives the four totals the same duration.
Widget<UITextNumberChanger> Total(Parent row, Currency currency) {
    auto tile = Tile(row).Size(170, 130);
    Picture(tile, CurrencyIcon(currency)).Size(64).Anchor(Top, 0, -12);
    return Number(tile, 36).Size(150, 44).Anchor(Bottom, 0, 10).Add<UITextNumberChanger>(CountingSeconds);
}

// Returns the text and not its row. A caller that needs the whole row, icon included, has to go up
// to the parent. The left inset of 92 keeps the words clear of the 60 wide icon.
Widget<Text> Notice(Parent column, Sprite icon, std::string_view term = {}) {
    auto row = Tile(column).Size(NoticeWidth, 80);
    Picture(row, icon).Size(60).Anchor(Left, Spacing::Normal);
    return Paragraph(row, term, Left).Fill({.Left = 92, .Right = Spacing::Normal});
}

// `side` is -1 or 1 and mirrors the emitter: -1 gives x -900 and direction 60, 1 gives x 900 and
// direction 120.
Widget<ParticleSystem> Confetti(Parent screen, Color color, float side) {
    const ParticleStyle style{.Sprite = Sprite("rewards/confetti"),
                              .Burst = 45,
                              .Lifetime = {2, 3.5f},
                              .Speed = {700, 2000},
                              .Direction = 90 + side * 30,
                              .Spread = 45,
                              .Gravity = {0, -620},
                              .Drag = 1.2f,
                              .Size = {14, 26},
                              .Rotation = {0, 360},
                              .Spin = {-400, 400},
                              .Colors = {color, color, color, color.WithAlpha(0)}};
    return Make<ParticleSystem>(screen, style).At(side * 900, -540);
}

} // namespace

void UIRunRewards::BuildLayout() {
    Make<AreaBackdrop>(*this);
    Make<Image>(*this, Colors::Dimmer.WithAlpha(0.35f)).Fill();
    Engine::Node& hero = BuildHero();
    Engine::Node& notices = BuildNotices();
    _ContinueButton = MainButton(*this, "UI/Global_Continue", [this] { Continue(); }).At(0, -470);
    // Four colours on two sides make eight emitters, stored as left and right pairs of one colour.
    for (const Color color : {Colors::Gold, Colors::Teal, Colors::Bad, Colors::Aether}) {
        for (const float side : {-1.0f, 1.0f}) _Confettis.push_back(Confetti(*this, color, side));
    }

    _LevelUpAnimation = Self(*this).Add<ClipPlayer>();
    // The hero slides from x 0 to -520 by 0.5, while the notices fade in from 0.3 to 0.6, so the
    // two movements overlap. The step at 0 is needed because BuildNotices leaves the panel
    // inactive. `notices` is a reference to the node itself, so the captured name stays valid
    // after this method returns, as long as the node lives.
    _LevelUpAnimation->Define("LevelUp", 1)
        .At(0, [&notices] { notices.SetActive(true); })
        .X(hero, {{0, 0}, {0.5f, HeroAsideX}})
        .Alpha(notices, {{0.3f, 0}, {0.6f, 1}})
        .Scale(notices, {{0.3f, 0.7f}, {0.8f, 1, Ease::Overshoot}})
        .Scale(_NewLevelText->Node(), {{0.5f, 2}, {1, 1, Ease::Overshoot}});
    StartParked(*this);
}

Node& UIRunRewards::BuildHero() {
    auto hero = Box(*this, "Hero");
    PopsIn(hero);
    Sunburst(hero, Colors::Gold.WithAlpha(0.45f), 1000).At(0, 150);
    Picture(hero, Sprite("rewards/plinth")).At(0, -80);
    // The bottom pivot puts the lower edge at y -76, so a change of height grows upwards and the
    // figure stays on the plinth.
    _CharacterSprite = Make<UIEntitySpriteController>(hero).Size(440, 484).Pivot(Bottom).At(0, -76);
    _HeroText = Title(hero).Size(760, 80).At(0, 462);

    const BarParts bar = Bar(hero, Colors::Teal, {720, 48});
    bar.Track.At(0, -200);
    _ExpBarFill = bar.Fill;
    _ExpBarText = bar.Value.Named("Experience");

    auto totals = Box(hero, "Totals").At(0, -316).Row(Spacing::Normal).FitContent();
    _RewardExperience = Total(totals, Currency::Experience);
    _RewardGold = Total(totals, Currency::Gold);
    _RewardAether = Total(totals, Currency::AetherMat);
    _RewardGems = Total(totals, Currency::Gems);
    return *hero;
}

Node& UIRunRewards::BuildNotices() {
    auto panel = Panel(*this).Named("Notices").At(NoticesX, 36).Column(Spacing::Tight).FitContent().Inactive();
    panel.Padding({.Left = 44, .Bottom = 36, .Right = 44, .Top = 68});
    _NewLevelText = Banner(panel);

    _AetherGains = Notice(panel, CurrencyIcon(Currency::AetherMat));
    _AetherGains->Style.Font = Font::Number;
    _EditingText = Notice(panel, Icon("card-exchange", "gold"));
    // The wording is fixed here, so the member keeps the row, which takes the icon with it when it
    // is switched.
    _NewTrinketSlotText = Notice(panel, Icon("gem-pendant", "teal"), "UI/Recap_NewTrinketSlot").Node().Parent();
    _NewPassiveText = Notice(panel, Icon("upgrade", "gold"));

    // Heading and grid share this box, so the one node in _UICardsPlaceholder stands for both.
    auto reveal = Box(panel, "NewCards").Column(Spacing::Tight).FitContent();
    _UICardsPlaceholder = reveal;
    Heading(reveal, "UI/Recap_NewCards").Size(NoticeWidth, 52);
    // The grid has to reckon with the scaled size, since the boxes that hold the cards are scaled
    // by the same 0.8. Eight views, four to a row, fill two rows.
    const Vec2 cell = UIDraggableCard::CardSize * CardScale;
    auto cards = Box(reveal).Width(NoticeWidth).Grid(cell, {Spacing::Normal, Spacing::Tight}, CardsInARow).FitHeight();
    for (int i = 0; i < CardViews; ++i)
        _UICards.push_back(Make<UIDraggableCard>(Box(cards).Scale(CardScale), DraggableCardMode::RewardCard));
    return panel.Node();
}

} // namespace Vesk
