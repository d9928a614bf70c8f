/*
 * Carries a card through its play, from the hand, the discard or the draw to its last consequence.
 * The entry points queue a UseCard routine on PlayedCardsStack, which builds one CardPlay to hold
 * the state of that play. Run refuses the card or pays for it, works through its lines in order,
 * moves it on and then updates views and counters. For each line it finds targets, checks the
 * caster and hands every usable target to CombatManager::PlayEffect. Facts taken in the
 * constructor, such as _StartData and _WasFrozen, stay as they were even if the card or its caster
 * changes on the way.
 */
#include "combat/CardPlay.h"

#include "combat/CardIds.h"
#include "combat/effects/EffectUse.h"
#include "core/ExtensionMethods.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

constexpr int SecondSkillDiscount = -100;
constexpr float DrawPollInterval = 0.2f;
constexpr int MaxDrawPolls = 21;

bool IsTreasure(int id) {
    return id == CardIds::Treasure || id == CardIds::Treasures.Rare || Contains(CardIds::Treasures.Common, id);
}

// The first such line of a card makes the whole offer.
bool OffersChoice(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, CreateAndChoose, CreateAndChooseFree, CreateAndChooseFreeNoUpgrade, CreateTreasure,
                   CreateCache);
}

// Such a line does not make a monster lunge.
bool IsBookkeeping(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, Increase, ChangeNextAction, DoubleValues, Reset, IncreaseDamage, IncreaseDamageThisTurn,
                   DoubleValuesThisTurn, ChangePhase, IncreaseShield, IncreaseThisTurn, IncreaseResonatingThisTurn,
                   ResetCondition, IncreaseMana, IncreaseHits, DoubleDamageThisTurn);
}

EntityPtr Occupant(Ref<UIEntity> view) { return view ? view->Entity : nullptr; }

void DropDead(std::vector<EntityPtr>& entities) { std::erase_if(entities, std::not_fn(IsLiving)); }

// The hand was locked for this line's choice, which is not going to be asked.
void SkipLine(const CardEffect& effect) {
    if (effect.RequiresCardSelection()) Combat().WaitingForDiscard = false;
}

// Clearing the flag first makes a second call harmless: Refuse and Finish can both ask for this,
// and only a view that is still waiting loses its card.
void ReleaseWaitingView(const Card& card) {
    const Ref<UIDraggableCard> view = card.UICard;
    if (!view || !view->WaitingForTransform) return;
    view->WaitingForTransform = false;
    view->SetCurrentCard(nullptr);
}

// The view of a card that changed in its play and stays has waited for the card to be back in the hand.
void ShowBackInHand(const Card& card) {
    const Ref<UIDraggableCard> view = card.UICard;
    if (!view || !view->WaitingForTransform) return;
    view->WaitingForTransform = false;
    view->StopFade();
}

Routine DischargeFullShockBars(CardPtr card) {
    for (const auto view : Field().IterateAll()) {
        // The bar is read when the loop reaches the entity, so one that an earlier discharge has
        // filled goes off in the same pass.
        if (view->Entity->ShouldShock) co_await Combat().TriggerShock(view->Entity, card->Owner());
    }
}

void TakeRagingForm(Card& card) {
    if (!Combat().OngoingTransformation && !Has(Combat().Player, AppliedEffectType::ArcaneRage)) return;
    CardData* linked = CatalogueCard(card.Data()->LinkedCardID);
    if (!linked) return;
    // The upgrade is noted before the data is replaced, while the card still answers for its old
    // form.
    card.TemporaryUpgrade = card.IsUpgraded();
    card.SetOverrideData(linked);
}

void SpendPlatesThatAbsorbed() {
    for (const EntityPtr& entity : Field().IterateAll().Entities()) {
        if (!entity->ReducedToZeroThisTurn || !entity->HasEffect(AppliedEffectType::Plated)) continue;
        // Clearing the mark together with the charge makes one absorption cost one charge;
        // otherwise the next card to finish would take another for the same hit.
        entity->ReducedToZeroThisTurn = false;
        LoseCharge(entity, AppliedEffectType::Plated);
    }
}

} // namespace

// ---- The ways into a play ----

void CombatManager::UsePlayerCard(CardPtr card, DraggableCardMode cardMode) {
    // The target is read now and travels with the queued play, so aiming a later card does not
    // redirect one that is still waiting.
    PlayedCardsStack.Append(
        UseCard(card, Player, true, UseCardMode::PlayNormally, {.RangedTarget = ViewOf(_PreviousRangedTarget)}));
    // The play may have to wait in the queue, so the hand is locked at once for the choice to
    // come. SkipLine and Refuse unlock it if the choice is never asked. A frozen player's card
    // achieves nothing and needs no lock.
    if (!Player->IsFrozen() && std::ranges::any_of(card->Effects(), &CardEffect::RequiresCardSelection))
        WaitingForDiscard = true;
    if (cardMode == DraggableCardMode::PlayableCard) std::erase(Player->Hand, card);
}

void CombatManager::PlayDiscardedCard(CardPtr card) {
    const auto mode = card->Has(CardModifiers::Recycled) ? UseCardMode::DontDiscard : UseCardMode::PlayDiscardEffects;
    PlayedCardsStack.Append(UseCard(card, Player, true, mode));
    // The card goes to the pile while its play is still queued, so MoveCardOn must not move it
    // again. A temporary card enters no pile.
    if (!card->IsTemporary()) Player->DiscardPile.push_back(card);
    std::erase(Player->Hand, card);
}

Routine CombatManager::PlayDrawnCard(CardPtr card) {
    // The wait is bounded: after 21 polls of 0.2 seconds, about 4.2 seconds, the card is queued
    // even if drawing goes on.
    for (int poll = 0; poll < MaxDrawPolls && Player->IsDrawingCards(); ++poll) co_await Wait(DrawPollInterval);
    const auto mode =
        card->Has(CardModifiers::PlayWhenDrawn) ? UseCardMode::DontDiscard : UseCardMode::PlayDrawnEffects;
    PlayedCardsStack.Append(UseCard(card, Player, true, mode));
}

Routine CombatManager::TriggerCardEffect(CardEffect* effect, EntityPtr caster, CardPtr card) {
    // This plays a single line without a CardPlay, so there is no cost, no refusal and no move to
    // a pile. The targets are fixed before the first one is hit.
    const auto targets = BattlefieldPositions->GetAffectedEntities(effect->GetTargeting(caster), caster);
    if (card->UICard) card->UICard->PlayPopAnimation();
    for (const EntityPtr& target : targets) co_await PlayEffect({effect, target, caster, card});
    co_await DischargeFullShockBars(card);
}

Routine CombatManager::UseCard(CardPtr card, EntityPtr caster, bool playerCard, UseCardMode cardMode,
                               PlayOptions options) {
    card->ResetPlay();
    if (IsCombatOver) co_return;

    // The guard holds its own pointer to the card and resets it however the play ends, also by an
    // exception.
    const OnExit forgetPlay([card] { card->ResetPlay(); });
    CardPlay play(card, caster, playerCard, cardMode, options);
    co_await play.Run();
}

// ---- The play ----

CardPlay::CardPlay(CardPtr card, EntityPtr caster, bool isPlayerCard, UseCardMode mode, PlayOptions options)
    : _Card(std::move(card)),
      _Caster(std::move(caster)),
      _IsPlayerCard(isPlayerCard),
      _Mode(mode),
      _Options(options),
      _StartData(_Card->Data()),
      _CardType(_Card->CardType()),
      _WasFrozen(Has(_Caster, AppliedEffectType::Frozen)),
      _EnemyHadJustDied(Combat().EnemyJustDied > 0) {}

Routine CardPlay::Run() {
    // This comes before anything is paid or counted, so a refused card leaves no trace in the
    // fight's counters.
    if (IsRefused()) {
        co_await Refuse();
        co_return;
    }
    // A frozen caster pays nothing and achieves nothing, but the card is spent all the same.
    if (IsNormalPlay() && _Caster && !_WasFrozen) {
        Pay();
        QueueSecondCast();
    }
    Begin();

    co_await RunLines();
    // The charges go only after the last line, so Run leaves Shocked in place while the lines are
    // still being played.
    for (const EntityPtr& entity : *_DamagedEntities) LoseCharge(entity, AppliedEffectType::Shocked);
    co_await DischargeFullShockBars(_Card);
    if (IsWholePlay() && _Caster) co_await ApplyPlayRiders();

    co_await MoveCardOn();
    RefreshViews();
    // The id comes from the data the play began with, since MoveCardOn may have given the card
    // another form. By now the card has left for its pile, and the draw starts from there.
    if (_StartData->CardID == CardIds::Exhaustion && _Caster && !_WasFrozen) {
        co_await Combat().Player->DrawCards(StatOf(_Caster, AttributeType::ExhaustionCardsDrawn));
    }
    if (_IsPlayerCard) co_await CountAsPlayersCard();
    Finish();
}

int CardPlay::Cost() const { return _Card->CostAgainst(Occupant(_Options.RangedTarget)); }

// An interrupted turn stops the player's cards even when frozen, except those with a negative id.
// The legendary and mana checks apply only to a caster that can act. Mana equal to the cost is
// enough: 3 mana pays for a cost of 3, while 2 does not.
bool CardPlay::IsRefused() const {
    if (!IsNormalPlay()) return false;
    if (_IsPlayerCard && _Card->ID() >= 0 && Combat().IsTurnInterrupted) return true;
    if (!_Caster || _WasFrozen) return false;
    return (_Card->Has(CardModifiers::Legendary) && Combat().HasPlayedLegendaryCard) || _Caster->CurrentMana() < Cost();
}

Routine CardPlay::Refuse() {
    if (!_IsPlayerCard) co_return;
    ReleaseWaitingView(*_Card);
    // UsePlayerCard may already have taken the card out of the hand, so a refusal has to put it
    // back.
    co_await PutInHand(_Card, Combat().CardDiscarder->Node().Position());
    Combat().WaitingForDiscard = false;
}

void CardPlay::Pay() {
    _Caster->AddMana(-Cost());
    // Cleared only after the mana has been taken, so the modifier still counts for this payment.
    _Card->CostModifierUntilPlayed = 0;
    if (const int shieldPerMana = StatFor(CardType::Spell, AttributeType::SpellsGiveShield); shieldPerMana > 0) {
        _Caster->AddShields(shieldPerMana * Cost());
    }
}

// Casting twice means getting a temporary copy of the card.
void CardPlay::QueueSecondCast() {
    // Temporary spells are left out, so the copy made below, which is temporary, does not call for
    // another copy.
    const bool isSpell = _CardType == CardType::Spell && !_Card->IsTemporary();
    const bool isSkill = _CardType == CardType::Skill && _StartData->CardOrigin != CardOrigin::Trinket;
    // For a card that is neither, this names the skill counter, but the next line returns before
    // it is touched.
    int& castsLeft = isSpell ? _Caster->NextSpellsCastTwice : _Caster->NextSkillsCastTwice;
    if (!(isSpell || isSkill) || castsLeft < 1) return;

    --castsLeft;
    const CreationOptions copy{
        .OriginalCard = _Card->Clone(), .Temporary = true, .BonusCost = isSkill ? SecondSkillDiscount : 0};
    Combat().PlayedCardsStack.Append(Combat().CreateCards(_StartData, 1, _Caster, EffectMode::CreateAndDraw, copy));
}

void CardPlay::Begin() {
    for (const auto view : Field().IterateAll()) view->ResetIncomingDamageAndStatus();
    if (IsTreasure(_Card->ID())) ReportQuest(QuestType::DrawFromTreasures, 1, FactionOf(_Caster));
    // Recorded before the first line, because the lines themselves may grant or remove the effect.
    _HadMarksman = Has(_Caster, AppliedEffectType::Marksman);

    const bool isDeckCard = IsNormalPlay() && _StartData->CardOrigin != CardOrigin::Trinket;
    // Such cards have branches of their own in MoveCardOn and must not be claimed by the discard
    // pile first.
    const bool comesBack = _Card->Has(CardModifiers::ShuffleBack) || _Card->Has(CardModifiers::KeepInHand);
    _LeftHerosHand = IsNormalPlay() && FactionOf(_Caster) == Faction::Player;
    _GoesToDiscardPile = _LeftHerosHand && isDeckCard && !comesBack && !_Card->IsRemoved() && !_Card->IsTemporary();

    if (isDeckCard && FactionOf(_Card->Owner()) == Faction::Player &&
        Combat().HasWeather(WeatherType::ScorchingWinds) && !Combat().HasRemovedCardFromScorchingWindsThisTurn) {
        _Card->ForceRemoved();
        Combat().HasRemovedCardFromScorchingWindsThisTurn = true;
    }
}

Routine CardPlay::RunLines() {
    bool hasOffered = false;
    // The lines come from the starting data, so a card that changes form midway still finishes the
    // lines it began with.
    for (CardEffect& effect : _StartData->Effects) {
        // The exchange runs only for lines that offer a choice: the first finds false and leaves
        // true, so a second or third is skipped, while other lines leave the flag alone.
        if (OffersChoice(effect.Mode) && std::exchange(hasOffered, true)) continue;

        // Targets are found before the caster is checked, so even a line that is skipped sets the
        // targets a following Previous line will use.
        FindTargets(effect);
        if (_Caster && !CasterMayUse(effect)) {
            SkipLine(effect);
            continue;
        }
        co_await (_Caster ? RunLineWithCaster(&effect) : RunLineWithoutCaster(&effect));
        DropDead(_Targets);
        if (!_WasFrozen) co_await ApplyLineRiders(&effect);
    }
}

// An aimed line whose target has gone falls back on the nearest one.
void CardPlay::FindTargets(const CardEffect& effect) {
    using enum EffectTargeting;
    const EffectTargeting targeting = effect.GetTargeting(_Card->Owner());
    const EntityPtr aimedAt = Occupant(_Options.RangedTarget);
    if (targeting == Previous) {
        // The line before has already dropped its dead, but its riders ran after that and may have
        // killed more.
        DropDead(_Targets);
    } else if (!IsAnyOf(targeting, Ranged, AnyAlly)) {
        _Targets = Field().GetAffectedEntities(targeting, _Caster);
    } else if (IsLiving(aimedAt)) {
        _Targets = {aimedAt};
    } else {
        _Targets = Field().GetAffectedEntities(targeting == Ranged ? Melee : FirstAlly, _Caster);
    }
}

bool CardPlay::CasterMayUse(const CardEffect& effect) {
    if (effect.CanBeUsedByCaster(_Caster, _Mode, _Card, /*isCardBeingPlayed=*/true).Usable) {
        // A usable line is still lost if the caster has died, unless the play was told to ignore
        // that.
        return !_Caster->IsDead() || _Options.IgnoreDead;
    }
    // Having nothing to draw is what the card's fallback line waits for.
    if (effect.Mode == EffectMode::DrawID) _Card->JustFulfilledCondition = true;
    return false;
}

Routine CardPlay::RunLineWithoutCaster(CardEffect* effect) {
    // Without a caster, only weather and shrine cards do anything.
    if (!IsAnyOf(_Card->Data()->CardOrigin, CardOrigin::Weather, CardOrigin::Shrine)) co_return;

    // A line that finds nobody is still played once, with a null target; the loop below then has
    // nothing to do.
    if (_Targets.empty()) co_await PlayOnTarget(effect, nullptr);
    for (const EntityPtr& target : _Targets) {
        const bool conditionHolds = effect->Modifiers != EffectModifiers::Condition || _Card->JustFulfilledCondition;
        if (conditionHolds && effect->CanBeUsedOnTarget(target, nullptr, _Card).Usable)
            co_await PlayOnTarget(effect, target);
    }
}

Routine CardPlay::RunLineWithCaster(CardEffect* effect) {
    if (IsNPC(_Caster->Faction()) && !_Caster->IsDead() && ViewOf(_Caster) && !IsBookkeeping(effect->Mode)) {
        ViewOf(_Caster)->TriggerAttackAnimation();
    }
    if (_Targets.empty()) SkipLine(*effect);

    // Counts the targets found, including those the loop then skips as unusable.
    const int count = std::ssize(_Targets);
    for (int i = 0; i < count; ++i) {
        if (!effect->CanBeUsedOnTarget(_Targets[i], nullptr, _Card).Usable) {
            SkipLine(*effect);
            continue;
        }
        // The view is fetched before the effect, since a transformed caster no longer leads to it
        // afterwards. If the view is gone as well, the caster becomes null and later lines run as
        // lines without a caster.
        const Ref<UIEntity> castersView = ViewOf(_Caster);
        // With three targets, the first two are told that more follow and the last is not.
        co_await PlayOnTarget(effect, _Targets[i], i + 1 < count, count);
        // A caster that has lost its view has been transformed, and the card goes on as whoever stands there now.
        if (!ViewOf(_Caster)) _Caster = Occupant(castersView);

        // Keeps the highest figure seen and not a sum: readings of 4, 9 and 9 give 9.
        _DamageDealt = std::max(_DamageDealt, _Card->DamageDealtThisTurn);
        _DidCritical |= _Card->JustDidCritical;
        _HasHidden |= effect->Mode == EffectMode::ApplyEffect && effect->AppliedEffect == AppliedEffectType::Hidden;
    }
}

Routine CardPlay::PlayOnTarget(CardEffect* effect, EntityPtr target, bool moreFollow, int targetCount) {
    effect->SetAffectedEntity(target);
    co_await Combat().PlayEffect({.Effect = effect,
                                  .Target = target,
                                  .Caster = _Caster,
                                  .Card = _Card,
                                  .DamagedEntities = _DamagedEntities,
                                  .IgnoreFrozen = _Options.IgnoreFrozen,
                                  .IgnoreDead = _Options.IgnoreDead,
                                  .ShorterDelay = moreFollow,
                                  .EnemyCount = targetCount});
    // The effect belongs to the card's data and outlives this play, so the target is not left
    // behind in it.
    effect->SetAffectedEntity(nullptr);
}

// In any play but the hero's normal one the card already lies in a pile, and stays there.
Routine CardPlay::MoveCardOn() {
    Entity& hero = *Combat().Player;
    // The flag is cleared before the early return, so a play that moves nothing does not hand it
    // on to the card's next one.
    const bool staysInHand = std::exchange(_Card->ShouldStayInHand, false);
    if (!_LeftHerosHand) co_return;

    // Read only now, because the lines may have changed the card since Begin. A spent card is not
    // brought back by ShuffleBack or KeepInHand.
    const bool isSpent = _Card->IsTemporary() || _Card->IsRemoved();
    // Staying in hand comes first and wins over the discard pile, even if Begin had chosen the
    // pile.
    if (staysInHand) {
        hero.Hand.push_back(_Card);
        ShowBackInHand(*_Card);
    } else if (_GoesToDiscardPile) {
        hero.DiscardPile.push_back(_Card);
        TakeRagingForm(*_Card);
    } else if (_Card->Has(CardModifiers::ShuffleBack) && !isSpent) {
        hero.Deck.insert(hero.Deck.begin() + Random::Range(0, int(hero.Deck.size())), _Card);
    } else if (_Card->Has(CardModifiers::KeepInHand) && !isSpent && !_WasFrozen) {
        co_await PutInHand(_Card, HandView().GetCardDetailsPosition());
    }
}

void CardPlay::RefreshViews() {
    if (_Caster) {
        if (const auto view = ViewOf(_Caster)) view->CheckAlternateArt();
        _Caster->JustShuffled = false;
        // Covers the whole play: one critical hit on any target of any line is enough.
        _Caster->JustDidCritical = _DidCritical;
    }
    CardDragger& hand = HandView();
    hand.RefreshCardDescriptions();
    hand.RefreshCardCosts();
    hand.RefreshCardGlows();
    Combat().RefreshSmallInventoryGrid();
}

Routine CardPlay::CountAsPlayersCard() {
    CombatManager& fight = Combat();
    // Counts a play in every mode, whereas the turn's counter below takes only normal ones.
    ++fight.CardIdsPlayed[_Card->ID()];
    if (IsNormalPlay()) ++fight.CardsPlayedThisTurn;
    // The flag dates from before the lines, so a card does not use up the kill it has just made.
    // If the count was 0 and this card raises it to 1, it stays at 1 for the next card.
    if (IsWholePlay() && _EnemyHadJustDied) {
        --fight.EnemyJustDied;
        HandView().RefreshCardGlows();
    }
    ReportQuest(QuestType::DealDamageWithOneCard, _DamageDealt);

    if (IsWholePlay() && _WasFrozen) {
        fight.Player->AddMana(StatOf(fight.Player, AttributeType::ManaGainedFromFrozenCards));
        fight.Player->GetEffect(AppliedEffectType::Frozen).TickTurn(AppliedEffectTickDownTiming::Both);
        fight.Player->RefreshEffectIcons();
    }

    // The running play keeps its place at the head, so having nothing behind it means that this is
    // the last card queued.
    if (fight.PlayerTurn() && !fight.PlayedCardsStack.HasActionsBehindHead()) fight.RefreshEndOfTurnGlow();
    fight.RefreshNextEnemyMoves();
    // This wait is part of the play, so it also holds back the next action in the queue.
    co_await Wait(Tuning().TimeBetweenPlayerCards);
}

void CardPlay::Finish() {
    CombatManager& fight = Combat();
    // While a card is being transformed its view has to go on waiting, so it is not released here.
    if (!fight.IsTransformingCard()) ReleaseWaitingView(*_Card);
    SpendPlatesThatAbsorbed();
    // Set at the end of the play, so the card passes its own check in IsRefused and only later
    // ones are held back. A refused card never gets here.
    if (_Card->Has(CardModifiers::Legendary)) fight.HasPlayedLegendaryCard = true;
    if (fight.Player->Character() == PlayableCharacter::Mirley) fight.ShouldRefreshSmokeBombs = true;
}

} // namespace Vesk
