// A combatant's three piles, and every way in which a card enters the hand.
#include <ranges>

#include "combat/CardIds.h"
#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "engine/audio/AudioSource.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/EntityStatBlock.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using Arena::Combat;
using Arena::HandView;
using Stat = AttributeType;
using Status = AppliedEffectType;

// Healing passed to HealAll for each extra card drawn in that weather.
constexpr int SoothingSkiesHealing = 3;
constexpr float PauseAroundShuffle = 0.5f;
constexpr std::array PausesAfterRiffles{0.11f, 0.11f, PauseAroundShuffle};
constexpr float PotionPollInterval = 0.25f;
constexpr float PauseAfterPotion = 0.75f;
constexpr float PauseOnStasisCard = 0.5f;

// Which card one draw looks for.
struct DrawRequest {
    // Decides which of the other fields matter: CardID is read for DrawID only, and CardToDraw for
    // DrawCard only.
    EffectMode Mode;
    int CardID;
    CardPtr CardToDraw;
    bool InitialDraw;

    bool TakesTopCard() const { return IsAnyOf(Mode, EffectMode::Draw, EffectMode::DrawNoFatigue, EffectMode::DrawTo); }
    bool Tires() const { return !IsAnyOf(Mode, EffectMode::DrawNoFatigue, EffectMode::DrawNonManaNoFatigue); }

    // NONE means that the mode is not tied to a single card type; ShowNothingToDraw relies on this
    // to choose its message.
    CardType WantedType() const {
        switch (Mode) {
            case EffectMode::DrawStrike: return CardType::Strike;
            case EffectMode::DrawSpell: return CardType::Spell;
            case EffectMode::DrawMana: return CardType::Mana;
            case EffectMode::DrawSkill: return CardType::Skill;
            case EffectMode::DrawBlight: return CardType::Blight;
            case EffectMode::DrawWeather: return CardType::Weather;
            default: return CardType::NONE;
        }
    }

    bool operator()(const CardPtr& card) const {
        // Comes before the stasis check, so a plain draw matches whatever card lies first and
        // fails only on an empty pile.
        if (TakesTopCard()) return true;
        if (card->IsInStasis) return false;
        switch (Mode) {
            case EffectMode::DrawNonMana:
            case EffectMode::DrawNonManaNoFatigue: return card->CardType() != CardType::Mana;
            case EffectMode::DrawID: return card->ID() == CardID;
            case EffectMode::DrawCard: return card == CardToDraw;
            case EffectMode::DrawSpellOrStrike: return IsAnyOf(card->CardType(), CardType::Spell, CardType::Strike);
            default: return card->CardType() == WantedType();
        }
    }
};

// A card leaves its pile before anything reacts to its draw, so that no reaction can draw it a second time.
CardPtr TakeFirst(std::vector<CardPtr>& pile, const auto& matches) {
    const auto found = std::ranges::find_if(pile, matches);
    if (found == pile.end()) return nullptr;
    // Copied before the erase, which destroys the pile's own pointer and would leave nothing to
    // return.
    auto card = *found;
    pile.erase(found);
    return card;
}

CardPtr TakeLast(std::vector<CardPtr>& pile, const auto& matches) {
    const auto found = std::find_if(pile.rbegin(), pile.rend(), matches);
    if (found == pile.rend()) return nullptr;
    auto card = *found;
    // A reverse iterator's base lies one place behind the element it refers to. For a match at
    // index 3, found.base() is index 4 and std::next(found).base() is index 3, the one to erase.
    pile.erase(std::next(found).base());
    return card;
}

bool IsOutOfStasis(const CardPtr& card) { return !card->IsInStasis; }
Vec2 DiscardPilePosition() { return HandView().CardEndingPosition->Position(); }

// Sets `*drawn` if the card came from the draw pile.
Routine DrawOne(EntityPtr entity, DrawRequest request, CardPtr* drawn) {
    // For a plain draw this means an empty draw pile; for the other modes it means that no card in
    // it fits.
    if (std::ranges::none_of(entity->Deck, request)) {
        if (request.TakesTopCard()) {
            // The search is repeated on the refilled pile below, and finds nothing if the discard
            // pile had no card to give either.
            co_await entity->ShuffleGraveyardInDeck();
        } else if (!entity->JustShuffled && std::ranges::any_of(entity->DiscardPile, request)) {
            // A particular card is fetched straight from the discard pile, which spares a
            // reshuffle. `*drawn` stays null on this path.
            if (request.Mode == EffectMode::DrawCard) {
                co_await entity->DrawDiscardPileCard(request.CardToDraw, request.InitialDraw, true);
                co_return;
            }
            // Set before the reshuffle, so that further searches cannot set off another one while
            // the flag stands.
            entity->JustShuffled = true;
            co_await entity->ShuffleGraveyardInDeck();
        }
    }
    *drawn = TakeFirst(entity->Deck, request);
    if (*drawn) co_await entity->DrawCard(*drawn, {}, true, request.InitialDraw, true, request.Tires());
}

void ShowNothingToDraw(const DrawRequest& request) {
    if (request.WantedType() != CardType::NONE) {
        Combat().ShowMaxHandSizeReached(Translate("UI/Card_Description_" + NameOf(request.WantedType())));
    } else if (request.Mode == EffectMode::DrawSpellOrStrike) {
        Combat().ShowMaxHandSizeReached(Translate("UI/Combat_UI_SpellOrStrike"));
    } else if (request.Mode == EffectMode::DrawTopDiscardPile) {
        Combat().ShowMaxHandSizeReached("discard");
    } else if (request.Mode == EffectMode::DrawID) {
        if (const auto* data = Arena::CatalogueCard(request.CardID)) Combat().ShowMaxHandSizeReached(data->GetName());
    }
}

// A turn's opening draws make room in a full hand this way.
bool DiscardLastTemporaryCard() {
    for (const auto& view : HandView().Cards() | std::views::reverse) {
        const auto card = view->CurrentCard();
        // Passes over views that are not in play or already on their way out, so that one card is
        // not discarded twice.
        if (!view->IsActivated || view->IsFading() || view->IsDiscarded || !card || !card->IsTemporary()) continue;
        HandView().DiscardCard(card, false);
        // Returns at once, as the discard may change the list being walked.
        return true;
    }
    return false;
}

// Every extra draw charges those who are Overcharged, and chills those with BrainFreeze.
Routine FillBarsOnDraw(EntityPtr drawer) {
    for (const auto view : Arena::Field().IterateAll()) {
        const auto entity = view->Entity;
        if (entity->HasEffect(Status::Overcharged)) {
            const auto applier = drawer->GetEffect(Status::Overcharged).FirstApplier();
            co_await entity->ModifyStatus(Arena::StrengthOf(Status::Overcharged), HitResult::Status, StatusType::Shock,
                                          applier);
            // ModifyStatus only raises the ShouldShock flag when the shock bar fills, so the shock
            // itself has to be started here. A full frost bar needs no such step, since
            // ModifyStatus freezes by itself.
            if (entity->ShouldShock) Combat().StartRoutine(Combat().TriggerShock(entity, applier));
        }
        if (entity->HasEffect(Status::BrainFreeze)) {
            co_await entity->ModifyStatus(Arena::StrengthOf(Status::BrainFreeze), HitResult::Status, StatusType::Frost,
                                          drawer->GetEffect(Status::BrainFreeze).FirstApplier());
        }
    }
}

// The card shows itself in the hand for a moment, then goes on top of the draw pile.
Routine ReturnToTopOfDeck(EntityPtr entity, CardPtr card, float timeInHand) {
    // With draw effects switched off, this brief stay in the hand costs no fatigue, fills no bars
    // and counts for no quest. The caller must already have taken the card out of its pile.
    co_await entity->DrawCard(card, DiscardPilePosition(), false, false, false, false);
    co_await Wait(timeInHand);
    HandView().PutCardOnTopOfDeck(card);
    co_await Wait(Entity::CardDelay);
}

bool IsMirley(const Entity& entity) {
    const auto* hero = dynamic_cast<const PlayerEntity*>(&entity);
    return hero && hero->Character() == PlayableCharacter::Mirley;
}

} // namespace

void Entity::ClearPiles() {
    Deck.clear();
    Hand.clear();
    DiscardPile.clear();
    // An index kept from the old deck could lie beyond the end of the next one.
    _CurrentCardIndex = 0;
}

void Entity::InitializeDeck(bool upgradeCards) {
    ClearPiles();
    const auto& run = *GameplayCoordinator::Instance();
    for (auto* data : Stats->GetCards(run.EffectiveDepth(), run.CurrentDepth())) {
        Deck.push_back(Card::Create(data, Self()));
        Deck.back()->SetIsUpgraded(upgradeCards);
    }
    if (Stats->IsRandomDeck()) {
        Shuffle(Deck, Combat().CombatRandomMonsters);
        // DrawNextEnemyCard steps on before it looks, so the first intent of a random deck lies at
        // least one step past index 0. Decks in fixed order start at index 0 without a check.
        DrawNextEnemyCard();
    }
}

// ---- Limits

int Entity::MaxHandSize() const { return LessMadness(GetAttributeValue(Stat::MaxHandSize)); }

// The floor of 1 keeps the loop in SetExtraCardsDrawnThisTurn finite: subtracting a threshold of 0
// would never bring the count down.
int Entity::CurrentFatigueThreshold() const {
    return std::max(1, LessMadness(GetAttributeValue(Stat::FatigueThreshold)));
}

void Entity::SetExtraCardsDrawnThisTurn(int value) {
    // The exchange stores the new total and yields the old one, so going from 3 to 5 counts two
    // new draws. The total is stored even when the draws bring no fatigue.
    const int newDraws = value - std::exchange(_ExtraCardsDrawnThisTurn, value);
    if (value == 0) _ExtraCardsDrawnThisTurnFatigueCount = 0;
    if (newDraws <= 0 || !Combat().PlayerTurn()) return;

    _ExtraCardsDrawnThisTurnFatigueCount += newDraws;
    if (_ExtraCardsDrawnThisTurnFatigueCount < CurrentFatigueThreshold()) return;
    // With a threshold of 3, a count of 2 and two new draws, the count reaches 4: one stack of
    // Fatigue is applied and 1 is carried over. The threshold is read anew on each pass, in case
    // the new stack has changed it.
    while (_ExtraCardsDrawnThisTurnFatigueCount >= CurrentFatigueThreshold()) {
        _ExtraCardsDrawnThisTurnFatigueCount -= CurrentFatigueThreshold();
        ApplyEffect(Status::Fatigue, 1);
    }
    Combat().HandleFatigueApplied();
    RefreshEffectIcons();
}

// ---- Drawing

Routine Entity::DrawCards(int cards, EffectMode mode, bool initialDraw, int cardID, CardPtr originalCard,
                          CardPtr cardToDraw) {
    ++_RunningDraws;
    // Runs on every way out, including the end of combat halfway through. Clearing the flags lets
    // a card that was not found after all answer a later event.
    const OnExit finish([&] {
        --_RunningDraws;
        if (cardToDraw) cardToDraw->IsBeingDrawnFromDeck = cardToDraw->IgnoreFatigue = false;
    });

    const DrawRequest request{mode, cardID, cardToDraw, initialDraw};
    // A card that stays in hand after being played needs its place back, so one is kept free for
    // it.
    const int returningCards = originalCard && originalCard->ShouldStayInHand ? 1 : 0;
    const auto freePlaces = [&] { return MaxHandSize() - int(Hand.size()) - returningCards; };
    // With a maximum of 10, 7 cards in hand and one returning, two places are free, so a draw of 3
    // becomes a draw of 2. Opening draws keep their full number and try to make room instead.
    const bool isCutShort = !initialDraw && freePlaces() < cards;
    if (isCutShort) cards = freePlaces();

    bool hasDrawn = false;
    for (int i = 0; i < cards; ++i) {
        if (Combat().IsCombatOver) co_return;
        // Checked again before each card, because reactions to the previous draw can have filled
        // the hand.
        if (freePlaces() <= 0 && !(initialDraw && DiscardLastTemporaryCard())) break;

        CardPtr drawn;
        co_await DrawOne(Self(), request, &drawn);
        if (drawn) {
            hasDrawn = true;
            if (originalCard) originalCard->CardDrawnCostThisTurn += drawn->Cost();
        }
        co_await Wait(CardDelay);
        // Gives up only if nothing has been drawn so far; after one success, later misses just
        // pass in silence. A DrawCard request met from the discard pile also ends here, and shows
        // no message because that mode has none.
        if (!hasDrawn) {
            ShowNothingToDraw(request);
            break;
        }
    }
    if (isCutShort && freePlaces() == 0) Combat().ShowMaxHandSizeReached();
}

Routine Entity::DrawCard(CardPtr card, std::optional<Vec2> position, bool flipCard, bool initialCards,
                         bool triggerDrawEffects, bool affectedByFatigue) {
    card->IsBeingDrawnFromDeck = false;
    // The card joins the hand before any wait, so that hand size checks made during the reactions
    // already count it.
    Hand.push_back(card);
    if (IsMirley(*this)) Combat().ShouldRefreshSmokeBombs = true;

    if (triggerDrawEffects) {
        if (!initialCards) co_await FillBarsOnDraw(Self());
        // Read before ReactToExtraDraw can add a stack, so only earlier fatigue counts here: with
        // 2 stacks the card's modifier rises by 2. Opening draws are charged too, mana cards are
        // not.
        if (card->CardType() != CardType::Mana) card->TurnCostModifier += Stacks(Status::Fatigue);
        if (!initialCards) ReactToExtraDraw(*card, affectedByFatigue);
    }
    HandView().DrawCard(card, position, flipCard, triggerDrawEffects);
}

void Entity::ReactToExtraDraw(Card& card, bool affectedByFatigue) {
    const int damage = GetAttributeValue(Stat::RandomDamageOnDraw);
    if (damage > 0) Combat().DealDamageToTarget(damage, EffectTargeting::Random);
    if (Combat().HasWeather(WeatherType::SoothingSkies)) Combat().HealAll(SoothingSkiesHealing);

    // The excuse is used up by this one draw, whether or not fatigue would have applied.
    const bool isExcused = std::exchange(card.IgnoreFatigue, false);
    if (affectedByFatigue && !isExcused) SetExtraCardsDrawnThisTurn(_ExtraCardsDrawnThisTurn + 1);

    // Kept apart from the fatigue total, so that excused draws still count towards quests.
    ++_ExtraCardsDrawnThisTurnForQuest;
    Arena::ReportQuest(QuestType::DrawExtraCards, 1, Faction());
    Arena::ReportQuest(QuestType::DrawCardsInOneTurn, _ExtraCardsDrawnThisTurnForQuest, Faction());
}

// Queues the draw of the cards that answer an event, one copy of each.
void Entity::DrawCardsWithModifier(CardModifiers modifier, Status effectType) {
    std::vector<int> chosenIds;
    const auto answers = [&](const Card& card) {
        // The flag holds back a card whose draw is already queued, and the ids hold back a second
        // copy, even one in the other pile. The draw pile is searched first, so its copy is
        // preferred.
        if (!card.Has(modifier) || card.IsBeingDrawnFromDeck || std::ranges::count(chosenIds, card.ID())) return false;
        // Only DrawOnEffectApplied asks which effect was applied; other modifiers ignore
        // effectType.
        return modifier != CardModifiers::DrawOnEffectApplied || card.Data()->CardConditionEffect == effectType;
    };
    for (const auto* pile : {&Deck, &DiscardPile}) {
        for (const auto& card : *pile) {
            if (!answers(*card)) continue;
            chosenIds.push_back(card->ID());
            card->IsBeingDrawnFromDeck = true;
            card->IgnoreFatigue = card->Has(CardModifiers::NoFatigueSpecialDraw);
            // The draw asks for this very card, so it is found in either pile, wherever a
            // reshuffle has put it by then.
            Combat().PlayedCardsStack.Append(DrawCards(1, EffectMode::DrawCard, false, CardData::NoCard, {}, card));
        }
    }
}

// ---- The discard pile

Routine Entity::DrawDiscardPileCard(CardPtr cardToDraw, bool initialCards, bool triggerEffects) {
    // Searches from the end of the pile. A named card is taken even in stasis, while without a
    // name mana and sleeping cards are passed over.
    const auto card = TakeLast(DiscardPile, [&](const CardPtr& candidate) {
        if (cardToDraw) return candidate == cardToDraw;
        return candidate->CardType() != CardType::Mana && !candidate->IsInStasis;
    });
    if (card) co_await DrawCard(card, DiscardPilePosition(), true, initialCards, triggerEffects, true);
}

Routine Entity::DrawDiscardPileCards(int amount) {
    // The turn is checked before each card, so the rest is dropped once another combatant is
    // acting.
    for (int i = 0; i < amount && Combat().CurrentTurnEntity.get() == this; ++i) {
        co_await DrawDiscardPileCard(nullptr, false, true);
        co_await Wait(CardDelay);
    }
}

Routine Entity::RecycleCard(CardPtr originalCard) {
    // Unlike DrawDiscardPileCard without a name, this accepts mana cards. With nothing awake in
    // the pile it does nothing.
    const auto card = TakeLast(DiscardPile, IsOutOfStasis);
    if (!card) co_return;
    co_await ReturnToTopOfDeck(Self(), card, CardDelay);
    if (originalCard) originalCard->CardDrawnCostThisTurn += card->Cost();
}

Routine Entity::RecycleCards(int amount, CardPtr originalCard) {
    for (int i = 0; i < amount && Combat().CurrentTurnEntity.get() == this; ++i) co_await RecycleCard(originalCard);
}

Routine Entity::ActivateStasisCard() {
    std::vector<CardPtr> sleepers;
    // Copies what the predicate does not match, which leaves the cards in stasis.
    std::ranges::remove_copy_if(DiscardPile, std::back_inserter(sleepers), IsOutOfStasis);
    if (sleepers.empty()) co_return;

    const auto card = sleepers[Combat().CombatRandomWeather.Next(int(sleepers.size()))];
    // Woken and taken out of the discard pile before it is shown, so it never lies in two piles.
    // One card wakes per call; the others sleep on until the next.
    card->IsInStasis = false;
    std::erase(DiscardPile, card);
    co_await ReturnToTopOfDeck(Self(), card, PauseOnStasisCard);
    Arena::ReportQuest(QuestType::DrawStasis, 1, Faction::Player);
}

// ---- Reshuffling

Routine Entity::ShuffleGraveyardInDeck() {
    // With no discarded cards there is no shuffle at all, and so no rewards for one.
    if (DiscardPile.empty()) co_return;
    std::copy_if(DiscardPile.rbegin(), DiscardPile.rend(), std::back_inserter(Deck), IsOutOfStasis);
    // Must follow the copy, which reads the same cards. Of five discarded cards with two in
    // stasis, three move over and two stay behind.
    std::erase_if(DiscardPile, IsOutOfStasis);
    Shuffle(Deck, Combat().CombatRandom);
    co_await ShowShuffle(false);
    // Comes after the shuffle, which would otherwise bury the woken card that is put on top.
    co_await ActivateStasisCard();
}

Routine Entity::ShowShuffle(bool firstTurn) {
    HandView().CardShuffle->SetActive(true);
    co_await Wait(PauseAroundShuffle);
    for (const float pause : PausesAfterRiffles) {
        HandView().CardShuffle->Play();
        co_await Wait(pause);
    }
    // Started on its own and not awaited: it waits for running draws to end, and the reshuffle may
    // itself be part of such a draw, so each would wait for the other. The first turn's shuffle
    // earns no rewards.
    if (!firstTurn) Combat().StartRoutine(HandleDeckShuffled());
}

Routine Entity::HandleDeckShuffled() {
    // The potions wait until no cards are being drawn or created. The power and mana below then
    // wait with them, but come at once when this stat is zero.
    if (const int potions = GetAttributeValue(Stat::ShufflePotionAndFlashAtStart); potions > 0) {
        while (IsDrawingCards() || Combat().IsCreatingCards()) co_await Wait(PotionPollInterval);
        const int potionId =
            CardIds::ShufflePotions[Combat().CombatRandomCardCreation.Next(int(CardIds::ShufflePotions.size()))];
        Combat().StartRoutine(Arena::CreateInHand(potionId, potions, *this));
        co_await Wait(PauseAfterPotion);
    }
    if (const int power = GetAttributeValue(Stat::PowerfulGainedOnShuffle); power > 0) {
        ApplyEffect(Status::Powerful, power);
    }
    if (const int mana = GetAttributeValue(Stat::ManaGainedOnShuffle); mana > 0) AddMana(mana);
}

} // namespace Vesk
