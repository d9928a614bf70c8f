// The toast that announces the quests completed during a run: each counts up to its goal, and then all fade.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

struct Quest;

class UIGameplayQuestPanel : public Singleton<UIGameplayQuestPanel> {
public:
    void CompleteQuest(const Quest& quest);

protected:
    void BuildLayout() override;
    void Awake() override;
    void Update() override;

private:
    struct Line {
        Ref<Text> Completion;
        int Maximum = 0;
        // The share of the maximum that has been counted.
        float Progress = 0;
    };

    static void CountUp(Line& line);
    void Fade();

    Wired<Engine::Node> _Toast;
    std::vector<Line> _Lines;
};

} // namespace Vesk
