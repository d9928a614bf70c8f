/*
 * Builds and updates one row of the quest board. Both faces of the row, the notice with a quest
 * and the locked slot, are built once, and `Refresh` chooses between them by whether
 * `QuestManager` has a quest at this row's index. The buttons change the quests through
 * `QuestManager` or hand over to `UIQuestPanel`, which then refreshes all rows, this one included.
 * The row keeps no copy of its quest, so it shows a change only after a refresh.
 */
#include "town/quests/UIQuest.h"

#include "app/audio/AudioManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "engine/ui/ParticleSystem.h"
#include "town/Purse.h"
#include "town/hub/TownScreenCoordinator.h"
#include "town/quests/QuestManager.h"
#include "town/quests/UIQuestPanel.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/ParticleEffects.h"
#include "ui/toolkit/effects/TextVertexAlphaAppearEffect.h"

namespace Vesk {

void UIQuest::BuildLayout() {
    Self(*this).Named(Format("Quest{0}", _Slot)).Size(1440, 122);
    BuildNotice();
    BuildLockedSlot();
    const ParticleStyle coins{.Burst = 14,
                              .Duration = 0.1f,
                              .Lifetime = 1.2f,
                              .Speed = {300, 700},
                              .Drag = 4,
                              .Size = {36, 54},
                              .Colors = {Color::White()},
                              .LeavesTrail = true};
    // The attractor gets its target only in `HandleCompleteQuest`, as that depends on the currency
    // paid.
    _RewardParticles = Make<ParticleSystem>(*this, coins).At(370, 0).Add<ParticleAttractor>();
}

void UIQuest::BuildNotice() {
    _Notice = Make<Image>(*this, Sprite("town/board/notice")).Fill();
    _RedBanner = Picture(_Notice, Sprite("town/board/seal-open")).Anchor(Left, 26);
    _GreenBanner = Picture(_Notice, Sprite("town/board/seal-done")).Anchor(Left, 26);
    auto words = Paragraph(_Notice, {}, Left).Fill({130, 14, 720, 14}).Tint(Colors::DarkBrown);
    words->Style.Font = Font::Bold;
    _QuestText = words;
    _TextAlphaAppear = words.Add<TextVertexAlphaAppearEffect>(0.015f);

    const auto progress = Bar(_Notice, Colors::Good, {260, 36});
    progress.Track.At(150, 0);
    _ProgressBar = progress.Fill;
    _ProgressText = progress.Value;
    _RewardObject = Pill(_Notice).Width(160).At(380, 0);
    _RewardText = Price(_RewardObject, Currency::AetherMat, 28);
    // `Price` hands back only the text, so the icon is looked up through the text's parent.
    // `ShowQuest` needs it to switch between the two currencies.
    _RewardIcon = _RewardText->Node().Parent()->GetInChildren<Image>();

    auto collect = MainButton(_Notice, "UI Town/Quests_Collect", [this] { HandleCompleteQuest(); });
    collect->Label->Style.Size = 30;
    // This button and the reroll button sit at the same edge. `ShowQuest` never shows both, since
    // one needs a finished quest and the other an unfinished one.
    _CompleteQuestButton = collect.Size(210, 76).Anchor(Right, -28);
    _RerollButton =
        Button(_Notice, "UI Town/Quests_Reroll", [this] { HandleRerollQuest(); }).Size(210, 68).Anchor(Right, -28);
}

void UIQuest::BuildLockedSlot() {
    _LockedSlot = Well(*this).Named("Locked").Fill(4).Alpha(0.9f);
    Picture(_LockedSlot, Icon("padlock", "iron")).Size(72).Anchor(Left, 30);
    Label(_LockedSlot, "UI Town/Quests_Locked", Left).Anchor(Left, 126).Tint(Colors::Muted);
    _CostText = Price(Box(_LockedSlot).At(380, 0), Currency::Gold, 28);
    const auto ask = [] { UIQuestPanel::Instance()->HandleUnlockSlotTapped(); };
    _UnlockButton = Button(_LockedSlot, "UI Town/Quests_Unlock", ask).Size(210, 68).Anchor(Right, -24);
}

void UIQuest::Refresh() {
    const auto& quests = QuestManager::Instance()->CurrentQuests;
    const bool hasQuest = _Slot < int(quests.size());
    // Without buttons, as on a run's board, a row that has no quest is hidden altogether instead
    // of offering a slot for sale.
    SetActive(hasQuest || _ShowButtons);
    _Notice->SetActive(hasQuest);
    _LockedSlot->SetActive(!hasQuest);
    hasQuest ? ShowQuest(quests[_Slot]) : ShowLockedSlot();
}

void UIQuest::ShowQuest(const Quest& quest) {
    const bool isDone = quest.IsCompleted();
    _QuestText->SetText(quest.GetDescription());
    _ProgressText->SetText(Format("{0} / {1}", quest.CurrentProgress, quest.MaxProgress));
    _ProgressBar->FillAmount = quest.ProgressRatio();
    _RedBanner->SetActive(!isDone);
    _GreenBanner->SetActive(isDone);

    // Worked out anew at each refresh, because the currency can change while the quest is on the
    // board.
    const auto payment = QuestManager::PaymentFor(quest);
    _RewardIcon->Sprite = CurrencyIcon(payment.Currency);
    _RewardText->SetText(std::to_string(payment.Amount));
    _CompleteQuestButton->SetActive(_ShowButtons && isDone);
    _RerollButton->SetActive(_ShowButtons && !isDone && SaveLoad::Data().QuestRerolls > 0);
}

void UIQuest::ShowLockedSlot() {
    // `UIQuestPanel` makes as many rows as there are prices, so each `_Slot` has an entry here.
    ShowPrice(*_CostText, ProgressionSettings::Instance()->QuestSlotCosts.at(_Slot));
    // Slots are sold in order: with 2 unlocked, only the row with index 2, the third, can be
    // bought.
    _UnlockButton->SetActive(_Slot == SaveLoad::Data().UnlockedQuestSlots);
}

void UIQuest::HandleCompleteQuest() {
    // Has to be read before `Replace`, after which this slot holds the successor.
    const Currency paidIn = QuestManager::PaymentFor(QuestManager::Instance()->CurrentQuests.at(_Slot)).Currency;
    Replace(true);

    const auto& town = TownScreenCoordinator::Instance();
    _RewardParticles->Target = paidIn == Currency::Gold ? town->GoldCurrency() : town->AetherCurrency();
    _RewardParticles->Reset();
    // The coins must have the right icon before the burst is restarted, as the last one may have
    // paid in the other currency.
    _RewardParticles->Particles().Style.Sprite = CurrencyIcon(paidIn);
    _RewardParticles->Particles().Restart();
    PlayUISound(AudioSettings::Instance()->QuestCompletedTownSound);
}

void UIQuest::HandleRerollQuest() {
    // Relies on `ShowQuest`, which shows the button only while rerolls are left; the count is not
    // checked again here.
    --SaveLoad::Data().QuestRerolls;
    Replace(false);
}

// The profile's list changes with its purse, so that no save can hold a reward and the quest that paid it.
void UIQuest::Replace(bool giveRewards) {
    QuestManager::Instance()->CompleteQuest(_Slot, giveRewards);
    QuestManager::Instance()->SaveQuests();
    UIQuestPanel::Instance()->Refresh();
    // Comes after the refresh, which has put in the new description, so that it is the new text
    // that appears letter by letter.
    _TextAlphaAppear->RestartAndHideText();
}

} // namespace Vesk
