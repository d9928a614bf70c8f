/*
 * Runs the guild screen: it lists the adventures on tiles, shows the selected one on the details
 * scroll, and begins, advances, abandons or completes it. Each of these changes the profile first,
 * then refills the tiles, then selects, in that order, because the list, the selection and the
 * buttons are worked out from the profile. Completing a final step for the first time also pays
 * its rewards and opens the reward panel. _CurrentAdventure is the one selection that tiles and
 * details share.
 */
#include "town/guild/UIGuildPanel.h"

#include "app/tutorials/TutorialManager.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/UISettings.h"
#include "engine/animation/Clip.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "rules/items/InventoryItemData.h"
#include "town/guild/Adventures.h"
#include "town/guild/UIAdventurePanel.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/hub/TownScreenCoordinator.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

using namespace Adventures;

namespace {

// What an adventure gives besides its cards.
struct Prize {
    Sprite Icon;
    std::string Words;
};

// Looks through equipment, then trinkets, so a trinket wins if both hold the id. An id found in
// neither gives a prize with no icon and no words.
Prize ItemPrize(int id) {
    const ResourcesManager& catalogue = *ResourcesManager::Instance();
    const InventoryItemData* item = nullptr;
    if (catalogue.EquipmentData.contains(id)) item = catalogue.EquipmentData.at(id);
    if (catalogue.TrinketData.contains(id)) item = catalogue.TrinketData.at(id);
    return item ? Prize{item->Icon, Translate("UI Town/Guild_ItemUnlock", item->ItemName())} : Prize{};
}

Prize PrizeOf(const AdventureData& step) {
    const Sprite medal = UISettings::Instance()->Currencies[Currency::Experience];
    // Adventures that open no depth give 0 here and go on to the switch.
    if (const int depth = DepthUnlockedBy(step.Type)) {
        return {medal, Translate("UI/Recap_NewDepth_Title", depth) + "\n" + Translate("UI/Recap_NewDepth_Description")};
    }
    switch (step.Type) {
        case AdventureType::RampartsUnlock:
            return {medal, Translate("UI Town/Guild_MapUnlock", Translate("UI/Map_BatteredRamparts"))};
        case AdventureType::ValleyUnlock:
            return {medal, Translate("UI Town/Guild_MapUnlock", Translate("UI/Map_CrystalValley"))};
        case AdventureType::CaitanUnlock:
            return {ResourcesManager::Instance()->HeroData.at(PlayableCharacter::Caitan)->PortraitImage(),
                    Translate("UI Town/Guild_CaitanUnlock")};
        case AdventureType::ShrineUnlock:
            return {UISettings::Instance()->ShrineIcon, Translate("UI Town/Guild_ShrineUnlock")};
        default: return ItemPrize(step.ItemRewardId);
    }
}

// The index must exist in CardRewardIds. An id that belongs to no card gives null, which the
// callers check for.
CardData* RewardCard(const AdventureData& step, std::size_t index) {
    return ResourcesManager::Instance()->FindCard(step.CardRewardIds.at(index));
}

std::string DescribeReward(const AdventureData& step) {
    const auto nameOf = [&](std::size_t index) {
        const CardData* card = RewardCard(step, index);
        return card ? card->GetName() : "";
    };
    std::string difficulty =
        Translate("Adventures/Difficulty", Translate(Format("Adventures/Difficulty_{0}", step.Difficulty)));
    // Rewards are paid only once, so an adventure that is up for replay lists nothing but its
    // difficulty.
    if (SaveLoad::Data().HasCompleted(step.Type)) return difficulty;
    return difficulty + "\n" + Translate(TermOf(step, "Reward"), nameOf(0), nameOf(1));
}

} // namespace

void UIGuildPanel::Open() {
    ShowCenterScreen(*this);
    HideRewardPanel();
    ListAndSelectFirst();
    TutorialManager::Instance()->StartTutorial(TutorialType::GuildHallBuilding);
}

void UIGuildPanel::Close() {
    HideOffscreen(_ConfirmAbandon);
    HideOffscreen(*this);
    OnClosedEvent.Invoke();
    const auto& town = TownScreenCoordinator::Instance();
    // At the portal, neither the town's buttons nor hero select is brought back from here.
    if (town->IsInTown()) {
        town->ShowButtons();
    } else if (!town->IsAtPortal()) {
        UIChooseCharacterScreen::Instance()->Initialize();
    }
    // The handlers for beginning, abandoning and completing don't save, so their changes are saved
    // here.
    SaveLoad::Save();
}

void UIGuildPanel::ListAndSelectFirst() {
    RefreshAdventureList();
    // Cleared first, because a click on a tile that can't be pressed hands back the old selection.
    // If the first tile is a completed adventure, nothing ends up selected.
    SelectAdventure(nullptr);
    if (_AdventurePanels.front()->IsActive()) _AdventurePanels.front()->HandleClicked();
}

void UIGuildPanel::RefreshAdventureList() {
    const auto steps = ListedSteps();
    // The tiles are reused, not rebuilt: with 10 tiles and 7 steps, the last 3 are switched off.
    for (std::size_t i = 0; i < _AdventurePanels.size(); ++i) {
        _AdventurePanels[i]->SetActive(i < steps.size());
        if (i < steps.size()) _AdventurePanels[i]->Initialize(*steps[i]);
    }
}

void UIGuildPanel::SelectAdventure(const AdventureData* data) {
    // Set before the tiles refresh, since each one compares itself with SelectedAdventure to
    // decide on its highlight.
    _CurrentAdventure = data;
    for (const auto& tile : _AdventurePanels) {
        if (tile->IsActive()) tile->RefreshBackgroundPanel();
    }
    _Details->SetActive(data != nullptr);
    _NoSelection->SetActive(!data);
    if (!data) return;
    RefreshAdventureDescription();
    RefreshButtons();
}

void UIGuildPanel::RefreshAdventureDescription() {
    const AdventureData& step = *_CurrentAdventure;
    // StepNumber counts from 0, so a final step numbered 2 makes 3 parts, and the running step
    // numbered 1 is shown as part 2 of 3.
    const int parts = FinalStepOf(step).StepNumber + 1;
    std::string name = Translate(TermOf(step, "Name"));
    // This is the reward panel's heading, so it is set before the part line is added. Clearing the
    // selection doesn't touch it, so the name is still there when ShowRewardPanel opens the panel.
    _CurrentAdventureName2->SetText(name);
    if (parts > 1 && StandingOf(step) == Standing::Running) {
        name += "\n" + Translate("Adventures/Adventure_Part", step.StepNumber + 1, parts);
    }
    _CurrentAdventureName->SetText(name);
    _CurrentAdventureIcon->Sprite = step.Sprite;

    // Goes by the condition and not by the standing. If it isn't met, the scroll shows the
    // condition in place of the story, and no reward.
    const bool isOpen = step.IsConditionFulfilled();
    _CurrentAdventureDescription->SetTerm(isOpen ? Format("{0}_{1}", TermOf(step, "Text"), step.StepNumber)
                                                 : TermOf(step, "Condition"));
    _CurrentAdventureReward->SetText(isOpen ? DescribeReward(step) : "");
    _CurrentAdventureReward->Node().Parent()->SetActive(isOpen); // the note that it is written on
}

void UIGuildPanel::RefreshButtons() {
    const SaveData& profile = SaveLoad::Data();
    const Standing standing = StandingOf(*_CurrentAdventure);
    const bool isStepDone = profile.CurrentAdventureProgress >= 1;
    // The conditions for the three buttons exclude one another, so at most one shows in the place
    // they share. An available adventure gets no button while another is running.
    _AbandonButton->SetActive(standing == Standing::Running && !isStepDone);
    _BeginButton->SetActive(standing == Standing::Available && profile.CurrentAdventure == AdventureType::NONE);
    _BeginButtonText->SetTerm(CanReplay() ? "UI Town/Guild_ReplayQuest" : "UI Town/Guild_StartQuest");
    _CompleteButton->SetActive(standing == Standing::Running && isStepDone);
    _CompleteButtonText->SetTerm(_CurrentAdventure->FinalStep ? "Adventures/Button_CompleteQuest"
                                                              : "Adventures/Button_CompleteStep");
}

void UIGuildPanel::HandleBeginAdventure() {
    // Starts at step 0. The running step then heads the list, so the call below selects it again.
    MoveTo(_CurrentAdventure->Type);
    ListAndSelectFirst();
}

void UIGuildPanel::HandleAbandonAdventure() {
    HideOffscreen(_ConfirmAbandon);
    MoveTo(AdventureType::NONE);
    SaveLoad::Data().ActivatedIdols.clear();
    RefreshAdventureList();
    SelectAdventure(nullptr);
}

void UIGuildPanel::HandleCompleteAdventure() {
    // Refers to the settings entry and not to the selection, so it can still be used after the
    // selection is cleared below.
    const AdventureData& step = *_CurrentAdventure;
    if (!step.FinalStep) {
        // Handing in step 0 moves on to step 1, with the progress back at 0.
        MoveTo(step.Type, step.StepNumber + 1);
        return ListAndSelectFirst();
    }
    // Has to be read before GiveAdventureRewards adds the adventure to the completed ones. A
    // replay ends with neither rewards nor reward panel.
    const bool isFirstTime = !SaveLoad::Data().HasCompleted(step.Type);
    if (isFirstTime) GiveAdventureRewards(step);
    MoveTo(AdventureType::NONE);
    RefreshAdventureList();
    SelectAdventure(nullptr);
    if (isFirstTime) ShowRewardPanel(step);
}

void UIGuildPanel::ShowRewardPanel(const AdventureData& step) {
    _RewardPanel->SetActive(true);
    _RewardDescriptionPhase1->SetTerm(TermOf(step, "End"));
    // Each card slot takes the reward id of the same index, so CardRewardIds needs an entry for
    // each slot.
    for (std::size_t i = 0; i < _RewardCards.size(); ++i) {
        CardData* card = RewardCard(step, i);
        _RewardCards[i]->SetCurrentCard(card ? MakeShared<Card>(card) : nullptr);
        _RewardCards[i]->ShowFront();
    }
    const Prize prize = PrizeOf(step);
    _RewardIcon->Sprite = prize.Icon;
    _RewardDescriptionPhase2->SetText(prize.Words);
    _RewardAnimation->Restart();
    // The last reveal left the spoils at full scale, so the start of the clip is also applied at
    // once.
    _RewardAnimation->Sample({}, 0);
}

} // namespace Vesk
