// Turns a card into another for the rest of the fight.
#include "combat/CardIds.h"
#include "combat/CombatTools.h"
#include "engine/animation/Clip.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

constexpr float TimeToAdmire = 0.5f;

bool TransformsItself(const CardEffect& effect) {
    return IsAnyOf(effect.Mode, EffectMode::TransformThis, EffectMode::TransformThisAndStay);
}

// The named card takes on the upgrade of the card that calls for it.
CardPtr ClaimCardInHand(const Entity& holder, int id, Card& caller) {
    const auto found = std::ranges::find(holder.Hand, id, [](const CardPtr& card) { return card->ID(); });
    if (found == holder.Hand.end()) return nullptr;
    (*found)->TemporaryUpgrade = caller.IsUpgraded();
    caller.JustFulfilledCondition = true;
    return *found;
}

struct CarriedFlags {
    bool Removed = false;
    bool Temporary = false;
    bool StaysInHand = false;
};

CarriedFlags FlagsToCarry(const Card& card, const CardEffect& effect, bool keepFlags) {
    return {.Removed = keepFlags && card.IsRemoved(),
            .Temporary = card.IsTemporary() && (keepFlags || TransformsItself(effect)),
            .StaysInHand = card.ShouldStayInHand};
}

void ChangeDefinition(Card& card, const CardEffect& effect, CarriedFlags flags, bool forceUpgrade) {
    const bool wasUpgraded = card.IsUpgraded();
    const bool hadFulfilledCondition = card.JustFulfilledCondition;
    const EntityPtr owner = card.Owner();

    // A cannon that is loaded with a better shot keeps what it has built up.
    const bool staysCannon = card.ID() == CardIds::Cannon && effect.PrefabCard->Has(CardModifiers::SilanCannon);
    if (!staysCannon) card.ResetCombat(/*fullReset=*/false);
    card.SetOwner(owner);

    if (IsAnyOf(effect.Mode, EffectMode::TransformCard, EffectMode::TransformCardKeepFlags))
        card.TemporaryUpgrade = forceUpgrade;
    if (TransformsItself(effect)) {
        card.TemporaryUpgrade = wasUpgraded;
        card.JustFulfilledCondition = hadFulfilledCondition;
    }
    card.SetOverrideData(effect.PrefabCard);
    if (flags.Removed) card.ForceRemoved();
    if (flags.Temporary) card.ForceTemporary();
    if (flags.StaysInHand) card.ShouldStayInHand = true;
}

// A played card goes on to its pile afterwards. One that changes in the hand stays there. One that is being played and
// stays is out of the hand until its play puts it back: till then its view waits above the hand, out of reach, so that
// no press can play the card a second time from nowhere.
Routine ShowTransformation(Ref<UIDraggableCard> view, const CardEffect* effect) {
    co_await view->PlayTransformAnimation(TransformsItself(*effect));
    co_await Wait(view->CardAnimation()->Get("DrawCard").Length + TimeToAdmire);
    if (effect->Mode == EffectMode::TransformThisAndStay && view->WaitingForTransform) co_return;
    view->WaitingForTransform = false;

    if (effect->Mode == EffectMode::TransformThis && effect->Modifiers != EffectModifiers::EndOfTurn) {
        view->FadeoutCard(/*playSound=*/false);
        view->DesiredPosition = HandView().GetCardEndingPosition(*view);
    } else {
        view->StopFade();
    }
}

} // namespace

Routine CombatManager::TransformCard(CardPtr card, EntityPtr entity, const CardEffect* effect, int idToTransform,
                                     bool forceUpgrade, bool keepFlags) {
    if (IsCombatOver || !effect->PrefabCard) co_return;
    _IsTransformingCard = true;
    const OnExit done([fight = Ref<CombatManager>(this)] {
        if (fight) fight->_IsTransformingCard = false;
    });

    const CarriedFlags flags = FlagsToCarry(*card, *effect, keepFlags);
    const bool staysRetained = card->IsRetained() && effect->Mode == EffectMode::TransformThis &&
                               effect->Modifiers == EffectModifiers::EndOfTurn;
    const CardPtr subject =
        effect->Mode == EffectMode::TransformID ? ClaimCardInHand(*entity, idToTransform, *card) : card;
    if (subject && subject->UICard) {
        ChangeDefinition(*subject, *effect, flags, forceUpgrade);
        co_await ShowTransformation(subject->UICard, effect);
        if (staysRetained) subject->WasRetained = true;
    }
    ReportQuest(QuestType::TransformCards, 1);
}

} // namespace Vesk
