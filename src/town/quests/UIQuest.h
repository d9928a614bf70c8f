// One row of the quest board: a quest, or a slot that is still to be bought.
#pragma once

#include "core/Prelude.h"
#include "engine/ui/Widget.h"

namespace Vesk {

class ParticleAttractor;
struct Quest;
class TextVertexAlphaAppearEffect;

class UIQuest : public Component {
public:
    UIQuest(int slot, bool showButtons) : _Slot(slot), _ShowButtons(showButtons) {}

    void Refresh();

protected:
    void BuildLayout() override;

private:
    void BuildNotice();
    void BuildLockedSlot();

    void ShowQuest(const Quest& quest);
    void ShowLockedSlot();
    void HandleCompleteQuest();
    void HandleRerollQuest();
    void Replace(bool giveRewards);

    // Counts from zero. It is the index into both `CurrentQuests` and `QuestSlotCosts`, so the
    // three have to keep the same order.
    int _Slot;
    // False on a run's board: the row then offers neither collecting nor rerolling, and disappears
    // when it has no quest.
    bool _ShowButtons;
    Wired<Engine::Node> _Notice;
    Wired<Text> _QuestText;
    Wired<Text> _ProgressText;
    Wired<Image> _ProgressBar;
    Wired<Engine::Node> _CompleteQuestButton;
    Wired<Engine::Node> _RerollButton;
    Wired<Engine::Node> _RewardObject;
    // Belongs to the price made for `_RewardText` and follows the currency that `PaymentFor`
    // names.
    Wired<Image> _RewardIcon;
    Wired<Text> _RewardText;
    Wired<TextVertexAlphaAppearEffect> _TextAlphaAppear;
    Wired<Engine::Node> _RedBanner;
    Wired<Engine::Node> _GreenBanner;
    // Flies the coins of a collected reward to the matching purse in the town.
    Wired<ParticleAttractor> _RewardParticles;
    Wired<Engine::Node> _LockedSlot;
    Wired<Text> _CostText;
    Wired<Engine::Node> _UnlockButton;
};

} // namespace Vesk
