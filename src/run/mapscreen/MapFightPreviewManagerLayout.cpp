#include "core/events/CombatEvent.h"
#include "run/mapscreen/MapFightPreviewManager.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/touch/RayCastBlocker.h"

namespace Vesk {

namespace {

constexpr int CardViewCount = 14;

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
    for (int slot = 0; slot < CombatEvent::EnemySlots; ++slot)
        _Enemies.push_back(Make<UIEntitySpriteController>(stage));
    _DescriptionText = Paragraph(stage).Size(420, 236);

    auto tags = Box(panel, "Tags").Height(56).Anchor(Top, 0, 32).OutsideLayout().Row(Spacing::Normal).FitWidth();
    _WeatherPreviewGO = Tag(tags, {});
    _WeatherPreviewImage = _WeatherPreviewGO->Find("Icon")->Get<Image>();
    _WeatherPreviewText = _WeatherPreviewGO->GetInChildren<Text>();
    _EliteRewardsGO = Tag(tags, Icon("open-treasure-chest", "gold"), "UI/Spyglass_EliteRewards");
    _IdolRewardsGO = Tag(tags, Icon("totem-head", "arcane"), "UI/Spyglass_IdolRewards");
}

void MapFightPreviewManager::BuildRewards(Engine::Node& panel) {
    _RewardsColumn = Box(panel, "Rewards").Size(600, PanelHeight - 2 * Spacing::Loose).Z(1);
    _CardContainer = Box(_RewardsColumn, "Cards").Size(720, UIDraggableCard::CardSize.Y).At(0, 28).Scale(0.68f);
    _CardDetailsPosition = Box(_CardContainer, "Details").At(0, 420);
    for (int i = 0; i < CardViewCount; ++i) {
        _Cards.push_back(Make<UIDraggableCard>(_CardContainer, DraggableCardMode::MapMonsterPreviewCard));
    }
}

} // namespace Vesk
