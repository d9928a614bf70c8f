// The reward screen's main page. It is shown again after every pick, and grants each thing the first time only.
#include "app/audio/AudioManager.h"
#include "core/ExtensionMethods.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/UISettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/RunInventory.h"
#include "rewards/Supplies.h"
#include "rewards/events/OutcomeEvent.h"
#include "rewards/outcome/OutcomeManager.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "run/mapscreen/MapNodeScript.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/controls/NativeTouchButton.h"
#include "ui/toolkit/effects/UITextNumberChanger.h"

namespace Vesk {
namespace {

constexpr int ChestStirsAt = 50;    // energy
constexpr float PopupScale = 1.25f; // a single award has room to be larger

std::string KindOfStatus(AppliedEffectTag tag) {
    return tag == AppliedEffectTag::NONE ? "" : Translate("EffectDescriptions/Description_" + NameOf(tag));
}

// Picks the phrase by which amount is zero: (0, 5) speaks of maximum health alone, (10, 0) of
// healing alone, (10, 5) of both. For (0, 0) the first phrase is built with a zero, but the caller
// hides the row then. A loss is a negative amount and is worded like a gain.
std::string HealthText(int healing, int maxHealth) {
    if (healing == 0) return Translate("UI/Outcome_UI_MaxHPReward", maxHealth);
    if (maxHealth == 0) return Translate("UI/Outcome_UI_HPReward", healing);
    return Translate("UI/Outcome_UI_HPAndMaxHPReward", healing, maxHealth);
}

// Opens the current deck for picking, with the mode telling an upgrade from a removal. It needs a
// current player, and it leaves CardsToUpgrade and CardsToRemove as they are.
void OpenBrowser(EditorMode mode) {
    const RunInventory& run = *RunInventory::Instance();
    GameplayCoordinator::Instance()->CardDisplayer->Open(mode, ToOrigin(run.CurrentPlayer->Character()),
                                                         run.CurrentDeck, true, false, false);
}

} // namespace

// Redraws the page from the manager's fields, so it can be called again after each pick. With
// refreshCurrency the amounts are read anew and the sound plays; without it _AnyActiveCurrencies
// keeps its value from the last refresh. It ends in one of three ways: the hero is dead and the
// run is over, there is nothing to see and MainContinue takes over, or the page stays open.
void OutcomeManager::ShowRecapPage(bool refreshCurrency) {
    auto& page = MainOutcomeVisualRefs;
    ShowPage(page.SetActiveContainer);
    // The question may still be up from an earlier showing, with a count that no longer holds.
    HideOffscreen(page.ConfirmContinuePanel);
    page.RewardsPanel->SetScale(_awardItemPopupFromNCE ? PopupScale : 1);
    // Open card and item choices hold the player here. Unused upgrades and removals do not, since
    // MainContinue asks about them.
    page.ContinueButton->SetActive(CardsToChoose == 0 && !_ItemAvailable);
    page.UpgradeCardObject->SetActive(CardsToUpgrade > 0);
    page.RemoveCardObject->SetActive(CardsToRemove > 0);

    // The upgrade and removal rows wait for the player but award nothing by being seen, so a page of only those goes
    // straight on to the question whether to leave them.
    bool showsAnything = ShowIdolRows();
    // The calls are joined with |= because || would stop at the first true one, and the later rows
    // would neither be drawn nor granted.
    showsAnything |= ShowEnergyRow();
    showsAnything |= ShowCardRow();
    showsAnything |= ShowStatusRow();
    showsAnything |= ShowMarketRow();
    showsAnything |= ShowHealthAndManaRows();
    // Its row is left out of showsAnything, so a page with nothing but the sideways step moves on
    // by itself, with the map already set up.
    ShowMapRow();
    // A reward can take more maximum health than the hero has left.
    if (GameplayCoordinator::Instance()->EndRunIfHeroIsDead()) return;

    if (refreshCurrency) RefreshCurrencyRewards();
    page.CurrencyGroup->SetActive(_AnyActiveCurrencies);
    // Returning here also skips the sound, so a page that nobody sees stays silent.
    if (!showsAnything && !_AnyActiveCurrencies) return MainContinue();
    if (refreshCurrency) PlayUISound(AudioClip(_AnyActiveCurrencies ? "effects/coins" : "effects/reward"));
}

// The pending reward is emptied as it is handed over, so a second showing passes NONE.
// _IdolRowsShown is separate and keeps the rows visible. They hold the page open only in the
// popup; elsewhere they accompany the other rewards.
bool OutcomeManager::ShowIdolRows() {
    auto& page = MainOutcomeVisualRefs;
    GiveIdolReward(std::exchange(_IdolRewardToGive, IdolRewardType::NONE));
    for (int row = 0; row < std::ssize(page.IdolRewardSubObject); ++row)
        page.IdolRewardSubObject[row]->SetActive(row < _IdolRowsShown);
    page.IdolRewardObject->SetActive(_IdolRowsShown > 0);
    return _IdolRowsShown > 0 && _awardItemPopupFromNCE;
}

// Display only: the energy is not added here. The text gives the gain, while the chest follows the
// run's total. Without an item, a total of 49 leaves it cold and 50 makes it stir.
bool OutcomeManager::ShowEnergyRow() {
    auto& page = MainOutcomeVisualRefs;
    page.ChooseItemObject->SetActive(_NewEnergy != 0);
    if (_NewEnergy == 0) return false;

    const bool stirs = RunInventory::Instance()->Energy >= ChestStirsAt;
    page.ChooseItemGlow->SetActive(_ItemAvailable);
    page.ChooseItemButton->SetActive(_ItemAvailable);
    page.ChooseItemIcon_1->SetActive(!_ItemAvailable && !stirs);
    page.ChooseItemIcon_2->SetActive(!_ItemAvailable && stirs);
    page.ChooseItemIcon_3->SetActive(_ItemAvailable);
    page.EnergyText->SetText(Format("+{0} {1}", _NewEnergy, Translate("UI/Global_Energy")));
    return true;
}

// Shows the offers while there are any, then the card that was picked, and hides the row when
// there is neither. With several picks the chosen card appears only after the last one.
bool OutcomeManager::ShowCardRow() {
    auto& page = MainOutcomeVisualRefs;
    const bool hasOffers = CardsToChoose > 0;
    page.ChooseCardObject->SetActive(hasOffers || _ChosenCard);
    if (!hasOffers && !_ChosenCard) return false;

    page.ChooseCardGlow->SetActive(hasOffers);
    page.ChooseCardButton->SetActive(hasOffers);
    page.ChosenCard->SetActive(!hasOffers);
    if (!hasOffers) page.ChosenCard->SetCurrentCard(_ChosenCard);
    // The number is passed to both phrases; only exactly 1 takes the singular.
    page.ChooseCardText->SetText(
        Translate(CardsToChoose == 1 ? "UI/Outcome_UI_ChooseCard" : "UI/Outcome_UI_ChooseCards", CardsToChoose));
    return true;
}

// Taking the effect out of the field makes it apply once: the next showing finds none and hides
// the row. An effect of type NONE is dropped in the same way.
bool OutcomeManager::ShowStatusRow() {
    auto& page = MainOutcomeVisualRefs;
    const auto status = std::exchange(_EffectToApply, std::nullopt);
    const bool isDue = status && status->AppliedEffectType != AppliedEffectType::NONE;
    page.BuffRewardObject->SetActive(isDue);
    if (!isDue) return false;

    const AppliedEffectData& row = AppliedEffectSettings::GetData(status->AppliedEffectType);
    const std::string name = AppliedEffectSettings::GetEffectName(status->AppliedEffectType);
    // An effect on the monsters is worded differently from one on the hero's side.
    const auto term = status->Faction == Faction::Monster ? "UI/Outcome_UI_MonsterBuff" : "UI/Outcome_UI_Buff";
    page.BuffRewardImage->Sprite = row.Sprite;
    page.BuffRewardText->SetText(Format("{0} {1} x{2}", name, KindOfStatus(row.EffectTag), status->CombatsDuration));
    page.BuffRewardTooltip->SetText(Translate(term, status->CombatsDuration, name, status->StartingRank));
    RunInventory::Instance()->AddAppliedEffect(*status);
    return true;
}

// Unlike the status row, this one stays visible on later showings, but it then returns false and
// no longer holds the page open.
bool OutcomeManager::ShowMarketRow() {
    auto& page = MainOutcomeVisualRefs;
    page.MarketRewardObject->SetActive(_MarketItemReward != MarketItem::NONE);
    // The flag is set only when there is an item, because || skips the exchange for NONE.
    if (_MarketItemReward == MarketItem::NONE || std::exchange(_MarketItemGiven, true)) return false;

    page.MarketRewardImage->Sprite = UISettings::Instance()->MarketItemsSprites[_MarketItemReward];
    page.MarketRewardText->SetText(Translate(Format("UI Town/Market_Item_{0}_Name", _MarketItemReward)) + " x1");
    page.MarketRewardTooltip->SetText(Translate(Format("UI Town/Market_Item_{0}_Description", _MarketItemReward)));
    Supplies::Add(_MarketItemReward, 1);
    return true;
}

// Without an outcome event all amounts are zero and both rows are hidden. The result comes from
// the rows themselves, so they hold the page open on later showings too, although the amounts are
// granted once.
bool OutcomeManager::ShowHealthAndManaRows() {
    auto& page = MainOutcomeVisualRefs;
    const int healing = _OutcomeEvent ? _OutcomeEvent->HPReward : 0;
    const int maxHealth = _OutcomeEvent ? _OutcomeEvent->MaxHPReward : 0;
    const int maxMana = _OutcomeEvent ? _OutcomeEvent->MaxManaReward : 0;
    page.HPReward->SetActive(healing != 0 || maxHealth != 0);
    page.HPRewardText->SetText(HealthText(healing, maxHealth));
    page.ManaReward->SetActive(maxMana != 0);
    page.ManaRewardText->SetText(Translate("UI/Outcome_UI_MaxManaReward", maxMana));

    // The flag is set at the first showing even if there is nothing to give.
    if (!std::exchange(_HealthAndManaGiven, true)) {
        Supplies::Invigorate(maxHealth, healing);
        if (maxMana != 0) RunInventory::Instance()->AddAttributeBonus(AttributeType::Mana, maxMana);
    }
    return page.HPReward->IsActive() || page.ManaReward->IsActive();
}

// Needs an event that offers the step, and is never given in rush mode. No flag guards the setup,
// so it runs at each showing.
void OutcomeManager::ShowMapRow() {
    const bool mayStepAside = _OutcomeEvent && _OutcomeEvent->MapHorizontalReward && !SaveLoad::Data().RushMode;
    MainOutcomeVisualRefs.MapReward->SetActive(mayStepAside);
    if (mayStepAside) MapNodeScript::SetupMapForHorizontalMovement();
}

// One positive amount brings out the whole group: with 10 gold and no AetherMat, the second
// counter appears with a 0. Experience is left out for a hero at the top level, who can gain no
// more from it.
void OutcomeManager::RefreshCurrencyRewards() {
    // Must come before the counters, which read it to decide whether they are shown.
    _AnyActiveCurrencies = std::ranges::any_of(_CurrencyRewards, [](std::int64_t amount) { return amount > 0; });
    const auto count = [this](const OutcomeCurrencyVisualReferences& counter, Currency currency, bool isOfUse = true) {
        counter.SetActiveContainer->SetActive(_AnyActiveCurrencies && isOfUse);
        counter.RewardNumberText->SetNumber(_CurrencyRewards[currency], true);
    };
    const bool canLevelUp = RunInventory::Instance()->HeroLevel() < ProgressionSettings::Instance()->TopLevel();
    count(MainOutcomeVisualRefs.CurrencyGold, Currency::Gold);
    count(MainOutcomeVisualRefs.CurrencyAetherMat, Currency::AetherMat);
    count(MainOutcomeVisualRefs.CurrencyExp, Currency::Experience, canLevelUp);
}

// ShowRecapPage switches these two rows but does not write their numbers, so this has to be called
// when either count changes.
void OutcomeManager::RefreshUpgradeRemoveTexts() {
    MainOutcomeVisualRefs.UpgradeRewardText->SetText(Translate("UI/Outcome_UI_UpgradeCard", CardsToUpgrade));
    MainOutcomeVisualRefs.RemoveRewardText->SetText(Translate("UI/Outcome_UI_RemoveCard", CardsToRemove));
}

void OutcomeManager::UpgradeCard() { OpenBrowser(EditorMode::UpgradeCard); }
void OutcomeManager::RemoveCard() { OpenBrowser(EditorMode::RemoveCard); }

// Leaves at once when nothing is unused; otherwise it asks first. One upgrade and two removals
// give the question a 3. ShowRecapPage also comes here when its page would be empty.
void OutcomeManager::MainContinue() {
    const int unused = CardsToUpgrade + CardsToRemove;
    if (unused == 0) return ConfirmContinue();
    MainOutcomeVisualRefs.ConfirmContinuePanelText->SetText(Translate("UI/Outcome_UI_ConfirmContinue", unused));
    ShowCenterScreen(MainOutcomeVisualRefs.ConfirmContinuePanel);
}

// Leaves the page for good. The flag makes a second press do nothing, so the player is not sent on
// twice.
void OutcomeManager::ConfirmContinue() {
    if (std::exchange(_HasContinued, true)) return;
    HideOffscreen(MainOutcomeVisualRefs.ConfirmContinuePanel);
    // Each unused upgrade or removal becomes one Reroller: 1 + 2 pays 3. Both counts are zeroed as
    // they are read.
    Supplies::Add(MarketItem::Reroller, std::exchange(CardsToUpgrade, 0) + std::exchange(CardsToRemove, 0));
    if (_awardItemPopupFromNCE) return GoBackToNCE();
    // Outside the popup there must be an outcome event, as it names the next stop.
    GameplayCoordinator::Instance()->GoTo(_OutcomeEvent->NextEvent);
}

} // namespace Vesk
