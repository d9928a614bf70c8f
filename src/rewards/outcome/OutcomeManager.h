// The reward screen. It opens for an OutcomeEvent, or as a pop-up that hands over one award of a narrative event.
// Whatever needs no decision is credited at once; cards and items are picked on pages of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "core/enums/EnumArray.h"
#include "core/profile/GlobalCombatAppliedEffect.h"
#include "rewards/outcome/IdolRewards.h"
#include "rewards/outcome/OutcomePages.h"
#include "rules/items/InventoryItem.h"

namespace Vesk {

class CardData;
class CombatEvent;
class IAbstractEvent;
class OutcomeEvent;

class OutcomeManager : public Singleton<OutcomeManager> {
public:
    static constexpr int NoTargetSlot = -2;
    static constexpr int GiveUpNewItem = -1;

    // `currentEvent` is an OutcomeEvent; `previousEvent` is the fight that led here, if one did.
    void StartOutcomeScreen(const IAbstractEvent* currentEvent, const CombatEvent* previousEvent);

    void StartAwardCurrencyFromNCE(OutcomeCurrencyAmount size);
    void StartAwardEnergyFromNCE(int amount);
    void StartAwardEffectFromNCE(const GlobalCombatAppliedEffect& effect);
    void StartAwardIdolFromNCE(IdolRewardType reward);
    void StartAwardPopupItemFromNCE(ItemPtr item);
    void StartAwardPopupCardFromNCE(CardData* definition);

    // ---- The recap page (RecapPage.cpp)

    void ShowRecapPage(bool refreshCurrency);
    void RefreshUpgradeRemoveTexts();
    void UpgradeCard();
    void RemoveCard();
    // Asks first if upgrades or removals are left.
    void MainContinue();
    void ConfirmContinue();

    // ---- Card offers (CardRewards.cpp)

    void ShowChooseCard();
    void CardChoice(int cardNumber);
    void RerollCards();
    void OnShowUpgradedToggled();
    void CardContinue();
    const std::vector<CardPtr>& CardOffer() const { return _CardRewards; }

    // ---- Energy, item offers and the swap (ItemRewards.cpp)

    void ShowChooseItem();
    void RerollItems();
    void ItemChoice(int itemNumber);
    void SkipItem();
    void MultiSwapShowItem(const ItemPtr& item);
    // Takes the place of the held item to give up, GiveUpNewItem or NoTargetSlot.
    void MultiSwapDragDropItem(int itemNumber);
    void MultiSwapBack();
    void MultiSwapHideDiscard();
    void MultiSwapContinue(bool keepItem);
    const std::vector<ItemPtr>& ItemOffer() const { return _ItemRewards; }
    bool IsItemAvailable() const { return _ItemAvailable; }

    // The card browser counts these two down.
    int CardsToUpgrade = 0;
    int CardsToRemove = 0;
    // Offers still to pick from, and how many of those come from each special pool.
    int CardsToChoose = 0;
    int CharredCardsToChoose = 0;
    int RareCardsToChoose = 0;
    int EpicCardsToChoose = 0;

    OutcomeRecapMainVisualReferences MainOutcomeVisualRefs;
    CardPageVisualReferences CardVisualRefs;
    MultiSwapPageVisualReferences MultiSwapVisualRefs;
    ChooseItemVisualReferences ChooseItemVisualRefs;

    void BuildLayout() override;

private:
    void ResetValues();
    void OpenAsPopup();
    void GoBackToNCE();
    void ShowPage(const Ref<Engine::Node>& page);
    void TakeCountsFromEvent();
    void AddFightBonuses(const CombatEvent& fight);
    void AddEliteBonus();
    void GiveCard(CardData* definition);
    bool OfferDirectItem(int itemId);
    void GenerateExperienceReward();
    void GenerateMainAndCurrencyRewards(OutcomeCurrencyAmount size);
    void GenerateIdolReward(int idolsRewards);
    void GiveIdolReward(IdolRewardType reward);

    // Each fills its rows of the recap, grants what they show if that is still due, and says whether it shows anything.
    bool ShowIdolRows();
    bool ShowEnergyRow();
    bool ShowCardRow();
    bool ShowStatusRow();
    bool ShowMarketRow();
    bool ShowHealthAndManaRows();
    void ShowMapRow();
    void RefreshCurrencyRewards();

    void GenerateCardReward();
    void BuildOffer();
    std::vector<CardPtr> ChooseCardPool() const;
    void AddUniqueRandomRewardCardFromPool(std::vector<CardPtr>& pool);
    int AddSpecialCards(const CombatEvent& fight);
    void CountOfferAsTaken();

    void GenerateEnergyReward();
    void VerifyItemReward();
    void OfferItemsIfFull();
    void ShowMultiSwapItem();
    void MultiSwapSetupDiscard(const ItemPtr& newItem, const std::vector<ItemPtr>& currentItems);
    void EquipNewItem();

    const OutcomeEvent* _OutcomeEvent = nullptr; // null in a pop-up
    const CombatEvent* _PreviousEvent = nullptr;
    bool _awardItemPopupFromNCE = false;
    bool _HasContinued = false;

    std::vector<CardPtr> _CardRewards;
    std::vector<CardPtr> _PreviousCardRewards; // outlasts the screen: no offer repeats a card of the one before
    CardPtr _ChosenCard;

    std::vector<ItemPtr> _ItemRewards;
    ItemPtr _NewItemReward;
    bool _ItemAvailable = false; // an offer that energy has earned is waiting
    bool _IsOfferPaid = false;   // the offer on the page is of that kind
    bool _hasDirectItemToAward = false;
    int _NewEnergy = 0;
    int _TargetSlot = NoTargetSlot;

    std::optional<GlobalCombatAppliedEffect> _EffectToApply; // until it is granted
    IdolRewardType _IdolRewardToGive = IdolRewardType::NONE; // likewise
    int _IdolRowsShown = 0;
    MarketItem _MarketItemReward = MarketItem::NONE;
    bool _MarketItemGiven = false;
    bool _HealthAndManaGiven = false;

    float _WeatherBonus = 1; // multiplies the currencies
    EnumArray<Currency, std::int64_t> _CurrencyRewards{};
    bool _AnyActiveCurrencies = false;
};

} // namespace Vesk
