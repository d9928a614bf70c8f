// The tooltip that explains the keywords of a card, a combatant, a status, an intent or an item, a box for each.
// Call one Refresh and then set the node's world position; the boxes size themselves and stay on the screen.
//
//     EntityKeywords = Make<UIKeywordDescriptionPanel>(*this);
//     Make<UIKeywordDescriptionPanel>(Layer(scene), UIKeywordDescriptionPanel::ForCards); // once, over every screen
#pragma once

#include "rules/items/InventoryItem.h"
#include "ui/combat/tooltips/CardPreviews.h"
#include "ui/combat/tooltips/KeywordList.h"

namespace Vesk {

class AppliedEffect;
class NativeTouchButton;
class UIDraggableCard;

class UIKeywordDescriptionPanel : public Component {
public:
    enum Use { Private, ForCards };
    static constexpr int BoxCount = 6;

    explicit UIKeywordDescriptionPanel(Use use = Private) : _IsSingleton(use == ForCards) {}

    // The panel that the card views of every screen share. It alone previews cards.
    static Ref<UIKeywordDescriptionPanel> Instance() { return _instance; }
    static EffectDescription EffectTypeToDescription(AppliedEffectType effect);

    // For an active trinket's card it only gathers the keywords.
    void Refresh(const CardPtr& card, bool fade, bool activeTrinket);
    void Refresh(StatusType statusType);
    void Refresh(const AppliedEffect& effect, Faction faction);
    void Refresh(const ItemPtr& item);
    void Refresh(const EntityPtr& entity);
    void RefreshItemCombatEffect(const ItemPtr& item);
    void RefreshNextEnemyAction(NextMove move, AppliedEffectType effect, int index);
    // Hides the panel after the last page.
    void NextPage();
    bool HasNextPage() const { return !IsHidden && _NextPageArrow->IsActive(); }
    void Hide();
    // Whether the pointer is on a combatant's tooltip, or still where it turned the page.
    bool IsPointedAt() const;

    // In place of a position: the boxes keep to the left or right of that node, until the next Refresh.
    void KeepBeside(Ref<Engine::Node> neighbour, bool onItsRight);
    Engine::Node& TextLayout() const { return *_TextLayout; }

    bool IsHidden = true;
    EntityPtr CurrentEntity;

protected:
    void BuildLayout() override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override { RefreshSize(); }

private:
    static constexpr float FirstPreviewSeconds = 4.25f;

    // What one box says.
    struct Passage {
        std::string Name;
        std::string Body;
        AppliedEffectTag Tag = AppliedEffectTag::NONE;
        Sprite Icon;
    };
    struct TextBox {
        Ref<Engine::Node> Root;
        Ref<Image> Icon;
        Ref<Text> Name, Tag, Body;
    };

    void Reset(bool fade = false);
    void RefreshCard(const CardPtr& card);
    void RefreshPreviewCard();
    void RefreshNextMoves(const Entity& npc);
    void RefreshItemEffect(const InventoryItem& item);
    void ApplyDescriptions(int limit);
    void ShowOrHide(int limit);
    void ShowPage();
    void CyclePreview();
    void TurnPageByControl();
    bool IsStillWhereTurned() const;
    void LeaveCombatant();

    // UIKeywordDescriptionPanelLayout.cpp
    void BuildHold();
    TextBox BuildBox();
    static void ShowDescription(const TextBox& box, const Passage& passage);
    void RefreshSize();
    void KeepHeightWhilePaging(Engine::Node& column);
    void PlaceBesideCard(const UIDraggableCard& view);

    static inline Ref<UIKeywordDescriptionPanel> _instance;

    const bool _IsSingleton;
    Wired<Engine::Node> _TextLayout;
    Wired<Engine::Node> _NamePlate;
    Wired<Text> _NameText;
    Wired<Engine::Node> _NextPageArrow;
    Wired<NativeTouchButton> _NextPageButton;
    Wired<NativeTouchButton> _Hold;
    std::vector<TextBox> _TextBoxes;
    Ref<UIDraggableCard> _PreviewCard;

    KeywordList _Keywords;
    std::vector<Passage> _Passages; // of all pages
    int _CurrentPage = 0;
    float _TallestPage = 0;
    std::optional<Vec2> _TurnedAt; // the pointer that turned the page, in screen pixels
    CardPtr _CurrentCard;
    std::vector<PreviewData> _CurrentPreviewData;
    int _CurrentPreviewIndex = 0;
    float _CyclePreviewTimer = FirstPreviewSeconds;
    float _FadeTimer = 0;
    Ref<Engine::Node> _Neighbour;
    bool _IsOnNeighboursRight = false;
};

} // namespace Vesk
