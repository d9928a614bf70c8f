/*
 * Shows a toast line for each quest that `QuestManager` reports as completed. `CompleteQuest` adds
 * the line and makes the toast fully visible; from then on `Update` drives it, first counting each
 * line up and then fading the toast as a whole. `_Lines` is the shared state: while it is empty,
 * nothing runs.
 */
#include "town/quests/UIGameplayQuestPanel.h"

#include "app/audio/AudioManager.h"
#include "core/settings/AudioSettings.h"
#include "rewards/RunInventory.h"
#include "town/quests/QuestManager.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Scalers.h"

namespace Vesk {

namespace {

// A line starts at this share, so its count lasts 0.3 of `SlowSeconds`, which is 0.9 seconds.
constexpr float CountsFrom = 0.7f;
constexpr float SlowSeconds = 3;
// Once the toast is this faint, a second and quicker fade joins the slow one.
constexpr float HurriesBelow = 0.66f;
constexpr float QuickSeconds = 1.5f;
constexpr float GoneBelow = 0.01f;
constexpr float PopScale = 1.5f;
constexpr float PopSettleSpeed = 2;

} // namespace

void UIGameplayQuestPanel::BuildLayout() {
    _Toast = Box(*this, "QuestToast")
                 .Anchor(TopRight, -Spacing::Margin, -130)
                 .Column(Spacing::Tight)
                 .FitContent()
                 .With<ScalingChangerPerPlatform>(1, 1.2f)
                 .Inactive();
}

void UIGameplayQuestPanel::Awake() {
    QuestManager::Instance()->OnQuestCompletedEvent.Add(this, [this](const Quest& quest) { CompleteQuest(quest); });
}

void UIGameplayQuestPanel::CompleteQuest(const Quest& quest) {
    auto line = Tile(_Toast).Size(640, 96);
    Picture(line, Sprite("town/board/seal-done")).Size(68).Anchor(Left, 14);
    auto description = Paragraph(line, {}, Left).Fill({96, 8, 190, 8});
    description->Style.Size = 24;
    description->SetText(quest.GetDescription());
    auto completion = Number(line, 26).Width(160).At(220, 0).Tint(Colors::Gold);
    completion->SetText(Format("{0} / {1}", quest.MaxProgress / 2, quest.MaxProgress));
    _Lines.push_back({completion, quest.MaxProgress, CountsFrom});

    _Toast->SetActive(true);
    // A quest may complete while the toast is fading. Full alpha brings it back, and the new line
    // holds off `Fade` until it has counted up too.
    _Toast->Alpha = 1;
    ++RunInventory::Instance()->QuestsCompletedThisRun;
}

void UIGameplayQuestPanel::Update() {
    if (_Lines.empty()) return;
    std::ranges::for_each(_Lines, CountUp);
    if (std::ranges::all_of(_Lines, [](const Line& line) { return line.Progress >= 1; })) Fade();
}

void UIGameplayQuestPanel::CountUp(Line& line) {
    Engine::Node& node = line.Completion->Node();
    // A finished line only shrinks back from its pop: from 1.5 to 1 at 2 per second takes a
    // quarter of a second.
    if (line.Progress >= 1) return node.SetScale(MoveTowards(node.Scale.X, 1, PopSettleSpeed * Time::Delta()));

    line.Progress += Time::Delta() / SlowSeconds;
    if (line.Progress < 1) {
        return line.Completion->SetText(Format("{0} / {1}", FloorToInt(line.Progress * line.Maximum), line.Maximum));
    }
    line.Completion->SetTerm("Quests/Text_Completed");
    node.SetScale(PopScale);
    PlayUISound(AudioSettings::Instance()->QuestCompletedGameplaySound);
}

void UIGameplayQuestPanel::Fade() {
    float& alpha = _Toast->Alpha;
    alpha = MoveTowards(alpha, 0, Time::Delta() / SlowSeconds);
    // From 1 down to 0.66 the slow fade takes about a second. Below that both steps apply, 1/3 and
    // 2/3 per second, so the rest is gone in about 0.65 seconds.
    if (alpha <= HurriesBelow) alpha = MoveTowards(alpha, 0, Time::Delta() / QuickSeconds);
    if (alpha > GoneBelow) return;
    // The lines refer to texts inside the toast, so they are dropped before its children are
    // destroyed.
    _Lines.clear();
    _Toast->DestroyChildren();
    _Toast->SetActive(false);
}

} // namespace Vesk
