// What a combatant goes through as its turn starts and ends.
#include "combat/CardIds.h"
#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/GameplaySettings.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/OpeningHand.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using Arena::Combat;
using Arena::CreateInHand;
using Stat = AttributeType;
using Status = AppliedEffectType;
using Timing = AppliedEffectTickDownTiming;

constexpr int GrowthPerMana = 6;
constexpr int MaxManaFromGrowth = 4;
constexpr int FrozenLostPerTurn = 2;
constexpr float PauseToNotice = 0.5f;
constexpr float PauseBeforeTurnEnd = 0.15f;
constexpr float PauseAfterDoom = 1;

// The effects are awaited before the tick, so the status does its work before this turn's wear is
// applied.
Routine TriggerAndTick(EntityPtr entity, Status type, Timing timing) {
    co_await entity->GetEffect(type).TriggerEffects();
    entity->GetEffect(type).TickTurn(timing);
    entity->RefreshEffectIcons();
}

// Some stats make a status trigger more than once a turn, for as long as it lasts.
Routine TriggerAgain(EntityPtr entity, Status type, Timing timing, int times) {
    // The status is checked again before each round, since the previous tick may have ended it.
    for (int i = 0; i < times && entity->HasEffect(type); ++i) co_await TriggerAndTick(entity, type, timing);
}

// ---- The start of the hero's turn

Routine TakeStartingStance(EntityPtr hero) {
    constexpr std::array Stances{Status::StanceSun, Status::StanceStars, Status::StanceMoon};
    // The stat is both the switch and the number of stacks that the chosen stance receives.
    const int stacks = hero->GetAttributeValue(Stat::StartCombatWithAstralStance);
    if (stacks < 1) co_return;

    const auto stance = Stances[Combat().CombatRandom.Next(int(Stances.size()))];
    hero->GetEffect(stance).Apply(hero, stacks, EffectMode::ApplyEffect);
    // The moon stance sets off ManaBoost at once, before RegainMana adds the turn's regular mana.
    if (stance == Status::StanceMoon) co_await TriggerAndTick(hero, Status::ManaBoost, Timing::Both);
    hero->UIEntity->CheckAlternateArt();
}

Routine PrepareFirstTurn(EntityPtr hero, int cardsToDraw) {
    co_await TakeStartingStance(hero);
    co_await hero->ShowShuffle(true);
    // The deck is arranged after the shuffle has finished, because a later shuffle could undo the
    // arrangement. It needs the number of cards that the first draw will take.
    StackOpeningHand(hero->Deck, cardsToDraw, Combat().CombatRandom);
    if (hero->GetAttributeValue(Stat::CreateSmokeBombOnFirstTurn) > 0) {
        Combat().StartRoutine(CreateInHand(CardIds::SmokeBomb, 1, *hero));
    }
}

// Unspent mana carries over, up to the maximum.
Routine RegainMana(EntityPtr hero, bool firstTurn) {
    // The cut comes before the gains, so the new mana lands on top of the maximum. With a maximum
    // of 5, a regeneration of 3 and 8 mana that counts as high, the hero drops to 5 and then rises
    // to 8.
    if (hero->IsOnHighMana() && !firstTurn) {
        hero->SetMana(hero->MaxMana());
        co_await Wait(PauseToNotice);
    }
    // Two separate gains: each one that raises the mana can set off the arcane that SetMana
    // applies on a gain.
    hero->AddMana(hero->GetAttributeValue(Stat::ManaRegen));
    hero->AddMana(hero->ManaFromGrowth());
}

Routine CreateTurnCards(EntityPtr hero, int cardsToDraw) {
    if (hero->GetAttributeValue(Stat::CreateCannonCard) > 0) {
        // The chance is a percentage: at 30, the rolls 0 to 29 give the upgraded card.
        const bool upgraded = Random::Range(0, 100) < hero->GetAttributeValue(Stat::UpgradedCannonBlastChance);
        Combat().StartRoutine(CreateInHand(CardIds::Cannon, 1, *hero, upgraded));
    }
    if (const int tools = hero->GetAttributeValue(Stat::CreateToolCard); tools > 0) {
        // When the hand is about to overflow, the tools must be in it before the draws begin.
        const int expectedHand = int(hero->Hand.size()) + cardsToDraw + (hero->HasEffect(Status::Wits) ? 1 : 0);
        auto creation = Combat().CreateTools(tools, hero, Rarity::Common);
        if (expectedHand > hero->MaxHandSize()) {
            co_await creation;
        } else {
            Combat().StartRoutine(std::move(creation));
        }
    }
    if (const int count = hero->GetAttributeValue(Stat::EndOfTurnMeleeDamage); count > 0) {
        co_await CreateInHand(CardIds::TurnMelee, count, *hero);
    }
}

// The stat's value is the number of cards, and zero or less draws nothing. A caller that wants one
// particular card passes it as cardToDraw.
Routine DrawForStat(EntityPtr hero, Stat stat, EffectMode mode, CardPtr cardToDraw = {}) {
    const int count = hero->GetAttributeValue(stat);
    if (count > 0) co_await hero->DrawCards(count, mode, true, CardData::NoCard, {}, cardToDraw);
}

// A shield exactly at the maximum stays. The cut goes through SetShields, so a maximum of 0 can
// still raise the LosesShield trigger.
void DropExcessShield(Entity& hero) {
    if (hero.CurrentShield() <= hero.MaxShield()) return;
    hero.SetShields(hero.MaxShield());
    hero.UIEntity->AnimateBreakShield();
}

// The stat is a plain switch here, and higher values cleanse no more. It runs before the turn's
// statuses trigger, so whatever it removes no longer acts this turn.
Routine CleanseEachTurn(EntityPtr hero) {
    if (hero->GetAttributeValue(Stat::CleanseEachTurn) < 1) co_return;
    Combat().Cleanse(hero);
    co_await Wait(PauseToNotice);
}

// Nothing ticks down on the first turn, but the statuses that give cards and mana do their work.
Routine TriggerOpeningStatuses(EntityPtr hero) {
    // The stat counts extra triggers on top of the normal one, so a value of 2 gives three in all,
    // and none without Wits.
    const int wits = hero->HasEffect(Status::Wits) ? hero->GetAttributeValue(Stat::WitsTriggers) + 1 : 0;
    for (int i = 0; i < wits; ++i) co_await TriggerAndTick(hero, Status::Wits, Timing::Both);
    if (hero->HasEffect(Status::ManaBoost)) co_await TriggerAndTick(hero, Status::ManaBoost, Timing::Both);
}

// The deck is searched before the discard pile. A bomb already in hand is not found, and with none
// in either pile the result is null and BeginLaterTurn skips the draw.
CardPtr FindSmokeBomb(const Entity& hero) {
    for (const auto* pile : {&hero.Deck, &hero.DiscardPile}) {
        const auto found = std::ranges::find(*pile, CardIds::SmokeBomb, &Card::ID);
        if (found != pile->end()) return *found;
    }
    return nullptr;
}

Routine BeginLaterTurn(EntityPtr hero) {
    if (const auto bomb = FindSmokeBomb(*hero)) {
        co_await DrawForStat(hero, Stat::DrawSmokeBombEachTurn, EffectMode::DrawCard, bomb);
    }
    co_await hero->TickDownStartOfTurnAppliedEffects();
    for (const auto ally : Arena::Field().IterateFaction(Faction::Ally)) {
        co_await ally->Entity->TickDownStartOfTurnAppliedEffects();
    }
}

Routine AskForDiscards(EntityPtr hero) {
    const int count = hero->GetAttributeValue(Stat::StartOfTurnDiscard);
    // The statuses and draws before this may have ended the fight, and then no panel should open.
    if (count < 1 || Combat().IsCombatOver) co_return;

    // Shared, since the panel may keep the callback for longer than this routine runs.
    const auto hasDiscarded = std::make_shared<bool>(false);
    const auto record = [hasDiscarded](bool discarded) { *hasDiscarded = discarded; };
    co_await Combat().CardDiscarder->Activate(nullptr, nullptr, record, count, EffectMode::Discard);

    const int rewards = hero->GetAttributeValue(Stat::CardCreatedOnDiscard);
    // The reward depends on whether anything was discarded, not on how many cards were.
    if (rewards > 0 && *hasDiscarded) co_await CreateInHand(CardIds::DiscardReward, rewards, *hero);
}

// ---- The end of a turn

bool ActsAtEndOfTurn(const Card& card) { return card.HasLine(EffectModifiers::EndOfTurn); }

// These trigger on the hero's card plays, so everyone's wear off as the hero's turn ends.
bool FollowsHeroTurn(Status type) { return IsAnyOf(type, Status::Bleed, Status::ArcaneLeak, Status::Decay); }

// Only the wear is applied here; the effects themselves are not triggered.
void TickOnEveryoneElse(Status type) {
    for (const auto view : Arena::Field().IterateNotPlayer()) {
        const auto entity = view->Entity;
        entity->GetEffect(type).TickTurn(Timing::EndOfTurn);
        entity->RefreshEffectIcons();
    }
}

Routine TickAtEndOfTurn(EntityPtr entity, Status type) {
    // Death is checked for each status, because an earlier one in the same pass may have killed
    // the entity. A running Berserk does not tick, since losing it at zero health would make the
    // entity count as dead outside DieOfBerserk.
    if (entity->IsDead() || (type == Status::Berserk && entity->IsBerserk())) co_return;
    if (FollowsHeroTurn(type)) {
        // Other combatants skip these on their own turns, as the hero's turn has already ticked
        // them; otherwise they would wear off twice a round. The hero goes on below to tick its
        // own.
        if (!entity->IsHero()) co_return;
        TickOnEveryoneElse(type);
    }

    auto& effect = entity->GetEffect(type);
    // Remembered before the trigger and the tick, either of which may end the effect. Doom needs
    // it to tell running out just now from never having been there.
    const bool wasActive = effect.IsActive();
    if (wasActive && effect.Data().Timing == Timing::EndOfTurn) co_await effect.TriggerEffects();
    effect.TickTurn(Timing::EndOfTurn, type == Status::Frozen ? FrozenLostPerTurn : 0);

    if (type == Status::Doom && wasActive && !effect.IsActive()) co_await Wait(PauseAfterDoom);
    if (type == Status::Burn && entity->IsMonster()) {
        // These come on top of the trigger above: a hero stat of 2 makes Burn act up to three
        // times, fewer if it runs out.
        co_await TriggerAgain(entity, type, Timing::EndOfTurn, Arena::HeroStat(Stat::BurnTriggers));
    }
    entity->RefreshEffectIcons();
}

void DieOfBerserk(Entity& entity) {
    // Berserk must go first: while it lasts, IsDead is false and triggers at a threshold of zero
    // could not treat this as a death. ReactToHealthLoss held the health trigger back during
    // Berserk, so it is raised here.
    entity.GetEffect(Status::Berserk).RemoveEffect(true);
    entity.RaiseTrigger(TriggerCondition::HealthThreshold);
    entity.Die(true);
}

void DrainManaIfDue(Entity& entity) {
    // The flag drains once and is cleared below, while the stat drains at the end of every turn
    // for as long as it holds.
    if (!entity.LoseManaAtEndOfTurn && entity.GetAttributeValue(Stat::EndOfTurnLoseMana) < 1) return;
    entity.SetMana(0);
    Arena::PlayOn(entity, GameplaySettings::Instance()->ManaDrainBaseParticles());
    entity.LoseManaAtEndOfTurn = false;
}

} // namespace

// Whole steps only: 13 stacks give 2 mana, and from 24 stacks on the result stays at 4.
int Entity::ManaFromGrowth() const { return std::min(MaxManaFromGrowth, Stacks(Status::Growth) / GrowthPerMana); }

Routine Entity::StartPlayerTurn(bool firstTurn) {
    const auto hero = Self();
    // Fixed before anything else happens, because the opening hand, the tool cards and the main
    // draw must all work with the same number.
    const int cardsToDraw =
        GetAttributeValue(Stat::CardsPerTurn) + (firstTurn ? GetAttributeValue(Stat::CardsFirstTurn) : 0);
    SetExtraCardsDrawnThisTurn(0);
    StayHiddenThisTurnCount = GetAttributeValue(Stat::StayHidden);

    if (firstTurn) co_await PrepareFirstTurn(hero, cardsToDraw);
    co_await RegainMana(hero, firstTurn);
    co_await CreateTurnCards(hero, cardsToDraw);
    co_await DrawForStat(hero, Stat::TemporaryCopyOfFirstSpellStrike, EffectMode::DrawSpellOrStrike);
    co_await DrawForStat(hero, Stat::ManaCardsDrawn, EffectMode::DrawMana);
    // Shield is cut here and not when it is gained, so what the statuses below add may stand above
    // the maximum until the hero's next turn.
    DropExcessShield(*this);
    co_await CleanseEachTurn(hero);
    co_await (firstTurn ? TriggerOpeningStatuses(hero) : BeginLaterTurn(hero));

    Combat().HasTriggeredArcaneThisTurn = false;
    ClearCastFlags();
    for (const auto& view : Arena::HandView().Cards()) {
        if (view->CurrentCard()) view->Refresh(true);
    }

    // Stays set from the first regular draw until the discards are settled, and is cleared even if
    // no discard was asked for.
    Combat().WaitingForDiscard = true;
    co_await DrawCards(cardsToDraw, EffectMode::Draw, true);
    // The first turn is left out because PrepareFirstTurn has just handled the starting stance.
    if (!firstTurn && GetAttributeValue(Stat::SwitchStanceEachTurn) > 0) {
        Combat().SwitchStance(hero);
        UIEntity->CheckAlternateArt();
    }
    co_await AskForDiscards(hero);
    Combat().WaitingForDiscard = false;
    UIEntity->CheckAlternateArt();
    UIEntity->RefreshAstral();
}

Routine Entity::TickDownStartOfTurnAppliedEffects() {
    for (auto& effect : AppliedEffects) {
        // A status may kill its bearer, and the ones after it must then not act. The icons are
        // still refreshed.
        if (IsDead()) break;
        if (effect.EffectType() == Status::Wits) {
            // The extra rounds come before the regular one below, which checks again whether Wits
            // is still active.
            co_await TriggerAgain(Self(), Status::Wits, Timing::StartOfTurn, GetAttributeValue(Stat::WitsTriggers));
        }
        if (effect.IsActive() && effect.Data().Timing == Timing::StartOfTurn) co_await effect.TriggerEffects();
        effect.TickTurn(Timing::StartOfTurn);
    }
    RefreshEffectIcons();
}

Routine Entity::EndTurn() {
    Combat().CurrentTurnEntity = nullptr;
    co_await Wait(PauseBeforeTurnEnd);
    co_await ResetTurnForCards();
    // Whoever's turn it was: a card that the hero drew out of turn does not wait for the hero's next one.
    Arena::HandView().DiscardHand(false, false);
    // A berserk entity lives until the end of its turn. Its cards have acted by now, and the
    // statuses, stasis card and counters below are skipped for it.
    if (IsBerserk()) {
        DieOfBerserk(*this);
        co_return;
    }

    co_await TickDownEndOfTurnAppliedEffects();
    co_await TickDownStatuses();
    co_await ActivateStasisCard();
    // Any of the three steps above may have been fatal.
    if (IsDead()) co_return;

    DrainManaIfDue(*this);
    ClearTurnCounters();
    // The count survives only while the freeze lasts past this turn's tick; one turn that ends
    // unfrozen breaks the chain.
    if (!IsFrozen()) ConsecutiveFreezeCount = 0;
    if (UIEntity) UIEntity->CheckAlternateArt();
}

Routine Entity::ResetTurnForCards() {
    // Works on a copy, since playing a card may change the hand during the loop. The freeze is
    // tested for each card because an earlier one may have altered it.
    for (const auto& card : std::vector(Hand)) {
        if (!ActsAtEndOfTurn(*card) || IsFrozen()) continue;
        if (card->UICard) card->UICard->PlayPopAnimation();
        co_await Combat().UseCard(card, Combat().Player, true, UseCardMode::PlayEndOfTurnEffects);
    }
    // Comes after the end-of-turn plays, so anything they noted on the cards for this turn is
    // cleared too.
    for (const auto* pile : {&Hand, &DiscardPile, &Deck}) {
        for (const auto& card : *pile) card->ResetTurn();
    }
}

Routine Entity::TickDownEndOfTurnAppliedEffects() {
    // Leech feeds on the other debuffs, so it goes before any of them wears off.
    co_await TickAtEndOfTurn(Self(), Status::Leech);
    for (const auto& effect : AppliedEffects) {
        // Leech has already had its turn above and must not tick twice.
        if (effect.EffectType() != Status::Leech) co_await TickAtEndOfTurn(Self(), effect.EffectType());
    }
}

Routine Entity::TickDownStatuses() {
    if (HasStatus()) co_await Wait(PauseToNotice);
    // Each bar loses 1 plus the boost and stops at 0: with a boost of 2, a bar at 5 falls to 2 and
    // then to 0.
    const int decay = GetAttributeValue(Stat::StatusDecreaseBoost) + 1;
    const auto lower = [decay](int& bar) { bar = std::max(0, SaturatingAdd(bar, -decay)); };
    // Frozen has already ticked in TickDownEndOfTurnAppliedEffects, so frost starts to fall on the
    // very turn the freeze ends.
    if (!IsFrozen()) lower(CurrentFrost);
    lower(CurrentShock);
    lower(CurrentArcane);
}

} // namespace Vesk
