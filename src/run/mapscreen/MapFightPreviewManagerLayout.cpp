#include "core/events/CombatEvent.h"
#include "run/mapscreen/MapFightPreviewManager.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/touch/RayCastBlocker.h"

namespace Vesk {

namespace {

constexpr int CardViewCount = 14;
// A wide foe takes a second, empty slot, and the encounter's list does not hold that slot: eight cover four wide foes.
constexpr int SlotCount = 2 * CombatEvent::EnemySlots;

// A tag on the panel's upper edge.
Widget<Image> Tag(Parent row, Sprite icon, std::string_view term = {}) {
    auto tag = Pill(row).Row(Spacing::Tight).Padding({.Left = 14, .Right = 24}).FitWidth();
    Picture(tag, icon).Named("Icon").Size(42);
    Label(tag, term).FitWidth()->Style.MinSize = 0;
    return tag;
}

} // namespace

void MapFightPreviewManager::BuildLayout() {
    BuildMarker();
    // The panel grows with the line-up; this holder shrinks it to the screen's width.
    _Fit = Box(*this, "SpyglassFit").Size(0, PanelHeight).Anchor(Bottom, 0, Spacing::Normal);
    auto panel = Panel(_Fit).Named("Spyglass").Height(PanelHeight).Anchor(Bottom);
    panel.Row(Spacing::Loose).Padding(Spacing::Loose).FitWidth().With<RayCastBlocker>();
    _PreviewContainer = panel;
    PopsIn(panel);
    BuildLineUp(panel.Node());
    BuildRewards(panel.Node());

    auto confirm = MainButton(panel, {}, [this] { ConfirmButton(); }).Named("SpyglassConfirm").Width(260).Z(1);
    _ButtonGO = confirm;
    _ButtonText = confirm->Label;
}

void MapFightPreviewManager::BuildMarker() {
    SpyGlassTargetRect = Box(_NodeContainer, "SpyglassTarget").Size(108);
    SpyGlassStandard = Picture(SpyGlassTargetRect, Sprite("map/spyglass")).Tint(Colors::Gold);
    SpyGlassSimple = Picture(SpyGlassTargetRect, Sprite("map/spyglass")).Tint(Colors::Muted);
}

void MapFightPreviewManager::BuildLineUp(Engine::Node& panel) {
    auto stage = Well(panel).Named("LineUp").Height(PanelHeight - 2 * Spacing::Loose);
    stage.Row(0, Bottom).Padding({.Left = 30, .Bottom = 14, .Right = 30}).FitWidth();
    Glow(stage, Colors::Muted.WithAlpha(0.55f)).Fill();
    for (int slot = 0; slot < SlotCount; ++slot) {
        auto cell = Box(stage, Format("EnemySlot{0}", slot)).Inactive();
        _EnemySlots.push_back(cell);
        _EnemyShadows.push_back(Picture(cell, Sprite("combat/shadow")).Named("Shadow").Size(ShadowSize).Anchor(Bottom));
        _Enemies.push_back(Make<UIEntitySpriteController>(cell).Named("Foe").Anchor(Bottom));
    }
    _DescriptionText = Paragraph(stage).Size(420, 236);

    // Over the right end, clear of the line-up, where a tall foe rises above the panel.
    auto tags = Box(panel, "Tags").Height(56).Anchor(TopRight, -Spacing::Loose, 32).OutsideLayout();
    tags.Row(Spacing::Normal).FitWidth();
    _WeatherPreviewGO = Tag(tags, {});
    _WeatherPreviewImage = _WeatherPreviewGO->Find("Icon")->Get<Image>();
    _WeatherPreviewText = _WeatherPreviewGO->GetInChildren<Text>();
    _IdolRewardsGO = Tag(tags, Icon("totem-head", "arcane"), "UI/Spyglass_IdolRewards");
}

void MapFightPreviewManager::BuildRewards(Engine::Node& panel) {
    _RewardsColumn = Box(panel, "Rewards").Size(RewardsWidth, PanelHeight - 2 * Spacing::Loose).Z(1);
    _CardContainer = Box(_RewardsColumn, "Cards").Size(720, UIDraggableCard::CardSize.Y).At(0, 28).Scale(0.68f);
    _CardRowDefault = {_CardContainer->SizeDelta.X, _CardContainer->AnchoredPosition.X};
    _CardDetailsPosition = Box(_CardContainer, "Details").At(0, 420);
    // It stands in the room that the card row leaves when it shows.
    auto elite = Tile(_RewardsColumn).Named("EliteRewards").Size(EliteRoom - Spacing::Normal, 170).Anchor(Left, 0, 28);
    elite.Column(Spacing::Tight).Padding(Spacing::Tight);
    Picture(elite, Icon("open-treasure-chest", "gold")).Size(64);
    Label(elite, "UI/Spyglass_EliteRewards").Width(EliteRoom - 2 * Spacing::Normal);
    _EliteRewardsGO = elite;
    for (int i = 0; i < CardViewCount; ++i) {
        _Cards.push_back(Make<UIDraggableCard>(_CardContainer, DraggableCardMode::MapMonsterPreviewCard));
    }
}

} // namespace Vesk
