// New cards appear in batches above the hand, then fly to their pile one by one. While a batch is being shown, further
// cards for the same pile may join it.
#include "combat/CardOffers.h"
#include "engine/animation/Clip.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICreatedCards.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

constexpr float BatchPollInterval = 0.05f;
constexpr float HandOverTime = 0.05f;
constexpr float TimeBetweenDeliveries = 0.15f;

bool GoesToHand(EffectMode destination) {
    return IsAnyOf(destination, EffectMode::CreateAndDraw, EffectMode::CreateTopDeckCopy);
}

// A copy has the original's upgrade for good, and all its bonuses but doubled damage.
void Inherit(Card& copy, const Card& original) {
    static_cast<CardBonuses&>(copy) = original;
    copy.TemporaryUpgrade = copy.UpgradeThisTurn = false;
    copy.DamageDoubledThisTurn = 0;
    copy.SetIsUpgraded(original.IsUpgraded());
}

CardPtr MakeCard(CardData* data, EffectMode mode, Faction creator, const CreationOptions& options) {
    using enum EffectMode;
    const bool temporary =
        options.Temporary || IsAnyOf(mode, CreateAndDrawTemporary, CreateAndDrawTemporaryFree, CopySpellAndDouble);
    const CardPtr card = Card::Create(data, Combat().Player, {}, temporary, creator);
    card->IsInStasis = false;
    if (options.OriginalCard) Inherit(*card, *options.OriginalCard);
    if (options.ForceUpgrade) card->SetIsUpgraded(true);
    card->CostModifier += mode == CreateAndDrawTemporaryFree ? FreeCardDiscount : options.BonusCost;
    if (mode == CopySpellAndDouble) ++card->ValuesDoubledThisCombat;
    return card;
}

void ShowInRow(UIDraggableCard& view, const CardPtr& card) {
    view.SetCurrentCard(card);
    view.Activate();
    view.IsBeingDiscarded = true;
    view.Node().SetLocalPosition({});
}

Routine SendToHand(Ref<UIDraggableCard> view) {
    co_await PutInHand(view->CurrentCard(), view->Node().Position());
    co_await Wait(HandOverTime);
    view->SetCurrentCard(nullptr);
}

void SendToPile(UIDraggableCard& view, EffectMode destination) {
    CardDragger& hand = HandView();
    switch (destination) {
        case EffectMode::CreateAndShuffle: hand.ShuffleCard(view, /*wasJustCreated=*/true); break;
        case EffectMode::CreateAndTop: hand.PutCardOnTop(view, /*wasJustCreated=*/true); break;
        default: hand.DiscardCard(view, /*wasJustCreated=*/true); break;
    }
}

} // namespace

EffectMode DestinationOf(EffectMode creationMode) {
    using enum EffectMode;
    if (IsAnyOf(creationMode, CreateAndShuffle, CreateAndShuffleUpgraded)) return CreateAndShuffle;
    if (IsAnyOf(creationMode, CreateAndDiscard, CreateAndDiscardUpgraded)) return CreateAndDiscard;
    if (IsAnyOf(creationMode, CreateAndTop, CreateAndTopUpgraded)) return CreateAndTop;
    return creationMode == CreateTopDeckCopy ? CreateTopDeckCopy : CreateAndDraw;
}

Routine CombatManager::CreateCards(CardData* data, int count, EntityPtr entity, EffectMode mode,
                                   CreationOptions options) {
    if (!data) throw std::invalid_argument("The card to create is not in the catalogue");

    const EffectMode destination = DestinationOf(mode);
    const bool joins = destination == _CurrentMode && _CanAddCards && _CurrentCardCounter + count <= MaxBatchSize &&
                       !Player->IsDrawingCards();
    // A batch stays open until its deliverer closes it, even once its last card is out: a kill by Decay on that card
    // makes cards of its own, which would otherwise be taken into the row that is still being handed over.
    const auto isBusy = [this] { return IsCreatingCards() || !_CanAddCards || Player->IsDrawingCards(); };
    if (!joins) co_await WaitWhile(isBusy, BatchPollInterval);
    if (count < 1 || IsCombatOver) co_return;

    const int alreadyShown = std::ssize(_CardsBeingCreated);
    const int room = GoesToHand(destination) ? FreeHandPlaces(Player) - alreadyShown : count;
    if (room < count) ShowMaxHandSizeReached();
    const int made = std::min(count, room);
    if (made < 1) co_return;

    _CurrentCardCounter += count;
    _CurrentMode = destination;
    ReportQuest(QuestType::CreateCards, made, FactionOf(entity));
    for (int slot = alreadyShown; slot < std::ssize(_CreatedCards->Views); ++slot) {
        UIDraggableCard& view = *_CreatedCards->Views[slot];
        view.SetCurrentCard(nullptr); // it may still be flying off with a card of the last batch
        if (slot >= alreadyShown + made) continue;
        ShowInRow(view, _CardsBeingCreated.emplace_back(MakeCard(data, mode, FactionOf(entity), options)));
    }
    if (alreadyShown > 0) co_return; // whoever began the batch delivers it

    // An open batch holds up the whole fight, so it is closed whatever happens.
    const OnExit close([fight = Ref<CombatManager>(this)] {
        if (fight) fight->CloseBatch();
    });
    co_await PresentCreatedCards();
    co_await DeliverCreatedCards(destination, entity);
    UIPlayerEntity()->CheckAlternateArt();
}

Routine CombatManager::PresentCreatedCards() {
    _CreatedCards->Animation->Restart();
    auto seen = _CardsBeingCreated.size();
    co_await Wait(_CreatedCards->Animation->Get().Length);
    while (_CardsBeingCreated.size() > seen) {
        seen = _CardsBeingCreated.size();
        co_await Wait(BatchPollInterval);
    }
    _CanAddCards = false;
}

// The end of the fight may empty the batch during any of the waits.
Routine CombatManager::DeliverCreatedCards(EffectMode destination, EntityPtr creator) {
    const EntityPtr credited = destination == EffectMode::CreateAndShuffle ? creator : EntityPtr(Player);
    for (int slot = 0; IsCreatingCards(); ++slot) {
        const CardPtr card = _CardsBeingCreated.front();
        const auto view = _CreatedCards->Views.at(slot);
        if (GoesToHand(destination)) {
            co_await SendToHand(view);
        } else {
            SendToPile(*view, destination);
        }
        co_await Wait(TimeBetweenDeliveries);

        if (std::erase(_CardsBeingCreated, card) == 0) co_return;
        if (GoesToHand(destination)) TriggerDecay();
        if (credited) ++credited->CardsCreatedThisTurn;
    }
}

void CombatManager::CloseBatch() {
    _CardsBeingCreated.clear();
    _CurrentMode = EffectMode::NONE;
    _CurrentCardCounter = 0;
    _CanAddCards = true;
}

Routine CombatManager::CreateTopDeckCopy(EntityPtr entity, int count, CardPtr card) {
    if (entity->Deck.empty()) co_await entity->ShuffleGraveyardInDeck();
    if (entity->Deck.empty()) co_return;

    const CardPtr top = entity->GetNextCard();
    co_await CreateCards(top->Data(), count, Player, EffectMode::CreateTopDeckCopy,
                         {.OriginalCard = top, .Temporary = true});
    if (card) card->CardDrawnCostThisTurn += top->Cost();
}

} // namespace Vesk
