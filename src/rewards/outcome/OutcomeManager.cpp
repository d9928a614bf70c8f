// How the reward screen opens, and the rewards that are credited as it does.
#include "rewards/outcome/OutcomeManager.h"

#include "core/ResourcesManager.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AttributeSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "engine/ui/Text.h"
#include "rewards/MetaInventory.h"
#include "rewards/RunInventory.h"
#include "rewards/Supplies.h"
#include "rewards/events/NCEManager.h"
#include "rewards/events/OutcomeEvent.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "rules/items/InventoryConstants.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {
namespace {

// In rush mode one idol is worth 2 points and two are worth 4; three would be worth 6, but the cap
// below holds them at 4.
constexpr int RushPointsPerIdol = 2;
constexpr int MostRushIdolPoints = 4;

// An elite's bonus is rolled from 0 to 99; the rest of the rolls give rest supplies.
constexpr int UpgradeBelow = 20;
// The limits are cumulative and must stay in ascending order, because AddEliteBonus tests them one
// after the other: 0 to 19 gives an upgrade, 20 to 59 a removal, 60 to 89 a reroller.
constexpr int RemovalBelow = 60;
constexpr int RerollerBelow = 90;

// Multiplies before it rounds, so a fraction is lost only once: an amount of 11 at a multiplier of
// 1.2 makes 13.2 and pays 13.
int DrawCurrency(Currency currency, OutcomeCurrencyAmount size, float multiplier) {
    return RoundToInt(multiplier * static_cast<float>(InventoryConstants::GetCurrencyRewards(currency, size)));
}

} // namespace

void OutcomeManager::StartOutcomeScreen(const IAbstractEvent* currentEvent, const CombatEvent* previousEvent) {
    // Has to come first: it clears the two pointers set next and puts _WeatherBonus back to 1,
    // which AddFightBonuses then adds to.
    ResetValues();
    // The cast is to a reference, so an event of another type throws std::bad_cast instead of
    // leaving a null pointer. Only the address is kept, so the event must live as long as the
    // screen reads it.
    _OutcomeEvent = &dynamic_cast<const OutcomeEvent&>(*currentEvent);
    _PreviousEvent = previousEvent;
    TakeCountsFromEvent();
    // Must stand between the counts and the currencies. TakeCountsFromEvent assigns the counts
    // that this raises, and the draws below multiply by the bonus that this builds up.
    if (previousEvent) AddFightBonuses(*previousEvent);
    RefreshUpgradeRemoveTexts();

    GenerateCardReward();
    if (_OutcomeEvent->DirectCardReward > 0)
        GiveCard(ResourcesManager::Instance()->FindCard(_OutcomeEvent->DirectCardReward));
    GenerateExperienceReward();
    GenerateMainAndCurrencyRewards(_OutcomeEvent->MetaCurrencyReward);
    NavManager::Instance()->RefreshMarketItems();

    // A direct item comes first, and the energy waits until it has been taken or skipped.
    if (OfferDirectItem(_OutcomeEvent->DirectItemReward)) return ShowChooseItem();
    GenerateEnergyReward();
    ShowRecapPage(true);
}

// Runs for both ways of opening. A pop-up relies on it to leave _OutcomeEvent null and the
// multiplier at 1, so that its currencies are paid at the plain rate. _PreviousCardRewards is left
// alone, since the next offer is compared with it.
void OutcomeManager::ResetValues() {
    _OutcomeEvent = nullptr;
    _PreviousEvent = nullptr;
    _ChosenCard = nullptr;
    _EffectToApply.reset();
    _awardItemPopupFromNCE = _HasContinued = _MarketItemGiven = _HealthAndManaGiven = false;
    _ItemAvailable = _IsOfferPaid = _hasDirectItemToAward = false;
    CardsToUpgrade = CardsToRemove = CardsToChoose = 0;
    CharredCardsToChoose = RareCardsToChoose = EpicCardsToChoose = 0;
    _NewEnergy = _IdolRowsShown = 0;
    _CurrencyRewards = {};
    _MarketItemReward = MarketItem::NONE;
    _IdolRewardToGive = IdolRewardType::NONE;
    _WeatherBonus = 1;
}

void OutcomeManager::TakeCountsFromEvent() {
    const OutcomeEvent& event = *_OutcomeEvent;
    CardsToUpgrade = event.CardUpgrades;
    CardsToRemove = event.CardRemoves;
    CharredCardsToChoose = event.IdolCardRewards;
    RareCardsToChoose = event.ForceRareCardRewards;
    EpicCardsToChoose = event.ForceEpicCardRewards;
    // The special picks are part of the total, not a separate count: 1 plain, 1 charred and 1 rare
    // reward make 3 offers.
    CardsToChoose = event.CardRewards + CharredCardsToChoose + RareCardsToChoose + EpicCardsToChoose;
    _MarketItemReward = event.MarketItemReward;
    _EffectToApply = event.AppliedEffect;
}

void OutcomeManager::AddFightBonuses(const CombatEvent& fight) {
    const ProgressionSettings& progression = *ProgressionSettings::Instance();
    const bool isRush = SaveLoad::Data().RushMode;
    const int idols = static_cast<int>(fight.IdolData.size());

    if (fight.WeatherData) _WeatherBonus += progression.BonusCurrencyFromWeather;
    // The bonuses add up and do not compound. With 0.25 for weather and 0.1 for a shrine, two
    // idols give 1 + 0.25 + 0.2 = 1.45.
    _WeatherBonus += progression.BonusCurrencyFromShrine * static_cast<float>(idols);
    // A boss gives no idol rewards, though its idols have already raised the multiplier above.
    if (!fight.IsBoss()) GenerateIdolReward(isRush ? std::min(MostRushIdolPoints, RushPointsPerIdol * idols) : idols);
    if (isRush) {
        ++CardsToChoose;
        ++CardsToUpgrade;
    }
    if (fight.EncounterType == MapType::FightElite) AddEliteBonus();

    const bool isInVortex = GameplayCoordinator::Instance()->CurrentArea == AreaType::TheVortex;
    if (fight.IsBoss() && RunInventory::Instance()->Quickplay && !isInVortex) {
        ++CardsToUpgrade;
        // Goes straight into the supplies, so it does not take the place of a market item that the
        // event gives.
        Supplies::Add(MarketItem::Reroller, 1);
    }
}

void OutcomeManager::AddEliteBonus() {
    const int roll = Random::Range(0, 100);
    if (roll < UpgradeBelow) {
        ++CardsToUpgrade;
    } else if (roll < RemovalBelow) {
        ++CardsToRemove;
    } else {
        // There is room for one market item only, so this replaces the one that
        // TakeCountsFromEvent took from the event.
        _MarketItemReward = roll < RerollerBelow ? MarketItem::Reroller : MarketItem::RestSupplies;
    }
}

void OutcomeManager::GiveCard(CardData* definition) {
    // A direct card that is not in the catalogue ends here, and the deck stays as it was.
    if (!definition) return;
    RunInventory& run = *RunInventory::Instance();
    _ChosenCard = Card::Create(definition, run.CurrentPlayer);
    // The deck gets a clone, so the card that the screen shows and the card that is played are
    // separate objects.
    run.CurrentDeck.push_back(_ChosenCard->Clone());
}

bool OutcomeManager::OfferDirectItem(int itemId) {
    MetaInventory& catalogue = *MetaInventory::Instance();
    const ItemPtr item = catalogue.FindItem(itemId);
    if (!item) return false;
    // Taken out as soon as it is offered, so this run's shuffled list cannot deal it a second
    // time, even if the player skips it.
    std::erase_if(catalogue.ShuffledTrinketsForARun,
                  [itemId](const TrinketPtr& dealt) { return dealt->ItemId() == itemId; });
    _ItemRewards = {item};
    _hasDirectItemToAward = true;
    return true;
}

// The hero receives it at the end of the run.
void OutcomeManager::GenerateExperienceReward() {
    const OutcomeCurrencyAmount size = _OutcomeEvent->MetaExperienceReward;
    if (size == OutcomeCurrencyAmount::None) return;
    _CurrencyRewards[Currency::Experience] = DrawCurrency(Currency::Experience, size, _WeatherBonus);
    // Added to what the run has gathered so far, while _CurrencyRewards holds this screen's share
    // alone.
    RunInventory::Instance()->Experience() += _CurrencyRewards[Currency::Experience];
}

// With a converter the aether is not credited: it is left for the energy reward, which a pop-up does not have.
void OutcomeManager::GenerateMainAndCurrencyRewards(OutcomeCurrencyAmount size) {
    if (size == OutcomeCurrencyAmount::None) return;
    _CurrencyRewards[Currency::Gold] = DrawCurrency(Currency::Gold, size, _WeatherBonus);
    Supplies::Credit(Currency::Gold, _CurrencyRewards[Currency::Gold]);

    const bool isConverted = Supplies::Holds(MarketItem::Converter);
    // Example with a draw of 11 and a multiplier of 1.2: without a converter 13 is credited. With
    // one, 11 is noted but not credited, and in a pop-up 0 is noted.
    const int aether = DrawCurrency(Currency::AetherMat, size, isConverted ? 1 : _WeatherBonus);
    _CurrencyRewards[Currency::AetherMat] = isConverted && _awardItemPopupFromNCE ? 0 : aether;
    if (!isConverted) Supplies::Credit(Currency::AetherMat, aether);
}

void OutcomeManager::GenerateIdolReward(int idolsRewards) {
    for (const IdolRewardType reward : DrawIdolRewards(idolsRewards, *RunInventory::Instance()->CurrentPlayer))
        GiveIdolReward(reward);
}

void OutcomeManager::GiveIdolReward(IdolRewardType type) {
    const IdolReward* reward = FindIdolReward(type);
    if (!reward) return;
    RunInventory::Instance()->AddAttributeBonus(reward->Attribute, reward->Value);

    const auto& rows = MainOutcomeVisualRefs.IdolRewardTexts;
    // The attribute bonus is already credited at this point, so a reward beyond the last row still
    // counts and just has no line of its own.
    if (_IdolRowsShown == std::ssize(rows)) return;
    rows[_IdolRowsShown++]->SetText(
        AttributeSettings::Instance()->GetAttributeString(reward->Attribute, reward->Value, true));
}

void OutcomeManager::ShowPage(const Ref<Engine::Node>& page) {
    // A new page has to join this list, or it would stay on the screen under the next one.
    for (const auto* other : {&MainOutcomeVisualRefs.SetActiveContainer, &CardVisualRefs.SetActiveContainer,
                              &ChooseItemVisualRefs.SetActiveContainer, &MultiSwapVisualRefs.SetActiveContainer}) {
        if (other->Get() != page.Get()) HideOffscreen(*other);
    }
    ShowCenterScreen(page);
}

// ---- Pop-ups of a narrative event

void OutcomeManager::OpenAsPopup() {
    // The reset must precede the flag, which it would clear. For the same reason callers set their
    // award after OpenAsPopup, never before it.
    ResetValues();
    _awardItemPopupFromNCE = true;
    ShowCenterScreen(*this);
    NavManager::Instance()->AllowMapPreview(&Node());
}

void OutcomeManager::GoBackToNCE() {
    HideOffscreen(*this);
    NCEManager::Instance()->NCEChoiceContinue();
}

void OutcomeManager::StartAwardCurrencyFromNCE(OutcomeCurrencyAmount size) {
    OpenAsPopup();
    GenerateMainAndCurrencyRewards(size);
    ShowRecapPage(true);
}

void OutcomeManager::StartAwardEnergyFromNCE(int amount) {
    OpenAsPopup();
    _NewEnergy = amount;
    VerifyItemReward();
    ShowRecapPage(true);
}

void OutcomeManager::StartAwardEffectFromNCE(const GlobalCombatAppliedEffect& effect) {
    OpenAsPopup();
    // Only stored here; the recap grants it when it fills its rows. The idol reward below works
    // the same way.
    _EffectToApply = effect;
    ShowRecapPage(true);
}

void OutcomeManager::StartAwardIdolFromNCE(IdolRewardType reward) {
    OpenAsPopup();
    _IdolRewardToGive = reward;
    ShowRecapPage(true);
}

void OutcomeManager::StartAwardPopupItemFromNCE(ItemPtr item) {
    OpenAsPopup();
    // An offer of one item, shown on the item page straight away with no recap before it.
    _ItemRewards = {std::move(item)};
    ShowChooseItem();
}

void OutcomeManager::StartAwardPopupCardFromNCE(CardData* definition) {
    OpenAsPopup();
    GiveCard(definition);
    ShowRecapPage(true);
}

} // namespace Vesk
