/*
 * Builds the widgets that the rest of MapIconsManager fills, shows and hides. The camp and the
 * effect icons hang in the footer and so move with it, while the rest offer and the objectives
 * hang from the manager itself and stay in place. The glow, the offer, the objectives and the
 * icons start inactive, and appear once a refresh or a tap calls for them.
 */
#include "engine/animation/Clip.h"
#include "run/mapscreen/MapIconsManager.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/touch/RayCastBlocker.h"

namespace Vesk {

namespace {

// What the parchment leaves free on either side.
constexpr float SideWidth = 344;
constexpr int EffectIconCount = 8;

} // namespace

void MapIconsManager::BuildLayout() {
    // Has to come first, as the camp and the effects are placed inside it.
    _Footer = Box(*this, "Footer").Fill();
    BuildRest();
    BuildRestOffer();
    BuildObjectives();
    BuildEffectIcons();
}

void MapIconsManager::BuildRest() {
    auto camp = Box(_Footer, "Camp").Size(SideWidth, 260).Anchor(BottomRight, -Spacing::Margin, 56);
    RestGlow = Glow(camp, Colors::Ember.WithAlpha(0.75f), 460).Named("RestGlow").Inactive();
    auto fire = Picture(camp, Icon("campfire", "fire")).Size(140).Anchor(Bottom, 0, 104);
    RestMapButton = MainButton(camp, "UI/Map_UI_Rest", [this] { ClickOnRest(); }).Width(270).Anchor(Bottom);
    RestCountText = Number(camp, 44, Left).Anchor(Bottom, 158, 108);

    RestAnimation = Self(*this).Add<ClipPlayer>();
    // The first and last keys are equal, so the loop closes without a jump. Time 0 is also the
    // pose that AdviseRest returns to, with the fire at its plain size.
    RestAnimation->Define("Beckon", 1.2f)
        .Scale(fire, {{0, 1}, {0.6f, 1.18f}, {1.2f, 1}})
        .Alpha(RestGlow, {{0, 0.55f}, {0.6f, 1}, {1.2f, 0.55f}})
        .Looping();
}

void MapIconsManager::BuildRestOffer() {
    auto offer = Panel(*this).Named("RestOffer").Size(SideWidth, 420).Anchor(BottomRight, -Spacing::Margin, 330);
    RestConfirmContainer = offer.With<RayCastBlocker>().Inactive();
    PopsIn(offer);
    Heading(offer, "UI/Map_UI_RestTitle").Width(290).Anchor(Top, 0, -24);
    // The bottom inset clears the buttons: the upper one reaches from 108 to 188, and the text
    // ends at 196.
    RestConfirmText = Paragraph(offer).Fill({.Left = 28, .Bottom = 196, .Right = 28, .Top = 78});
    MainButton(offer, "UI/Map_UI_RestConfirm", [this] { ConfirmRest(); }).Size(280, 80).Anchor(Bottom, 0, 108).Z(1);
    Button(offer, "UI/Global_Cancel", [this] { DismissRest(); }).Size(280, 68).Anchor(Bottom, 0, 30).Z(1);
}

// It hangs from the navigation bar, and slides up behind it until only its title shows.
void MapIconsManager::BuildObjectives() {
    // The panel starts 10 units above the manager's top edge, and folding lifts its content by 155
    // more. Of 226 units 61 stay in view: enough for the title, which ends at 50, but not for the
    // list, which starts at 64.
    QuestHelperPanel = Box(*this, "Objectives").Size(SideWidth, 226).Anchor(TopLeft, Spacing::Margin, 10).Inactive();
    auto slider = Pressable(QuestHelperPanel, "ObjectivesButton", [this] { HandleQuestObjectiveTapped(); }).Fill();
    // The tap moves this child, while RefreshObjectives switches the panel around it. A refresh
    // therefore leaves the fold as the player set it.
    QuestHelperPanelImage = slider;
    auto tile = Tile(slider->Face).Fill();
    QuestTextList = Paragraph(tile).Fill({.Left = 20, .Bottom = 64, .Right = 20, .Top = 22});
    QuestTextList->Style.Size = 26;
    Divider(tile, 260).Anchor(Bottom, 0, 46);
    Heading(tile, "UI/Map_UI_Adventure").Size(280, 40).Anchor(Bottom, 0, 10)->Style.Size = 28;
}

void MapIconsManager::BuildEffectIcons() {
    auto grid = Box(_Footer, "Effects").Size(SideWidth, 180).Anchor(BottomLeft, Spacing::Margin, 56);
    grid.Grid({76, 76}, {Spacing::Tight, Spacing::Normal}, 4, BottomLeft);
    for (int i = 0; i < EffectIconCount; ++i) {
        auto icon = IconButton(grid, {}).Named("Effect").Inactive();
        icon->Silent = true;
        // The callback is kept by the button it points to, so a plain pointer will do. The local
        // widget must not be captured by reference, since it is gone after this pass of the loop.
        icon->OnClick.Add([button = &*icon] { button->HandleToggleTooltip(); });
        auto duration = Number(icon, 26, Right).Width(70).Anchor(BottomRight, 4, -8);
        // The values go by position and must match the order of MapEffectIcon's fields. The icon's
        // place in the vector decides which effect it shows.
        MapEffectIcons.push_back({icon, icon->Picture, duration, Tooltip(*icon)});
    }
}

} // namespace Vesk
