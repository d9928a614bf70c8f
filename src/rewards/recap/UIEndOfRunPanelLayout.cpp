/*
 * Builds the recap's widgets once and fills the references that the panel's other methods write
 * to. Creation runs from the backdrop through the enemy and the side panels to the new-depth
 * notice, which lies over the rest. Both the panel and the notice start parked, out of view until
 * they are shown. Several parent boxes matter to the logic, because showing, hiding and resizing
 * are done on a widget's parent.
 */
#include "app/report/ScreenshotShare.h"
#include "engine/ui/ParticleSystem.h"
#include "rewards/Scenery.h"
#include "rewards/recap/UIEndOfRunPanel.h"
#include "ui/combat/combatants/UIEntityEquipmentDisplayer.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Motions.h"
#include "ui/toolkit/effects/Switches.h"

namespace Vesk {
namespace {

constexpr Vec2 SidePanelSize{500, 760};
// At 660 and 500 wide, a side panel reaches in to 410, which leaves the 780 wide title 20 to spare
// on either side.
constexpr float SidePanelX = 660;
// The enemy stands here: with a height of 520 it ends at 270, below the divider at 306.
constexpr float GroundY = -250;

} // namespace

void UIEndOfRunPanel::BuildLayout() {
    Make<AreaBackdrop>(*this);
    Make<Image>(*this, Colors::Dimmer.WithAlpha(0.35f)).Fill();
    _VictoryLight = Sunburst(*this, Colors::Gold.WithAlpha(0.6f), 1700).At(0, 60);
    BuildEnemy();

    _TitleText = Title(*this).Named("Title").Size(780, 190).At(0, 410);
    _TitleText->Style.Size = 96;
    _SubtitleText = Heading(*this).Named("Subtitle").Size(600, 64).At(0, -350).Tint(Colors::Parchment);
    Divider(*this, 520).At(0, 306);

    BuildHeroPanel();
    BuildDeckPanel();
    MainButton(*this, "UI/Global_Continue", [this] { Continue(); }).At(0, -450);
    // The button gets no action of its own; the attached ScreenshotShare is there for the sharing.
    // It is disabled on PC.
    IconButton(*this, Icon("photo-camera", "gold"), {}, "UI/Share_Picture")
        .At(SidePanelX, -440)
        .With<ScreenshotShare>()
        .With<DisableOnPlatform>(DisableOnPlatform::Settings{.DisableOnPC = true});
    BuildNewDepthNotice();
    StartParked(*this);
}

void UIEndOfRunPanel::BuildEnemy() {
    _EnemyLight = Glow(*this, Colors::Ember.WithAlpha(0.5f), 820);
    Picture(*this, Sprite("rewards/plinth")).At(0, GroundY - 10);
    _NoEnemy = Picture(*this, Sprite("rewards/planted-sword")).Pivot(Bottom).At(0, GroundY - 10);

    // The pivot at the bottom keeps the feet on the ground when ShowEnemy changes the size.
    auto figure = Box(*this, "Enemy").Size(EnemySize).Pivot(Bottom).At(0, GroundY);
    PopsIn(figure);
    _EnemyShadow = Picture(figure).Size(EnemySize.X * 0.7f, 70).Anchor(Bottom, 0, -24);
    // The layers fill the figure, so resizing the figure keeps them aligned. The shadow has a
    // fixed size and does not follow.
    for (auto* layer : {&_EnemyOutline, &_EnemySprite, &_EnemyDetails}) *layer = Picture(figure).Fill().Pivot(Bottom);
}

void UIEndOfRunPanel::BuildHeroPanel() {
    auto panel = Panel(*this).Size(SidePanelSize).At(-SidePanelX, 0).Column(Spacing::Normal).Padding(Spacing::Loose);
    PopsIn(panel);
    _HeroName = Heading(panel).Size(420, 56);

    auto frame = Well(panel).Size(260);
    Glow(frame, Colors::Gold.WithAlpha(0.35f), 260);
    _HeroPortrait = Picture(frame).Fill(8);
    Make<Image>(frame, Sprite("rewards/frame")).Fill(-10)->BorderScale = 0.6f;

    auto items = Box(panel).Size(420, 200);
    _EquipmentDisplayer = Make<UIEntityEquipmentDisplayer>(items).Scale(0.84f);
    _EquipmentDisplayer->SetPressable(false);

    auto idols = Box(panel, "Idols").Row(Spacing::Tight / 2).FitContent();
    // Each icon needs a box of its own, because ShowIdols hides the icon's parent. Without it, one
    // missing idol would hide the whole row.
    for (int i = 0; i < IdolCount; ++i) _ShrineIcons.push_back(Picture(Box(idols).Size(58)).Fill());

    auto restarts = Box(panel, "Restarts").Size(420, 40).Row(Spacing::Tight);
    Caption(restarts, "UI/Recap_Restarts").FitWidth();
    // Must stay a direct child of this row, which ShowRun switches through the number's parent.
    _RestartText = Number(restarts, 26).FitWidth();
}

void UIEndOfRunPanel::BuildDeckPanel() {
    auto panel = Panel(*this).Size(SidePanelSize).At(SidePanelX, 0);
    PopsIn(panel);
    _DeckName = Heading(panel).Size(420, 56).Anchor(Top, 0, -Spacing::Loose);
    Divider(panel, 360).Anchor(Top, 0, -92);

    const auto list = ScrollView(panel);
    // The top inset clears the heading and the divider at 92. The side insets leave 420 of the
    // panel's 500, enough for text 400 wide.
    list.View.Fill({.Left = 48, .Bottom = 36, .Right = 32, .Top = 124});
    // The height follows the text, so a long deck grows the content and can be scrolled.
    _DeckList1 = Paragraph(list.Content, {}, TopLeft).Named("DeckList").Width(400).FitHeight();
    _DeckList1->Style.LineSpacing = 1.25f;
}

void UIEndOfRunPanel::BuildNewDepthNotice() {
    // The title is left empty because ShowNewDepth writes it with the depth's number.
    const auto notice = Dialog(*this, {}, {820, 480}, [this] { HideNewDepthPanel(); });
    Sunburst(notice.Body, Colors::Teal.WithAlpha(0.5f), 340).At(0, 60);
    Picture(notice.Body, Icon("magic-portal", "teal")).Size(180).At(0, 60).With<Hover>(6.0f, 2.0f);
    Paragraph(notice.Body, "UI/Recap_NewDepth_Description").Size(680, 110).Anchor(Bottom);
    _NewDepthPanel = notice.Root;
    _NewDepthTitle = notice.Title;
    StartParked(_NewDepthPanel);
}

} // namespace Vesk
