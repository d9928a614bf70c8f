/*
 * Builds the node tree of the hero select screen and stores the handles that the screen's other
 * methods fill, show and hide. BuildLayout lays things from back to front: scenery, the stage with
 * the figure, the choices and the sheet, then the colour chooser and the dialogs. Most texts start
 * empty and get their content when a hero is chosen or an offer opens. Buttons call back into the
 * screen through lambdas. The grouping of nodes matters, since whole groups are switched on and
 * off by their parent.
 */
#include "core/profile/SavedCharacter.h"
#include "engine/ui/ParticleSystem.h"
#include "town/guild/UIGuildPanel.h"
#include "town/heroes/DeparturePieces.h"
#include "town/heroes/HeroFigure.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/heroes/UIDeckButton.h"
#include "town/heroes/UIEntityColorChooser.h"
#include "town/heroes/UIEntitySelectionIcon.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/toolkit/effects/Fades.h"
#include "ui/toolkit/effects/Motions.h"
#include "ui/toolkit/effects/ParticleEffects.h"
#include "ui/toolkit/effects/Scalers.h"

namespace Vesk {
namespace {

// The middle of the great arch, in which the hero stands.
constexpr float StageX = -320;
// Shared by the stats and deck panels, so that their top edges line up.
constexpr float PanelTop = -112;
constexpr float StatsWidth = 520;
constexpr float DecksWidth = 410;
constexpr Vec2 HeroTileSize{142, 142};

// The bowl's picture is added after the glow and the flames, so that it covers the foot of the
// fire.
void Brazier(Parent scenery, float x) {
    auto brazier = Box(scenery, "Brazier").At(x, -60);
    Glow(brazier, Colors::Ember.WithAlpha(0.55f), 380)
        .With<FadeInAndOut>(FadeInAndOut::Settings{.Frequency = 5, .FrequencyRandomizer = 0.4f, .DimAmplitude = 0.25f});
    // At 22 flames a second, each living 0.5 to 0.9 seconds, about 15 burn at once. The last
    // colour has no alpha, so a flame fades out instead of vanishing, and the prewarm spares the
    // fire a visible start.
    const ParticleStyle flames{.Sprite = Sprite("vfx/flame"),
                               .Rate = 22,
                               .Lifetime = {0.5f, 0.9f},
                               .Speed = {50, 100},
                               .Spread = 24,
                               .Size = {40, 62},
                               .EndScale = 0.25f,
                               .Colors = {Colors::Gold, Colors::Ember, Colors::Health.WithAlpha(0)},
                               .Area = {34, 6},
                               .Additive = true,
                               .Loops = true,
                               .Prewarm = true};
    Make<ParticleSystem>(brazier, flames).At(0, 10).Add<HiddenPlayParticleSystem>();
    Picture(brazier, Sprite("hero-select/brazier")).Pivot(Top).At(0, 8);
}

// Returns only the text, for RefreshStats to fill. The icon takes the first 38 units and the text
// starts at 54, which leaves a gap of 16.
Widget<Text> Stat(Parent column, Sprite icon) {
    auto line = Box(column).Size(400, 42);
    Picture(line, icon).Size(38).Anchor(Left);
    auto text = Label(line, {}, Left).Fill({.Left = 54});
    text->Style.Size = 26;
    return text;
}

} // namespace

void UIChooseCharacterScreen::BuildLayout() {
    auto front = Blocker(*this, "Hall");
    BuildScenery(*front);
    BuildStage(*Box(front, "Stage").Size(600, 1080).At(StageX, 0));

    // Whatever has to vanish while colours are picked goes under this node. The stage stays
    // outside it to keep the figure in view, which is why the wardrobe, being on the stage, is
    // hidden separately.
    _HideWhenChoosingColorsObject = Box(front, "Choices").Fill();
    TopBar(_HideWhenChoosingColorsObject, "BackToTown", [this] { Back(); });
    BuildHeroTiles(*_HideWhenChoosingColorsObject);
    BuildSideButtons(*_HideWhenChoosingColorsObject);
    // These keep to the figure, however wide the window.
    _EntityStatsContainer = Box(_HideWhenChoosingColorsObject, "Sheet").Size(1920, 1080);
    // The right offset follows from the deck panel: its margin of 28 plus its width of 410 makes
    // 438, so 452 leaves a gap of 14. Widening the decks means moving the stats.
    BuildStats(
        Panel(_EntityStatsContainer).Named("Stats").Size(StatsWidth, 940).Anchor(TopRight, -452, PanelTop).Node());
    BuildDecks(
        Panel(_EntityStatsContainer).Named("Decks").Size(DecksWidth, 790).Anchor(TopRight, -28, PanelTop).Node());
    // Fits under the deck panel, which ends at 112 + 790 = 902. This box starts at 1080 - 28 - 140
    // = 912 and ends at 1052, level with the foot of the stats panel at 112 + 940.
    BuildContinue(*Box(_EntityStatsContainer).Size(DecksWidth, 140).Anchor(BottomRight, -28, 28));

    // The chooser is handed the figure, so BuildStage must have run before this.
    _ChooseColorContainer = Make<UIEntityColorChooser>(front, _Figure);
    BuildUnlockPanel();
    BuildDialogs();

    Node().Alpha = 0;
    StartParked(*this);
}

void UIChooseCharacterScreen::BuildScenery(Engine::Node& parent) {
    auto scenery = Box(parent, "Scenery").Fill();
    Make<Image>(scenery, Colors::Ink).Fill();
    // The view and its motes go in before the hall, so that the hall's picture lies over them and
    // frames them.
    Picture(scenery, Sprite("hero-select/view")).At(StageX, 0);
    Motes(Box(scenery).Size(700, 700).At(StageX, 140), Colors::Parchment.WithAlpha(0.5f), 14);
    Picture(scenery, Sprite("hero-select/hall"));
    // The braziers stand at -320 - 272 = -592 and -320 + 262 = -58, so they are not quite even
    // about the figure.
    Brazier(scenery, StageX - 272);
    Brazier(scenery, StageX + 262);
    Picture(scenery, Sprite("hero-select/dais")).At(StageX, -286);
    Motes(scenery, Colors::Ember, 26);
}

void UIChooseCharacterScreen::BuildStage(Engine::Node& stage) {
    // The whole stage is the sprite container, so ShowHeroPanels hides the name, the skins and the
    // pose button along with the figure.
    _EntitySpriteContainer = stage;
    // Pivoted at the feet, so figures of different heights stand on the same spot, 24 units above
    // the centre of the dais at -286.
    _Figure = Make<HeroFigure>(stage).Pivot(Bottom).At(0, -262);

    auto ribbon = Box(stage).Size(600, 104).Anchor(Top, 0, -70);
    _CharacterName = Banner(ribbon).Named("HeroName");
    _CharacterName->Style.Size = 54;

    auto wardrobe = Box(stage, "Wardrobe").Anchor(Bottom, 20, 44).Row(28).FitContent();
    _Wardrobe = wardrobe.With<ScalingChangerPerPlatform>(1, 1.12f);
    auto skins = Box(wardrobe, "Skins").Row(Spacing::Normal).FitContent();
    // Before :: the lookup skips the member function of the same name, so the struct is found
    // without its namespace. Tiles are added in skin order because UnlockSkin picks one by its
    // number.
    for (int i = 0; i < SavedCharacter::SkinCount; ++i) {
        _EntitySkinIcons.push_back(Make<UIEntitySelectionIcon>(skins, true).Named(fmt::format("Skin{}", i)).Size(112));
    }
    // The figure is looked up at the tap, so the picker opens for whatever it shows by then.
    const auto pickColors = [this] { _Figure->EntitySprite().OpenColorPicker(); };
    IconButton(wardrobe, Icon("palette", "rose"), pickColors, "Characters/Colors_Title").Named("ChooseColors");

    // Sits at the foot of the stage where the wardrobe also is, so the two take turns: opening the
    // colour panel hides the wardrobe before this can show.
    _SwitchPoseButton = Button(stage, "Characters/SwitchPose", [this] { HandleSwitchPose(); }).Anchor(Bottom, 0, 60);
}

void UIChooseCharacterScreen::BuildHeroTiles(Engine::Node& parent) {
    // Two columns need 2 * 142 + 12 = 296 of the 300 units, and five rows need 5 * 142 + 4 * 14 =
    // 766 of the 770, so ten tiles fill the box.
    auto grid = Box(parent, "Heroes").Size(300, 770).Anchor(Left, Spacing::Margin, 36).Grid(HeroTileSize, {12, 14}, 2);
    // Starts at 1 to leave out the enum's value 0, while the names count from 0. The number of
    // tiles made here decides how many heroes DealHeroTiles can deal.
    for (int i = 1; i < CountOf<PlayableCharacter>; ++i) {
        _EntityIcons.push_back(Make<UIEntitySelectionIcon>(grid, false).Named(fmt::format("Hero{}", i - 1)));
    }
}

void UIChooseCharacterScreen::BuildSideButtons(Engine::Node& parent) {
    auto row = SideButtonRow(parent);
    _MarketGlow = ButtonSparks(MarketButton(row, [this] { OpenMarket(); }));
    QuestsButton(row);
    // The guild panel is looked up at the tap, so it need not exist when this layout is built.
    const auto openGuild = [] { UIGuildPanel::Instance()->Open(); };
    _GuildButton = IconButton(row, Icon("castle", "sand"), openGuild, "Characters/Side_Guild").Named("GuildButton");
}

void UIChooseCharacterScreen::BuildStats(Engine::Node& panel) {
    // The column is inset by 30 on both sides, so 520 - 60 = 460 is left for its rows.
    constexpr float width = StatsWidth - 60;
    // The rows add up to 44 + 20 + 176 + 146 + 44 + 4 * 90 = 790, and eight gaps of 10 make 870.
    // The panel has 940 - 60 = 880, so only 10 units are free for anything new.
    auto column = Box(panel).Fill(30).Column(10, Top);

    auto heading = Box(column).Size(width - 24, 44);
    _CharacterLevel = Heading(heading).Width(190).Anchor(Left);
    _CharacterLevel->Style.Align = Left;
    _CharacterComplexity = Label(heading, {}, Right).Width(260).Anchor(Right).Tint(Colors::Muted);
    _CharacterComplexity->Style.Size = 24;
    // The track is kept to hide the whole bar at the top level, the fill to show the experience.
    const auto bar = Bar(Box(column).Size(width, 20), Colors::Good, {width, 20});
    _LevelBar = bar.Track;
    _LevelBarFill = bar.Fill;

    _CharacterDescription = Paragraph(column).Size(width, 176);
    auto stats = Well(column).Size(width, 146).Column();
    // The order is fixed by RefreshStats, which writes health, mana and shield to indices 0, 1 and
    // 2.
    _CharacterStats[0] = Stat(stats, Icon("hearts", "red"));
    _CharacterStats[1] = Stat(stats, Icon("water-drop", "mana"));
    _CharacterStats[2] = Stat(stats, Icon("round-shield", "steel"));

    Heading(column, "Characters/Passives").Height(44)->Style.Size = 30;
    // Locked must come first, since RefreshPassives uses a bool as the index.
    _CharacterPassiveBonusSprites = {Sprite("hero-select/passive-locked"), Sprite("hero-select/passive")};
    for (Passive& passive : _CharacterPassiveBonuses) {
        auto tile = Tile(column).Size(width, 90);
        // The frame gets its sprite later, from RefreshPassives, once the hero's level is known.
        passive.Frame = Picture(tile).Size(68).Anchor(Left, 10);
        passive.Description = Paragraph(tile, {}, Left).Fill({.Left = 92, .Bottom = 8, .Right = 12, .Top = 8});
        passive.Description->Style.Size = 24;
    }
}

void UIChooseCharacterScreen::BuildDecks(Engine::Node& panel) {
    Heading(panel, "Editor/Decks").Width(340).Anchor(Top, 0, -26);
    Divider(panel, 340).Anchor(Top, 0, -76);
    const Insets body{.Left = 20, .Bottom = 24, .Right = 20, .Top = 104};

    // Fills the same area as the deck choice below, so the two are meant to be shown one at a
    // time.
    _DecksLockedNotice = Box(panel, "DecksLocked").Fill(body).Column(Spacing::Normal);
    Picture(_DecksLockedNotice, Sprite("decks/fan"))->GreyAmount = 0.6f;
    Paragraph(_DecksLockedNotice, "Editor/Decks_Locked").Size(330, 200).Tint(Colors::Muted);

    _DecksContainer = Box(panel, "DeckChoice").Fill(body);
    // Keeps the foot of both pages free for the quickplay toggle, which belongs to neither page
    // and so stays in reach when they are switched.
    const Insets aboveToggle{.Bottom = 76};
    BuildDeckList(*Box(_DecksContainer, "NormalPlay").Fill(aboveToggle));
    BuildQuickplay(*Box(_DecksContainer, "QuickplayInfo").Fill(aboveToggle));

    auto quickplay = Toggle(_DecksContainer, "UI/Global_Quickplay", [this](bool on) { HandleQuickplayToggled(on); });
    _QuickplayToggle = quickplay.Named("Quickplay").Width(240).Anchor(Bottom, 0, 4);
    quickplay.With<ScalingChangerPerPlatform>(1, 1.2f);
}

void UIChooseCharacterScreen::BuildDeckList(Engine::Node& page) {
    _NormalPlayObject = page;
    const auto list = ScrollView(page);
    // Ends 136 above the foot of the page. The tools below reach up to 38 + 88 = 126, which leaves
    // 10 between them.
    _DeckScroller = list.View.Fill({.Bottom = 136});
    // All the buttons are made once, in deck order, so a button's position in _Decks is its deck's
    // index.
    for (int i = 0; i < MaxDecks; ++i) {
        _Decks.push_back(Make<UIDeckButton>(list.Content).Named(fmt::format("Deck{}", i)).Size(346, 100));
    }

    auto tools = Box(page).Size(360, 88).Anchor(Bottom, 0, 38).Row(30).With<ScalingChangerPerPlatform>(0.92f, 1.05f);
    _NewDeckButton =
        IconButton(tools, Icon("card-draw", "green"), [this] { HandleCreateNewDeck(); }, "Editor/Deck_New");
    _EditDeckButton = IconButton(tools, Icon("quill-ink", "gold"), [this] { HandleEditDeck(); }, "Editor/Deck_Edit");
    _EditDeckButton->Name = "EditDeck";
    _DeleteDeckButton =
        IconButton(tools, Icon("card-burn", "red"), [this] { HandleConfirmDeleteDeck(); }, "Editor/Deck_Delete");
}

void UIChooseCharacterScreen::BuildQuickplay(Engine::Node& page) {
    // The page itself becomes the column, so hiding this one node hides the picture, the texts and
    // the draft toggle.
    _QuickplayObject = Self(page).Column(Spacing::Tight);
    Picture(Box(page).Size(260, 200), Sprite("decks/fan")).With<Hover>(6, 1.2f);
    Paragraph(page, "Editor/Quickplay_Description").Size(350, 170)->Style.Size = 26;
    auto draft = Toggle(page, "UI/Global_Draft", [this](bool on) { HandleDraftToggled(on); }).Width(240);
    _DraftToggle = draft.With<ScalingChangerPerPlatform>(1, 1.2f);
    Paragraph(page, "Editor/Draft_Description").Size(350, 80).Tint(Colors::Muted)->Style.Size = 22;
}

void UIChooseCharacterScreen::BuildContinue(Engine::Node& corner) {
    auto button = MainButton(corner, "UI/Global_Continue", [this] { OnCharacterContinueToPortalTapped(); });
    _ContinueButton = button.Named("SetOut").Size(370, 104).With<ScalingChangerPerPlatform>(1, 1.1f);

    // Shares the corner with the continue button and is larger, 410 by 116 against 370 by 104, so
    // it covers the button when shown.
    _InvalidDeckBanner = Tile(corner).Named("InvalidDeck").Size(DecksWidth, 116);
    Picture(_InvalidDeckBanner, Sprite("decks/warning")).Size(60).Anchor(Left, 20).Tint(Colors::Bad);
    // The insets run left, bottom, right, top. The left 96 clears the warning picture, which ends
    // at 20 + 60 = 80.
    Paragraph(_InvalidDeckBanner, "Editor/Deck_Invalid", Left).Fill({96, 10, 14, 10})->Style.Size = 26;
}

void UIChooseCharacterScreen::BuildUnlockPanel() {
    const auto dialog = Dialog(*this, "Characters/Unlock_Title", {1240, 760}, [this] { HideCharacterUnlockPanel(); });
    _CharacterUnlockPanel = dialog.Root;
    // The dialog's title doubles as the name label, so the title given above is replaced as soon
    // as an offer opens.
    _CharacterUnlockName = dialog.Title;
    dialog.Frame.With<ScalingChangerPerPlatform>(1, 1.15f);

    // Masked, so that the view and the dais, which are larger than the niche, are cut off at its
    // edge.
    auto niche = Box(Well(dialog.Body).Size(540, 630).Anchor(Left)).Fill(5).Masked();
    Picture(niche, Sprite("hero-select/view")).Scale(0.7f);
    Picture(niche, Sprite("hero-select/dais")).Scale(0.85f).At(0, -262);
    _UnlockFigure = Make<HeroFigure>(niche).Pivot(Bottom).At(0, -242).Scale(0.86f);

    // The niche is 540 wide, so starting at 580 leaves a gap of 40.
    auto offer = Box(dialog.Body).Fill({.Left = 580}).Column(Spacing::Normal);
    _CharacterUnlockComplexity = Label(offer).Tint(Colors::Gold);

    _CharacterUnlockDescription = Paragraph(offer).Size(550, 300);
    _CharacterUnlockDescription->Style.Size = 32;
    Divider(offer, 480);
    _CharacterUnlockCost = Price(offer, Currency::Gold, 40);
    // The parent is kept as well as the text, so that hiding the price also hides what stands
    // beside the amount.
    _CharacterUnlockPrice = _CharacterUnlockCost->Node().Parent();
    _QuestUnlockText = Paragraph(offer, "Characters/Unlock_ByAdventure").Size(550, 76).Tint(Colors::Teal);
    _CharacterUnlockButton = MainButton(offer, "Characters/Unlock", [this] { UnlockCharacter(); });
    // Parked until OpenUnlockPanel brings it to the centre.
    StartParked(_CharacterUnlockPanel);
}

void UIChooseCharacterScreen::BuildDialogs() {
    _ConfirmDeleteContainer = ConfirmDialog(
        *this, {.TitleTerm = "Editor/Deck_DeleteTitle", .ConfirmTerm = "Editor/Deck_DeleteForGood"},
        [this] { HandleDeleteDeck(); }, [this] { CancelDelete(); });
    // Found by node name, so the name "Body" must stay the same in the confirm dialog. The handle
    // is kept because the text is set later.
    _ConfirmDeleteText = _ConfirmDeleteContainer->Find("Body")->GetInChildren<Text>();

    // Made here but switched on from elsewhere through the public field; Initialize puts it away
    // again.
    LockedByQuestPanel = Notice(*this, "Characters/LockedByQuest_Title", "Characters/LockedByQuest");
}

} // namespace Vesk
