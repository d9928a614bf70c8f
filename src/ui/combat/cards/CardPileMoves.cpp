// How a card view leaves play, and how it shows that its card has changed.
#include "combat/CombatManager.h"
#include "core/settings/AudioSettings.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/CosmeticRandom.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Entity.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

// The hand's spot for removed and transforming cards. Removal adds a random offset to it, while a
// transform uses it as it is.
constexpr Vec2 AboveTheHand{0, 350};
constexpr Vec2 RemovalScatter{100, 20};
constexpr float PopUpSize = 1.5f;
constexpr float SecondsBetweenPops = 2;
constexpr float TransformSeconds = 0.5f;
constexpr float TearVolume = 0.75f;
constexpr float UpgradeEchoDelay = 0.3f;

} // namespace

// Sets the flag and leaves the reader together. StopFade undoes both, so a change to one side
// needs its counterpart in the other.
void UIDraggableCard::BeginFade() {
    _Fading = true;
    RemoveFromReader();
}

void UIDraggableCard::StopFade() {
    _Fading = false;
    AddToReader();
}

void UIDraggableCard::FadeoutCard(bool playSound) {
    BeginFade();
    _Animation->Play("UsedCard");
    if (playSound) _Audio->PlayOneShot(AudioSettings::Instance()->CardDiscard);
}

void UIDraggableCard::PlayRemovedAnimation(bool wasPlayed, bool moveUp) {
    BeginFade();
    _Animation->Play("RemoveCard");
    if (moveUp) {
        // The scatter keeps several cards removed at once from covering each other: X ends up
        // between -100 and 100, Y between 330 and 370.
        DesiredPosition = AboveTheHand;
        DesiredPosition.X += CosmeticRandom::Range(-RemovalScatter.X, RemovalScatter.X);
        DesiredPosition.Y += CosmeticRandom::Range(-RemovalScatter.Y, RemovalScatter.Y);
    }

    // Only a played card can set off the random burn. Otherwise the owner stays null, burn becomes
    // 0 and no effect is applied.
    const EntityPtr owner = wasPlayed ? _CurrentCard->Owner() : nullptr;
    if (const int burn = owner ? owner->GetAttributeValue(AttributeType::RandomBurnOnRemovedCard) : 0; burn > 0) {
        CombatManager::Instance()->ApplyEffectToTargets(burn, AppliedEffectType::Burn, EffectTargeting::Random);
    }
}

// Takes the card out of the hand. False for a temporary card, which burns up instead of reaching a pile.
bool UIDraggableCard::LeaveHand(bool wasJustCreated) {
    // The card leaves the hand before the check for temporary cards, so it is gone from there even
    // when the result is false.
    std::erase(_CurrentCard->Owner()->Hand, _CurrentCard);
    if (!_CurrentCard->IsTemporary() || wasJustCreated) return true;
    PlayRemovedAnimation(false, true);
    return false;
}

// The visible half of a move to a pile. Discard and ShuffleToDeck put the card into its pile
// first, then send the view after it.
void UIDraggableCard::FlyTo(Vec2 position) {
    DesiredPosition = position;
    IsDiscarded = true;
    IsChosenForDiscard = IsBeingDiscarded = false;
    DisableGlow();
    FadeoutCard(true);
}

void UIDraggableCard::Discard(Vec2 position, bool wasJustCreated) {
    if (!LeaveHand(wasJustCreated)) return;
    _CurrentCard->Owner()->DiscardPile.push_back(_CurrentCard);
    FlyTo(position);
}

// A card that is shuffled in never lands below the bottom card.
void UIDraggableCard::ShuffleToDeck(Vec2 position, bool putOnTop, bool wasJustCreated) {
    if (!LeaveHand(wasJustCreated)) return;
    auto& deck = _CurrentCard->Owner()->Deck;
    // Index 0 is the top of the deck. With three cards in it the index is 0, 1 or 2, and the card
    // goes in before the one at that place.
    const int index = putOnTop ? 0 : Random::Range(0, int(deck.size()));
    deck.insert(deck.begin() + index, _CurrentCard);
    FlyTo(position);
}

void UIDraggableCard::PutOnTopOfDeck(Vec2 position) { ShuffleToDeck(position, true, false); }

void UIDraggableCard::UpgradeCardThisCombat() { UpgradeForNow(_CurrentCard->TemporaryUpgrade); }

void UIDraggableCard::UpgradeCardThisTurn() { UpgradeForNow(_CurrentCard->UpgradeThisTurn); }

// Takes the card's own flag by reference, so both durations of upgrade share one path. A card that
// can't be upgraded, or already is, gets neither sound nor pop.
void UIDraggableCard::UpgradeForNow(bool& upgradeFlag) {
    if (_CurrentCard->Data()->NoUpgrade() || _CurrentCard->IsUpgraded()) return;
    upgradeFlag = true;
    _WasJustUpgraded = true;
    _Model->SetScale(PopUpSize);
    _Audio->PlayOneShot(AudioSettings::Instance()->CardCombatUpgradeCling);
    Refresh(true);
}

void UIDraggableCard::PlayPopAnimation() {
    // While the timer still runs, a further request is dropped rather than queued.
    if (_PopTimer > 0) return;
    _Model->SetScale(PopUpSize);
    _PopTimer = SecondsBetweenPops;
}

Routine UIDraggableCard::PlayTransformAnimation(bool fadeIn) {
    StopAnimation();
    BeginFade();
    _Model->Rotation = 0;
    if (fadeIn) _FadeInTimer = FadeInDuration;
    DesiredPosition = AboveTheHand;
    co_await Wait(TransformSeconds);
    _Animation->Play("DrawCard");
}

// ---- The events of the clips

void UIDraggableCard::OnFlipAnimation() {
    ShowFront();
    Refresh(true);
    SetAlpha(1);
}

void UIDraggableCard::OnUsedAnimationEnded() {
    // A view that waits for a transform keeps its card, because the transform still has to show
    // something on it.
    if (!WaitingForTransform) SetCurrentCard(nullptr);
}

void UIDraggableCard::PlayTearSound() { _Audio->PlayOneShot(AudioSettings::Instance()->CardTear, TearVolume); }

void UIDraggableCard::OnUpgradeAnimationTrigger() {
    // The card changes first, so that Refresh draws its upgraded state.
    _CurrentCard->SetIsUpgraded(true);
    Refresh(false);
    // The delayed call names no clip, so the clip is set on the source beforehand. The sound is
    // heard at once and again 0.3 seconds later.
    _Audio->Clip = AudioSettings::Instance()->CardUpgradeCling;
    _Audio->PlayOneShot(_Audio->Clip);
    _Audio->PlayDelayed(UpgradeEchoDelay);
}

} // namespace Vesk
