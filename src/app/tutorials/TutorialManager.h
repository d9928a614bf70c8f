// Shows each tutorial once: a few boxes of text, each of which may point at something on screen.
#pragma once

#include "core/Singleton.h"
#include "core/enums/TutorialType.h"

namespace Vesk {

class UITargetingArrow;
struct TutorialData;
struct TutorialStringTarget;

class TutorialManager : public Singleton<TutorialManager> {
public:
    using TutorialType = Vesk::TutorialType;

    // After the last step of a tutorial: the moment to open what it explained.
    Event<TutorialType> OnTutorialFinished;

    // Does nothing if the player has seen that tutorial, or another is showing.
    void StartTutorial(TutorialType tutorialType);
    void StepTutorial();
    // Ends the current tutorial and records it as seen.
    void DisableTutorial();
    // Whether a tutorial is showing, or about to.
    bool IsActive() const { return _CurrentTutorialData != nullptr; }

protected:
    void BuildLayout() override;
    void LateUpdate() override;

private:
    Routine ShowNextStep();
    void Show(const TutorialStringTarget& step, const std::string& text);
    void PointAtTarget();

    const TutorialData* _CurrentTutorialData = nullptr;
    // The next step to show.
    std::size_t _CurrentIndex = 0;
    // The box has changed sides, so as not to hide its target.
    bool _IsMirrored = false;
    RoutineHandle _Stepping;
    Ref<Engine::Node> _Target;
    Wired<Engine::Node> _TutoSetActiveGO;
    Wired<Engine::Node> _TutoPanel;
    Wired<UITargetingArrow> _UITargetingArrow;
    Wired<Engine::Node> _Highlight;
    Wired<Text> _TutorialText;
    Wired<Text> _Progress;
};

} // namespace Vesk
