/*
 * Builds the current area's backdrops once, then shows one of them for each fight. Initialize
 * loads on its first call, takes the islands back and picks a variant at random; a variant is a
 * back layer together with the front layer of the same index, if there is one. The elements inside
 * the chosen layers are told when the fight begins and ends. Unload destroys the nodes and clears
 * the flag, so that the next Initialize loads again.
 */
#include "ui/combat/backdrop/UICombatBackgroundManager.h"

#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "core/content/ContentLibrary.h"
#include "core/settings/GameplayEventSettings.h"
#include "engine/base/CosmeticRandom.h"
#include "engine/scene/Screen.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/backdrop/BackdropData.h"
#include "ui/combat/backdrop/BackdropElements.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

void BuildBackdrop(Node& layer, const BackdropData& data) {
    Self(layer).Named(data.AssetName).Size(BackdropData::Canvas);
    std::vector<Ref<Node>> optional;
    for (const BackdropPiece& piece : data.Pieces) {
        const Ref<Node> built = piece.Build(layer);
        // Optional pieces are built like the others and keep their place in the drawing order; the
        // selector only switches them on and off.
        if (piece.Optional) optional.push_back(built);
    }
    layer.Add<RandomSelectorAtStart>(std::move(optional), data.MinOptional, data.MaxOptional);

    if (!data.Fog.empty()) {
        const auto fog = Make<UIFogLayer>(layer);
        // The creature is built before the fog images, so it lies behind them.
        fog->ScoutCreature = data.FogCreature.Build(fog.Node());
        fog->ScoutCreature->SetActive(false);
        for (const BackdropPiece& piece : data.Fog) fog->FogImages.push_back(piece.Build(fog.Node()));
    }
    if (data.Motes > 0) Motes(layer, data.MoteColor, data.Motes).With<UIStartParticlesOnShow>();
}

std::vector<Ref<Node>> BuildBackdrops(Node& parent, const std::vector<std::string>& names) {
    std::vector<Ref<Node>> layers;
    for (const std::string& name : names) {
        layers.emplace_back(
            Instantiate(parent, [&](Node& layer) { BuildBackdrop(layer, Content().Get<BackdropData>(name)); }));
    }
    return layers;
}

std::vector<Ref<Node>> BuildIslands(Node& parent, const std::vector<Sprite>& pictures) {
    std::vector<Ref<Node>> islands;
    for (const Sprite& picture : pictures) islands.emplace_back(Instantiate<Image>(parent, picture).Node());
    return islands;
}

// When both weathers are present, the wild storm's tint wins.
Color WeatherTint() {
    const auto& combat = CombatManager::Instance();
    if (combat->HasWeather(WeatherType::WildStorm)) return {0.6f, 0.6f, 0.5f, 1};
    return combat->HasWeather(WeatherType::AetherRain) ? Color{0.7f, 0.6f, 0.7f, 1} : Color::White();
}

// Inactive nodes are searched too, because optional pieces and fog images may be switched off at
// the time.
auto ElementsOf(const Node& layer) { return layer.GetAllInChildren<ICombatBackgroundElement>(Search::IncludeInactive); }

} // namespace

void UICombatBackgroundManager::Initialize() {
    // The flag is set before loading, so an area without backdrops is not looked up again for each
    // fight.
    if (!std::exchange(_IsInitialized, true)) Load();
    HideIslands();
    DisplayBackgroundAtRandom();
}

void UICombatBackgroundManager::Load() {
    const AreaEventSettings* area = GameplayEventSettings::Instance()->CurrentAreaSettings();
    // Without back layers the area's front layers are not built either, and the display loops have
    // nothing to do.
    if (!area || area->BackLayerPrefabLocations.empty()) return;
    _BackLayers = BuildBackdrops(Node(), area->BackLayerPrefabLocations);
    _FrontLayers = BuildBackdrops(*_FrontLayerParent, area->FrontLayerPrefabLocations);
    if (GameplayCoordinator::Instance()->CurrentArea != AreaType::TheVortex) return;

    // The islands come from the first backdrop in the list, whichever variant a fight shows.
    const BackdropData& first = Content().Get<BackdropData>(area->BackLayerPrefabLocations.front());
    _SmallIslands = BuildIslands(Node(), first.SmallIslands);
    _BigIslands = BuildIslands(Node(), first.BigIslands);
}

void UICombatBackgroundManager::Unload() {
    _IsInitialized = false;
    for (Nodes* nodes : {&_BackLayers, &_FrontLayers, &_SmallIslands, &_BigIslands}) {
        // The exchange empties each list as its nodes are destroyed, so no reference to them stays
        // behind.
        for (const auto& node : std::exchange(*nodes, {})) node->Destroy();
    }
}

// The front list may be shorter: with three back layers and one front layer, variant 0 yields two
// nodes and variants 1 and 2 yield one each.
auto UICombatBackgroundManager::LayersOf(int variant) const -> Nodes {
    Nodes layers;
    for (const Nodes* side : {&_BackLayers, &_FrontLayers}) {
        if (variant < std::ssize(*side)) layers.push_back((*side)[variant]);
    }
    return layers;
}

void UICombatBackgroundManager::DisplayBackgroundAtRandom() {
    _CurrentLayer = CosmeticRandom::Range(0, int(_BackLayers.size()));
    for (int variant = 0; variant < std::ssize(_BackLayers); ++variant) {
        for (const auto& layer : LayersOf(variant)) layer->SetActive(variant == _CurrentLayer);
    }
    for (const auto& layer : LayersOf(_CurrentLayer)) {
        // Scenery that is there for the hero to stand on changes sides with the hero.
        layer->Scale.X = CombatManager::Instance()->HasWeather(WeatherType::MirrorMist) ? -1 : 1;
        for (const auto& element : ElementsOf(*layer)) element->OnDisplayed();
        // Set anew for each fight, so white also removes the tint of an earlier one.
        for (const auto& image : layer->GetAllInChildren<Image>(Search::IncludeInactive)) image->Color = WeatherTint();
    }
}

// Works on the variant chosen by the last display, whose layers stay visible; only their elements
// are told to stop.
void UICombatBackgroundManager::OnCombatEnded() {
    for (const auto& layer : LayersOf(_CurrentLayer)) {
        for (const auto& element : ElementsOf(*layer)) element->OnHidden();
    }
}

void UICombatBackgroundManager::Update() {
    const Vec2 visible = Screen::VisibleRect().Size();
    // The larger ratio wins so that both sides are covered, and the scale never drops below 1. A
    // visible area of 3200 by 1440 gives 1.25.
    const float scale = std::max({1.0f, visible.X / BackdropData::Canvas.X, visible.Y / BackdropData::Canvas.Y});
    Node().SetScale(scale);
    _FrontLayerParent->SetScale(scale);
}

// Takes the islands back from the combatants they were lent to. The shuffle varies which one
// ShowIsland, which takes the first hidden one, hands out.
void UICombatBackgroundManager::HideIslands() {
    for (Nodes* islands : {&_SmallIslands, &_BigIslands}) {
        for (const auto& island : *islands) {
            HideOffscreen(island);
            island->SetParent(Node());
        }
        Shuffle(*islands);
    }
}

Ref<Node> UICombatBackgroundManager::ShowIsland(bool big, Engine::Node& parent) {
    for (const auto& island : big ? _BigIslands : _SmallIslands) {
        // Being hidden is what marks an island as free, so showing it also reserves it until
        // HideIslands runs.
        if (!IsHidden(island)) continue;
        ShowCenterScreen(island);
        island->SetParent(parent);
        // As first sibling it is drawn behind the rest of the combatant's view.
        island->SetAsFirstSibling();
        Self(island).Size(big ? 850 : 525).At(0, big ? -466 : -380);
        return island;
    }
    return nullptr;
}

} // namespace Vesk
