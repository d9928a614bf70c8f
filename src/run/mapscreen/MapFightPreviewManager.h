// The spyglass: a look at what a map node holds before it is entered. Its first level shows the foes and the weather,
// its second the cards that can be won.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class CombatEvent;
class EnemyStatBlock;
class MapNodeScript;
class UIDraggableCard;
class UIEntitySpriteController;
struct MapNode;

class MapFightPreviewManager : public Singleton<MapFightPreviewManager> {
public:
    // The marker over the previewed node is built in the map's container.
    explicit MapFightPreviewManager(Ref<Engine::Node> nodeContainer) : _NodeContainer(nodeContainer) {}

    static constexpr float PanelHeight = 330;
    static constexpr float RewardsWidth = 600;
    static constexpr float EliteRoom = 200; // what the card row leaves at its left for the elite tag
    static constexpr Vec2 ShadowSize{170, 40};

    static int SpyglassLevel();

    // How far the panel reaches up from the bottom of the screen, now.
    float ShownHeight() const;

    void ShowPreview(Ref<MapNodeScript> mapNodeScript);
    // Closes the preview, unless the pointer is on a node.
    void HidePreview();
    void ForceHide();

    // As a point of the card views' parent.
    Vec2 GetCardDetailsScreenPosition() const { return _CardDetailsPosition->AnchoredPosition; }

    Wired<Engine::Node> SpyGlassTargetRect;
    Ref<MapNodeScript> PreviewedMapNodeScript;
    Ref<UIDraggableCard> CurrentCard; // under the pointer; the card views set and clear it

protected:
    void BuildLayout() override;
    void Start() override { ForceHide(); }
    void Update() override;

private:
    void BuildMarker();
    void BuildLineUp(Engine::Node& panel);
    void BuildRewards(Engine::Node& panel);

    void ShowPreviewGeneric();
    void ShowPreviewCombat(const MapNode& node);
    void ShowEnemies(const MapNode& node);
    void ShowEmptySlot(int slot);
    // `room` says on which side of the slot the empty one made for a wide foe lies: -1, 0 or 1.
    void ShowEnemy(int slot, const EnemyStatBlock& enemy, int room, int placed, const MapNode& node);
    void ShowRewards(const MapNode& node);
    void ConfirmButton();
    void FightPreviewUpdateCardPositions();
    void FitToScreen();
    // Moves the card row's left edge right, by panel units, and keeps its right edge.
    void SetCardRowLeftOffset(float offset);

    Ref<Engine::Node> _NodeContainer;
    Wired<Engine::Node> SpyGlassStandard; // the marker of a node that can be entered
    Wired<Engine::Node> SpyGlassSimple;
    Wired<Engine::Node> _Fit;
    Wired<Engine::Node> _PreviewContainer;
    std::vector<Ref<Engine::Node>> _EnemySlots;
    std::vector<Ref<UIEntitySpriteController>> _Enemies; // one figure per slot
    std::vector<Ref<Image>> _EnemyShadows;
    std::vector<Ref<UIDraggableCard>> _Cards;
    Wired<Engine::Node> _RewardsColumn;
    Wired<Engine::Node> _CardContainer;
    Vec2 _CardRowDefault; // the card row's width and place as built
    Wired<Engine::Node> _CardDetailsPosition;
    Wired<Engine::Node> _EliteRewardsGO;
    Wired<Engine::Node> _IdolRewardsGO;
    Wired<Text> _DescriptionText;
    Wired<Engine::Node> _ButtonGO;
    Wired<Text> _ButtonText;
    Wired<Engine::Node> _WeatherPreviewGO;
    Wired<Text> _WeatherPreviewText;
    Wired<Image> _WeatherPreviewImage;
};

} // namespace Vesk
