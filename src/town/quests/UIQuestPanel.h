// The quest board. The town's pays, rerolls and sells slots; the one of a run only lists the quests.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class NativeTouchButton;
class UIQuest;

class UIQuestPanel : public Singleton<UIQuestPanel> {
public:
    enum class Place { Town, Run };

    explicit UIQuestPanel(Place place) : _Place(place) {}

    Event<> OnClosedEvent;

    void Open();
    void Close();
    void Refresh();
    void HandleUnlockSlotTapped();

protected:
    void BuildLayout() override;

private:
    void BuildUnlockDialog();

    void RefreshRerollText();
    void CloseUnlockSlot();
    void ConfirmUnlockSlot();

    Place _Place;
    std::vector<Ref<UIQuest>> _QuestPanels;
    // Only the town's board has these.
    Ref<Engine::Node> _ConfirmUnlockPanel;
    Ref<NativeTouchButton> _ConfirmUnlockButton;
    Ref<Text> _UnlockSlotCostText;
    Ref<Text> _RerollText;
};

} // namespace Vesk
