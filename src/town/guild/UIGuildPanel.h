// The guild hall, where adventures are begun, abandoned and handed in.
#pragma once

#include "core/Singleton.h"
#include "engine/ui/Widget.h"

namespace Vesk {

struct AdventureData;
class UIAdventurePanel;
class UIDraggableCard;

class UIGuildPanel : public Singleton<UIGuildPanel> {
public:
    // Invoked by Close once the panel is hidden, before the town's buttons or hero select come
    // back.
    Event<> OnClosedEvent;

    void Open();
    void Close();
    // Null clears the selection and shows the hint to choose an adventure.
    void SelectAdventure(const AdventureData* data);
    // Null while nothing is selected. The tiles read this to find out whether to highlight
    // themselves.
    const AdventureData* SelectedAdventure() const { return _CurrentAdventure; }

protected:
    void BuildLayout() override;

private:
    void BuildList(Parent body);
    void BuildDetails(Parent body);
    void BuildRewardPanel();

    void HandleBeginAdventure();
    void HandleAbandonAdventure();
    void HandleCompleteAdventure();
    void ListAndSelectFirst();
    void RefreshAdventureList();
    void RefreshAdventureDescription();
    void RefreshButtons();
    void ShowRewardPanel(const AdventureData& step);
    void HideRewardPanel() { _RewardPanel->SetActive(false); }

    // Made once by BuildList and then reused; RefreshAdventureList switches off those it has no
    // step for.
    std::vector<Ref<UIAdventurePanel>> _AdventurePanels;
    Wired<Engine::Node> _Details;
    Wired<Engine::Node> _NoSelection;
    Wired<Text> _CurrentAdventureName;
    // The heading of the reward panel, filled in along with the details.
    Wired<Text> _CurrentAdventureName2;
    Wired<Text> _CurrentAdventureDescription;
    Wired<Text> _CurrentAdventureReward;
    Wired<Image> _CurrentAdventureIcon;
    Wired<Engine::Node> _BeginButton;
    Wired<Text> _BeginButtonText;
    Wired<Engine::Node> _CompleteButton;
    Wired<Text> _CompleteButtonText;
    Wired<Engine::Node> _AbandonButton;
    Wired<Engine::Node> _ConfirmAbandon;
    Wired<Engine::Node> _RewardPanel;
    // The position in this list is also the index into the step's CardRewardIds.
    std::vector<Ref<UIDraggableCard>> _RewardCards;
    Wired<Text> _RewardDescriptionPhase1;
    Wired<Text> _RewardDescriptionPhase2;
    Wired<Image> _RewardIcon;
    Wired<ClipPlayer> _RewardAnimation;
    // Not owned; it points at an entry of the adventure settings.
    const AdventureData* _CurrentAdventure = nullptr;
};

} // namespace Vesk
