#include "app/tutorials/TutorialManager.h"

#include "app/tutorials/TutorialData.h"
#include "core/ExtensionMethods.h"
#include "core/content/ContentLibrary.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "ui/combat/cards/UITargetingArrow.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

namespace {

constexpr float PanelMargin = 100;
constexpr float HighlightMargin = 28;

Vec2 GetNumpadWorldPoint(const Node& node, NumpadPosition position, bool isMirrored) {
    const int key = int(position) - 1;
    const int column = key % 3, row = key / 3;
    const float x = float(column) / 2;
    return node.WorldPoint({isMirrored ? 1 - x : x, float(row) / 2});
}

// Goes by the panel's full size, as it is still popping in.
bool Covers(const Node& panel, const Node& target) {
    const Vec2 corner = panel.Position() - panel.Size() * panel.Pivot;
    return Rect{corner, corner + panel.Size()}.Overlaps(target.WorldBounds());
}

void MoveToOtherSide(Node& panel) { Self(panel).Anchor({1 - panel.Pivot.X, panel.Pivot.Y}, -panel.AnchoredPosition.X); }

Ref<Node> FindShown(const std::string& name) {
    Ref<Node> found;
    if (name.empty()) return found;
    World::SceneRoot().ForEachNode(Search::ActiveOnly, [&](Node& node) {
        if (!found && node.Name == name && Screen::VisibleRect().Contains(node.WorldPoint(Center))) found = node;
    });
    return found;
}

} // namespace

void TutorialManager::StartTutorial(TutorialType tutorialType) {
    if (IsActive() || Contains(SaveLoad::Data().CompletedTutorials, tutorialType)) return;
    const auto tutorials = Content().All<TutorialData>();
    const auto found = std::ranges::find(tutorials, tutorialType, &TutorialData::TutorialType);
    if (found == tutorials.end()) return;
    _CurrentTutorialData = *found;
    _CurrentIndex = 0;
    StepTutorial();
}

void TutorialManager::StepTutorial() {
    if (IsActive() && !_Stepping.IsRunning()) _Stepping = StartRoutine(ShowNextStep());
}

// At the frame's end, whatever the step points at has been laid out.
Routine TutorialManager::ShowNextStep() {
    co_await EndOfFrame();
    if (!IsActive()) co_return;
    const TutorialData& tutorial = *_CurrentTutorialData;
    if (_CurrentIndex == tutorial.TutorialStringTargets.size()) {
        DisableTutorial();
        _Stepping = {}; // what opens now may start a tutorial of its own
        OnTutorialFinished.Invoke(tutorial.TutorialType);
        co_return;
    }
    const TutorialStringTarget& step = tutorial.TutorialStringTargets[_CurrentIndex++];
    const std::string* text = Localization::Find(step.LocalizationTerm);
    if (text && !IsNullOrWhitespace(*text)) {
        Show(step, *text);
    } else {
        DisableTutorial();
    }
}

void TutorialManager::Show(const TutorialStringTarget& step, const std::string& text) {
    _TutorialText->SetText(text);
    _Progress->SetText(Format("{0} / {1}", _CurrentIndex, _CurrentTutorialData->TutorialStringTargets.size()));
    _Target = FindShown(step.ArrowTarget);
    _TutoPanel->SetActive(false); // so that it pops in again
    // The box keeps to a side, so that what the step speaks of stays in sight, pointed at or not.
    if (step.PanelPosition == NumpadPosition::MiddleLeft) {
        Self(_TutoPanel).Anchor(Left, PanelMargin);
    } else if (step.PanelPosition == NumpadPosition::MiddleRight) {
        Self(_TutoPanel).Anchor(Right, -PanelMargin);
    }
    _TutoPanel->SetActive(true);
    _TutoSetActiveGO->SetActive(true);
    RebuildLayout(*_TutoPanel);
    // Some targets, such as a place on the map, may turn up under the box.
    _IsMirrored = _Target && Covers(*_TutoPanel, *_Target);
    if (_IsMirrored) MoveToOtherSide(*_TutoPanel);
    PointAtTarget();
}

void TutorialManager::LateUpdate() {
    if (_TutoSetActiveGO->IsActive()) PointAtTarget();
}

// Without a target nothing is shaded: the step speaks of the screen as a whole, and the box stands aside from it.
void TutorialManager::PointAtTarget() {
    _Highlight->SetActive(_Target != nullptr);
    if (!_Target) return _UITargetingArrow->HideArrow();

    const Rect bounds = _Target->WorldBounds().Shrunk(Insets::All(-HighlightMargin));
    _Highlight->SetSize(bounds.Size());
    _Highlight->SetPosition(bounds.Center());
    const TutorialStringTarget& step = _CurrentTutorialData->TutorialStringTargets[_CurrentIndex - 1];
    _UITargetingArrow->PlaceArrow(GetNumpadWorldPoint(*_TutoPanel, step.ArrowStartingPosition, _IsMirrored),
                                  Screen::FromWorld(GetNumpadWorldPoint(*_Target, step.ArrowEndPosition, _IsMirrored)));
}

void TutorialManager::DisableTutorial() {
    if (!IsActive()) return;
    SaveLoad::Data().CompletedTutorials.push_back(std::exchange(_CurrentTutorialData, nullptr)->TutorialType);
    SaveLoad::Save();
    _TutoSetActiveGO->SetActive(false);
}

} // namespace Vesk
