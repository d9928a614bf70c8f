// Card offers: what goes into one, the page that shows it, and the pick.
#include "core/ExtensionMethods.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/GameplaySettings.h"
#include "core/settings/IdolSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/WeatherSettings.h"
#include "rewards/RunInventory.h"
#include "rewards/Supplies.h"
#include "rewards/outcome/OutcomeManager.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/controls/NativeTouchToggle.h"

namespace Vesk {
namespace {

using Cards = std::vector<CardPtr>;

constexpr int TopUpFromLevel = 3;
constexpr int HeroCardChance = 30; // in quick play, in percent; the other draws seek a generic card
// Both limits make a draw prefer a kind of card without promising it, so a pool that lacks the
// kind cannot hang the loop.
constexpr int PoolCardTries = 20;
constexpr int SpecialCardTries = 10;

// A draft counts its offers down, and these hold only mana cards.
constexpr int DraftRareManaOffer = 13;
constexpr std::array DraftCommonManaOffers{9, 5};

// Draws until one is wanted. The last try stands, wanted or not.
template <class T>
auto DrawFrom(std::vector<T>& list, int tries, auto isWanted) {
    // The list must not be empty. Tries are independent and may hit the same entry again; with
    // tries at 1 the wish has no effect. The result points into the list, so use it before the
    // list changes.
    auto drawn = list.begin();
    do {
        drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    } while (--tries > 0 && !isWanted(*drawn));
    return drawn;
}

Cards RunPoolWhere(auto belongs) {
    // The list is a copy, so erasing from it does not shrink the run's pool.
    Cards cards = RunInventory::Instance()->CurrentPool;
    std::erase_if(cards, [&](const CardPtr& card) { return !belongs(*card); });
    return cards;
}

Cards RunPoolOf(Rarity rarity, bool onlyMana = false) {
    return RunPoolWhere(
        [=](const Card& card) { return card.Rarity() == rarity && (!onlyMana || card.CardType() == CardType::Mana); });
}

Cards AllButEpic() {
    return RunPoolWhere([](const Card& card) { return card.Rarity() != Rarity::Epic; });
}

Cards CharredPool() {
    Cards cards;
    for (CardData* definition : GameplaySettings::Instance()->CharredCardData)
        cards.push_back(Card::Create(definition));
    return cards;
}

// A pool that the player built with few Epic cards is topped up, so that leaving them out does not pay.
Cards EpicPool() {
    const RunInventory& run = *RunInventory::Instance();
    Cards epics = RunPoolOf(Rarity::Epic);
    if (run.Quickplay || run.HeroLevel() < TopUpFromLevel) return epics;

    Cards others = AllButEpic();
    // With 4 epics and a count of 6, two other cards join. Drawn cards leave the others, so none
    // joins twice, and the top-up stops early if they run out.
    while (std::ssize(epics) < ProgressionSettings::Instance()->CurrentEpicCount() && !others.empty()) {
        const auto drawn = others.begin() + Random::Range(0, static_cast<int>(others.size()));
        epics.push_back(*drawn);
        others.erase(drawn);
    }
    return epics;
}

bool HoldsId(const Cards& cards, int id) {
    return std::ranges::any_of(cards, [id](const CardPtr& card) { return card->ID() == id; });
}

bool IsLegendary(const CardPtr& card) { return card->Has(CardModifiers::Legendary); }

std::vector<CardData*> IdolCards(const CombatEvent& fight) {
    std::vector<CardData*> cards;
    for (const IdolSettings* idol : fight.IdolData) {
        // An idol adds only the cards that match the rarity of the fight.
        std::ranges::copy_if(idol->IdolCardRewards, std::back_inserter(cards),
                             [&](const CardData* card) { return card->Rarity == fight.GetRarity(); });
    }
    return cards;
}

// The cards of that origin which it creates count as seen with it.
void MarkSeen(const CardData& card, CardOrigin origin, std::vector<int>& seen) {
    AddOnce(seen, card.CardID);
    for (const CardEffect& line : card.Effects) {
        if (line.PrefabCard && line.PrefabCard->CardOrigin == origin) AddOnce(seen, line.PrefabCard->CardID);
    }
}

} // namespace

// An offer with nothing in it counts as taken, or the screen would have no way on.
void OutcomeManager::GenerateCardReward() {
    _CardRewards.clear();
    // Fresh copies are not upgraded, so the toggle goes back to off. Its handler is kept out of
    // this, as there is no offer to refresh yet.
    CardVisualRefs.UpgradeButton->SetIsOnWithoutNotify(false);
    // It stops at the first offer that holds a card, or with an empty offer once the count is used
    // up.
    while (CardsToChoose > 0) {
        BuildOffer();
        // The next offer, be it a reroll or a further one, leaves these cards out.
        _PreviousCardRewards = _CardRewards;
        if (!_CardRewards.empty()) return;
        CountOfferAsTaken();
    }
}

void OutcomeManager::BuildOffer() {
    const RunInventory& run = *RunInventory::Instance();
    const bool holdsLegendary = std::ranges::any_of(run.CurrentDeck, IsLegendary);
    Cards pool = ChooseCardPool();
    // Cards of the last offer are dropped, and so are Legendary ones if the deck already holds
    // one.
    std::erase_if(pool, [&](const CardPtr& card) {
        return HoldsId(_PreviousCardRewards, card->ID()) || (holdsLegendary && IsLegendary(card));
    });

    const bool hadWeather = _PreviousEvent && _PreviousEvent->WeatherData;
    const bool hadIdols = _PreviousEvent && !_PreviousEvent->IdolData.empty();
    const bool seesMore = run.CurrentPlayer->GetAttributeValue(AttributeType::ExtraCardToChooseFrom) >= 1;
    // A plain offer has 2 pool cards plus the last one below, so 3, or 4 with the extra card
    // attribute. Weather and idols use up that room: with both, 1 pool card and up to 3 special
    // ones again make 4 at most.
    AddUniqueRandomRewardCardFromPool(pool);
    if (!(hadWeather && hadIdols)) AddUniqueRandomRewardCardFromPool(pool);
    if (seesMore && !hadWeather && !hadIdols) AddUniqueRandomRewardCardFromPool(pool);

    // Special cards take the place of the last pool card.
    if (_PreviousEvent && AddSpecialCards(*_PreviousEvent) > 0) return;
    if (pool.empty()) pool = AllButEpic();
    AddUniqueRandomRewardCardFromPool(pool);
}

Cards OutcomeManager::ChooseCardPool() const {
    const auto follows = [this](MapType kind) { return _PreviousEvent && _PreviousEvent->EncounterType == kind; };
    // The order of the special kinds matches CountOfferAsTaken, so the kind that was offered is
    // the one counted down. If charred and epic offers are both due, the charred ones come first.
    if (CharredCardsToChoose > 0) return CharredPool();
    if (EpicCardsToChoose > 0 || (_PreviousEvent && _PreviousEvent->IsBoss())) return EpicPool();
    // Outside quick play the rarity of the fight does not narrow the pool any further.
    if (!RunInventory::Instance()->Quickplay) return AllButEpic();

    const bool isDraft = SaveLoad::Data().DraftMode;
    // CardsToChoose is what remains, this offer included, so the mana offer comes up when 13 are
    // left.
    if (RareCardsToChoose > 0 || follows(MapType::FightElite))
        return RunPoolOf(Rarity::Rare, isDraft && CardsToChoose == DraftRareManaOffer);
    if (isDraft && Contains(DraftCommonManaOffers, CardsToChoose)) return RunPoolOf(Rarity::Common, true);
    if (!follows(MapType::FightNormal)) return RunPoolOf(Rarity::Common);
    return RunPoolWhere([](const Card& card) { return IsAnyOf(card.Rarity(), Rarity::Common, Rarity::Rare); });
}

// The offer holds a copy, so that previewing its upgrade leaves the run's pool alone.
void OutcomeManager::AddUniqueRandomRewardCardFromPool(Cards& pool) {
    if (pool.empty()) return Log::Error("There are no cards to give.");

    const bool isQuickplay = RunInventory::Instance()->Quickplay;
    // Rolls 0 to 29 look for a card of a hero and 30 to 99 for a generic one, a 70 percent share.
    // Outside quick play the first draw stands, whatever its origin.
    const bool seeksGeneric = isQuickplay && Random::Range(0, 100) >= HeroCardChance;
    const auto drawn = DrawFrom(pool, isQuickplay ? PoolCardTries : 1, [seeksGeneric](const CardPtr& card) {
        return (card->Data()->CardOrigin == CardOrigin::Generic) == seeksGeneric;
    });
    _CardRewards.push_back(Card::Create((*drawn)->Data(), (*drawn)->Owner()));
    // The drawn card leaves the local pool, so the next draw from it cannot repeat it. The copy
    // above has to be made first, as erasing invalidates the iterator.
    pool.erase(drawn);
}

// One card each of the fight's monsters, idols and weather, where they have any.
int OutcomeManager::AddSpecialCards(const CombatEvent& fight) {
    int added = 0;
    const auto addOne = [&](std::vector<CardData*> candidates, CardOrigin origin, std::vector<int>& seen) {
        if (candidates.empty()) return;
        // A card from the last offer is avoided for ten tries, then accepted, so a short list
        // still gives something.
        CardData* drawn = *DrawFrom(candidates, SpecialCardTries, [this](const CardData* card) {
            return !HoldsId(_PreviousCardRewards, card->CardID);
        });
        _CardRewards.push_back(Card::Create(drawn));
        // It counts as seen by being offered, whether or not it is picked.
        MarkSeen(*drawn, origin, seen);
        ++added;
    };
    SaveData& profile = SaveLoad::Data();
    addOne(fight.GetCardRewards(), CardOrigin::Monster, profile.SeenMonsterCards);
    addOne(IdolCards(fight), CardOrigin::Shrine, profile.SeenWeatherCards);
    if (fight.WeatherData) addOne(fight.WeatherData->WeatherCardRewards, CardOrigin::Weather, profile.SeenWeatherCards);
    return added;
}

void OutcomeManager::CountOfferAsTaken() {
    --CardsToChoose;
    // At most one special count goes down per offer, the first that is not 0. With 3 cards to
    // choose, 1 of them epic, the counts become 2 and 0.
    for (int* special : {&CharredCardsToChoose, &EpicCardsToChoose, &RareCardsToChoose}) {
        if (*special == 0) continue;
        --*special;
        return;
    }
}

void OutcomeManager::ShowChooseCard() {
    auto& page = CardVisualRefs;
    ShowPage(page.SetActiveContainer);
    for (size_t slot = 0; slot < page.Cards.size(); ++slot) {
        // The parent is switched, so the whole place disappears when the offer is smaller than the
        // page.
        page.Cards[slot]->Node().Parent()->SetActive(slot < _CardRewards.size());
        if (slot >= _CardRewards.size()) continue;

        const CardOrigin origin = _CardRewards[slot]->Data()->CardOrigin;
        page.Cards[slot]->SetCurrentCard(_CardRewards[slot]);
        page.MonsterBorders[slot]->SetActive(origin == CardOrigin::Monster);
        page.WeatherBorders[slot]->SetActive(origin == CardOrigin::Weather);
        page.ShrineBorders[slot]->SetActive(origin == CardOrigin::Shrine);
    }
    page.RerollButton->SetActive(Supplies::Holds(MarketItem::Reroller));
}

void OutcomeManager::CardChoice(int cardNumber) {
    // The card's definition is given, not the previewed copy, so the upgrade toggle does not
    // affect what is received. This must come before GenerateCardReward, which replaces the offer.
    GiveCard(_CardRewards.at(cardNumber)->Data());
    CountOfferAsTaken();
    GenerateCardReward();
    ShowRecapPage(false);
}

void OutcomeManager::RerollCards() {
    // The offer is replaced without being counted as taken. The count can still reach 0 here if no
    // further offer holds a card, hence the check below.
    GenerateCardReward();
    Supplies::Add(MarketItem::Reroller, -1);
    CardsToChoose > 0 ? ShowChooseCard() : ShowRecapPage(false);
}

void OutcomeManager::OnShowUpgradedToggled() {
    const bool isUpgraded = CardVisualRefs.UpgradeButton->IsOn();
    for (size_t slot = 0; slot < _CardRewards.size(); ++slot) {
        // This changes the offer's own copies, and the page is then redrawn to match.
        _CardRewards[slot]->SetIsUpgraded(isUpgraded);
        CardVisualRefs.Cards.at(slot)->RefreshDescription(isUpgraded);
        CardVisualRefs.Cards[slot]->RefreshCost(false);
    }
}

// Nothing is counted as taken, so the offer stands.
void OutcomeManager::CardContinue() { ShowRecapPage(false); }

} // namespace Vesk
