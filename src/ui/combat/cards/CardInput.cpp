// How a card view answers the pointer: hovering, pressing, aiming, and playing or picking it by letting go.
#include "combat/CombatManager.h"
#include "core/Utils.h"
#include "core/settings/AudioSettings.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Screen.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "run/mapscreen/MapFightPreviewManager.h"
#include "town/decks/UIDeckEditor.h"
#include "ui/combat/banners/FightBanners.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/NewCards.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/cards/UITargetingArrow.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

namespace Vesk {
namespace {

using enum DraggableCardMode;

constexpr float HoverOffset = 100;
constexpr float HandHoverLift = 60; // a hand card that is being read keeps clear of the health bars above it
constexpr float HoverScale = 1.25f;
constexpr float PreviewHoverOffset = HoverOffset * 1.1f;
constexpr float PreviewScreenMargin = 25;
constexpr float LiftOverFinger = 125;
constexpr float ReadingLiftOnPhone = 100;
constexpr float AimingDrop = 50;
constexpr float AimingDropOnPhone = 150;
constexpr float DropForOpportunityAttack = 100;
constexpr Vec2 AboveTaunter{0, 100};
constexpr float ReadableWithinSquared = 5;

void HideKeywords() {
    if (const auto panel = UIKeywordDescriptionPanel::Instance()) panel->Hide();
}

// False when no line had a target.
bool ForgetTargets(const Card& card) {
    // Has to be read before the loop below clears the targets, or the answer would always be
    // false.
    const bool wasAimed =
        std::ranges::any_of(card.Effects(), [](const CardEffect& line) { return line.AffectedEntity() != nullptr; });
    for (const CardEffect& line : card.Effects()) line.SetAffectedEntity(nullptr);
    return wasAimed;
}

} // namespace

// ---- Places and conditions

TouchStatus UIDraggableCard::GetTouchStatus() const {
    if (_CardMode == TrinketCard) return TouchStatus::Inactive; // its trinket passes the touches on
    return Node().Drawn ? TouchElement::GetTouchStatus() : TouchStatus::Inactive;
}

// The two playable modes test opposite things: a hand card must be inside the target area, a
// trinket's card must be outside its own holder. Other modes have no window, so a true answer
// implies a mode that is played in a fight.
bool UIDraggableCard::IsWithinTargetingWindow(Vec2 position) const {
    switch (_CardMode) {
        case PlayableCard: return Fight()->CardsTargetRectTransform->ContainsScreenPoint(position);
        case TrinketCard: return !Fight()->TrinketCardHolderTransform->ContainsScreenPoint(position);
        default: return false;
    }
}

// Where a pressed card shows itself: in world space for the zooming modes, else as a point of its parent.
Vec2 UIDraggableCard::GetCardDetailsPosition() const {
    switch (_CardMode) {
        case PlayableCard: return CardDragger::Instance()->GetCardDetailsScreenPosition();
        case DeckEditorCard: return UIDeckEditor::Instance()->GetCardDetailsScreenPosition();
        case TrinketCard: {
            const Engine::Node& hero = Fight()->UIPlayerEntity()->Node();
            // The hero may sit under another parent, so its position is converted into this view's
            // parent first. Half the hero's height is then added: a height of 200 puts the card
            // 100 above that point.
            return Node().Parent()->ToLocal(hero.Position()) + Vec2{0, hero.Size().Y / 2};
        }
        case RewardCard: return Node().Position();
        case DecklistCard:
            if (!GameplayCoordinator::Exists()) return {};
            return GameplayCoordinator::Instance()->CardDisplayer->GetCardDetailsScreenPosition();
        case MapMonsterPreviewCard: return MapFightPreviewManager::Instance()->GetCardDetailsScreenPosition();
        case WeatherCard: return Node().AnchoredPosition;
        case NoTouchyCard: break;
    }
    return {};
}

// Decides whether a press may start. The handlers that follow use Fight() without a null check for
// playable modes, and they rely on the refusal here when there is no fight.
bool UIDraggableCard::TakesPresses() const {
    if (!_CurrentCard || _CardMode == NoTouchyCard || (IsOnDisplay() && !Utils::IsMobile())) return false;
    if (_Fading || IsBeingDiscarded || WaitingForTransform || _IsDarkened) return false;

    const CombatManager* combat = Fight();
    if (!combat) return !IsPlayable();
    if (combat->WaitingForDiscard) return false;
    if (!IsPlayable()) return true;
    // A trinket's card is not in the hand, so it cannot be a pick.
    return combat->CardDiscarder->IsActive() ? _CardMode == PlayableCard : combat->PlayerTurn();
}

// Checked again during a drag and on release, since a discard or transformation can begin after
// TakesPresses has let the press through.
bool UIDraggableCard::IsHandLocked() const {
    const CombatManager* combat = Fight();
    return IsBeingDiscarded || (combat && (combat->WaitingForDiscard || combat->OngoingTransformation));
}

// The living monster that this card must be aimed at, if there is one.
Ref<UIEntity> UIDraggableCard::Taunter() const {
    const Ref<UIEntity> view = Fight()->TauntingEntity;
    const bool taunts = view && view->Entity && !view->Entity->IsDead() && _CurrentCard->AffectedByTaunt();
    return taunts ? view : nullptr;
}

void UIDraggableCard::RaiseOverSiblings() {
    // Only the first raise records the index. A view raised by hovering and raised again would
    // otherwise remember the last place as its own.
    if (!_OriginalIndex) _OriginalIndex = Node().SiblingIndex();
    Node().SetAsLastSibling();
}

void UIDraggableCard::ReturnAmongSiblings() {
    // The exchange empties the stored index, so a second call does nothing and the next raise
    // records a fresh one.
    if (const auto index = std::exchange(_OriginalIndex, {})) Node().SetSiblingIndex(*index);
}

void UIDraggableCard::MarkAsSeen() const {
    const bool showsAsNew = _NewCardBox && _NewCardBox->IsActive() && _CurrentCard;
    if (showsAsNew && !GameplayCoordinator::Exists()) NoteAsSeen(*_CurrentCard->Data());
}

// ---- Pressing

void UIDraggableCard::OnPointerDown(Vec2 position, PointerButton) {
    if (!TakesPresses()) return;
    // Pressing a card already picked for discard takes it back: the flag is cleared and the
    // discarder drops the view before the normal press begins.
    const bool isTakenBack = std::exchange(IsChosenForDiscard, false);
    if (isTakenBack) Fight()->CardDiscarder->RemoveCard(*this);

    _IsPointerDown = true;
    _IsWithinTargetingWindow = isTakenBack; // the frames are in the window
    DesiredPosition = GetCardDetailsPosition();
    if (IsPlayable()) {
        // A card taken back is already over the window, where cards are shown small, so it is
        // picked up without the zoom.
        PickUp(position, !isTakenBack);
    } else if (_CardMode == MapMonsterPreviewCard) {
        _Model->Rotation = 0;
    } else if (IsZooming() && Utils::IsMobile()) {
        RaiseOverSiblings();
        // Lets Update run GlideModel, which moves the model towards the world position stored in
        // DesiredPosition above.
        IsActivated = true;
    }
    if (Fight()) Fight()->TargetingArrow->HideArrow();
}

void UIDraggableCard::PickUp(Vec2 position, bool zooms) {
    Fight()->SetCurrentActiveCard(this, _CardMode == PlayableCard);
    _Audio->PlayOneShot(AudioSettings::Instance()->CardPick);
    _Model->Rotation = 0;
    if (_CardMode == TrinketCard) {
        Node().SetPosition(Screen::ToWorld(position));
    } else {
        // Moves the hover lift from the model to the view, so the card does not jump. With the
        // view at height 0 and the model lifted by 60, the view ends at 60 and the model at 0. The
        // model must be reset after this line, not before.
        Node().AnchoredPosition += _Model->AnchoredPosition; // a lifted card starts from where it is seen
    }
    _Model->AnchoredPosition = {};
    if (zooms) _Model->SetScale(GetZoomedInSize());
}

void UIDraggableCard::OnDrag(Vec2 position) {
    // Cleared before any early return, so a drag that is refused does not leave GlideView
    // believing that the pointer still moves the view.
    _IsBeingDragged = false;
    if (!_IsPointerDown || !_CurrentCard || IsHandLocked()) return;

    _IsWithinTargetingWindow = IsWithinTargetingWindow(position);
    if (_IsWithinTargetingWindow) {
        DragInsideWindow(position);
    } else {
        DragOutsideWindow();
    }
    // Runs after the window branches on purpose: DragOutsideWindow may have set the active card to
    // null, and a card still held has to be active again.
    if (IsPlayable()) Fight()->SetCurrentActiveCard(this, _CardMode == PlayableCard);
}

// A card follows the pointer, unless the player has to aim it: then it stays behind, and the arrow does the moving.
void UIDraggableCard::DragInsideWindow(Vec2 position) {
    const bool isPhone = Utils::IsMobile();
    // The view itself follows the pointer in three cases: a taunter fixes the target, the
    // discarder is asking for cards, or the card needs no aiming. In the last two the arrow has
    // nothing to show and is hidden below.
    _IsBeingDragged = Taunter() || Fight()->CardDiscarder->IsActive() || !_CurrentCard->RequiresTargeting();
    if (_IsBeingDragged) {
        Node().SetPosition(Screen::ToWorld(position) + Vec2{0, isPhone ? LiftOverFinger : 0});
        if (!Taunter()) Fight()->TargetingArrow->HideArrow();
    } else {
        DesiredPosition = GetCardDetailsPosition();
        if (_CardMode == PlayableCard) {
            // The drops add up. On a phone, a card that shows an opportunity attack waits 150 +
            // 100 = 250 below its details position; elsewhere it is 50 + 100 = 150.
            DesiredPosition.Y -= isPhone ? AimingDropOnPhone : AimingDrop;
            if (_CurrentCard->ShowOpportunityAttack()) DesiredPosition.Y -= DropForOpportunityAttack;
        }
    }
    HideKeywords();
}

void UIDraggableCard::DragOutsideWindow() {
    DesiredPosition = GetCardDetailsPosition();
    if (!IsPlayable()) return;

    if (_CardMode == PlayableCard && Utils::IsMobile()) DesiredPosition.Y += ReadingLiftOnPhone;
    Fight()->TargetingArrow->HideArrow();
    // ForgetTargets both clears the targets and reports whether there were any. The refresh thus
    // runs when an aimed card leaves the window, and not again on later drag steps until it has
    // been aimed anew.
    if (_CurrentCard->RequiresTargeting() && ForgetTargets(*_CurrentCard)) {
        Refresh(true);
        Fight()->SetCurrentActiveCard(nullptr, _CardMode == PlayableCard);
    }
}

// Called by Update on each frame that the press lasts, even when the pointer is still, so the
// arrow and the keyword panel keep up with a card that is gliding.
void UIDraggableCard::UpdatePressed() {
    if (IsPlayable() && _Fading) return AbandonPress(); // the turn has ended, or an effect took the card
    if (Input::WasPressed(PointerButton::Right)) return AbandonPress();

    const bool isAtRest = (DesiredPosition - Node().AnchoredPosition).SquaredLength() <= ReadableWithinSquared;
    // On a phone the keywords wait until the card is within about 2.2 units of its place (5 is the
    // squared distance). Elsewhere they show as soon as the card is held outside the window.
    const bool isBeingRead = _CardMode == PlayableCard && !_IsWithinTargetingWindow && (isAtRest || !Utils::IsMobile());
    if (isBeingRead || IsOnDisplay()) RefreshKeywordPanel(false);

    if (_IsWithinTargetingWindow && _CurrentCard->RequiresTargeting() && !Fight()->CardDiscarder->IsActive()) {
        const auto taunter = Taunter();
        // With a taunter the arrow points 100 above it in screen space, wherever the pointer is.
        // Otherwise the tip is the pointer itself.
        const Vec2 tip = taunter ? Screen::FromWorld(taunter->Node().Position()) + AboveTaunter
                                 : NativeTouchReader::Instance()->NativeTouchPosition;
        Fight()->TargetingArrow->PlaceArrow(Node().Position(), tip);
    }
}

// ---- Letting go

void UIDraggableCard::OnEndDrag(Vec2 position) {
    // The exchange makes a release count once. After AbandonPress the flag is already false, so
    // the release that still follows neither plays nor picks the card.
    if (!std::exchange(_IsPointerDown, false) || !_CurrentCard) return;
    if (!IsPlayable() && !Utils::IsMobile()) return;
    if (_Fading || IsHandLocked()) return AbandonPress();

    if (IsPlayable()) Drop(position);
    CancelDrag();
}

// Sorts a release by window and by what the discarder is doing. Outside the window nothing is
// played; inside it the card is played, added to a choice or added to a discard. If the discarder
// is active but wants no more cards, nothing happens here and the card goes back.
void UIDraggableCard::Drop(Vec2 position) {
    CombatManager& combat = *Fight();
    UICardDiscarder& picks = *combat.CardDiscarder;
    _Audio->PlayOneShot(AudioSettings::Instance()->CardUse);

    const bool isInWindow = IsWithinTargetingWindow(position);
    // A trinket's card is only borrowed for the press, so the view is emptied when the card is let
    // go over its holder or while cards are being picked.
    if (_CardMode == TrinketCard && (!isInWindow || picks.IsActive())) {
        SetCurrentCard(nullptr);
    } else if (!isInWindow) {
        if (IsBeingChosen) picks.OnCardChosen(*this);
        Refresh(true);
    } else if (!picks.IsActive()) {
        TryToPlay();
    } else if (IsBeingChosen) {
        picks.AddCardToChoice(this);
    } else if (!picks.IsChoosingCards() && picks.CardsLeftToDiscard() > 0) {
        // From here on hovering leaves the view alone, and the next press on it takes the card
        // back instead of picking it again.
        IsChosenForDiscard = true;
        // The discard that the pick completes is the fight's, and must not outlive it.
        combat.StartRoutine(picks.AddCardToDiscard(this));
    }
    combat.SetCurrentActiveCard(nullptr, true);
}

void UIDraggableCard::TryToPlay() {
    CombatManager& combat = *Fight();
    const CardPtr card = _CurrentCard;
    if (!card->Castable() || !combat.HasTarget) {
        // Only a lack of mana is explained: a cost of 2 with 1 mana shows the notice, while a
        // missing target or another obstacle returns silently.
        if (combat.Player->CurrentMana() < card->Cost()) ShowNotice(*combat.OutOfManaPanel);
        return;
    }

    const bool burnsUp = card->IsRemoved() || card->IsTemporary();
    // A card that transforms and stays always waits. One with the plain transform waits only if it
    // does not burn up, since a burning card leaves no view to change. While this is set,
    // TakesPresses refuses the view.
    WaitingForTransform =
        card->HasLine(EffectMode::TransformThisAndStay) || (!burnsUp && card->HasLine(EffectMode::TransformThis));
    if (burnsUp) {
        PlayRemovedAnimation(true, true);
    } else {
        FadeoutCard(false);
    }
    // Comes last, so the view is already leaving, and marked as waiting if need be, when the
    // effects of the card start to run.
    combat.UsePlayerCard(card, _CardMode);
}

// Ends a press that neither plays nor picks.
void UIDraggableCard::AbandonPress() {
    // Cleared first, so that Update stops calling UpdatePressed and a later OnEndDrag finds no
    // press to finish.
    _IsPointerDown = false;
    if (IsBeingChosen) Fight()->CardDiscarder->AddCardToChoice(this);
    if (IsPlayable()) Fight()->SetCurrentActiveCard(nullptr, true);
    CancelDrag();
}

void UIDraggableCard::CancelDrag() {
    HideKeywords();
    if (Fight()) Fight()->TargetingArrow->HideArrow();
    _IsBeingDragged = _IsWithinTargetingWindow = false;
    _Model->SetScale(1);
    // Cards outside the hand and trinket modes stop where they are. A playable card keeps its
    // target and glides on to it.
    if (!IsPlayable()) DesiredPosition = Node().AnchoredPosition;
    if (IsZooming() && Utils::IsMobile()) {
        ReturnAmongSiblings();
        ResetModel();
        IsActivated = false;
    }
    MarkAsSeen();
}

// ---- Hovering

void UIDraggableCard::OnPointerEnter(Vec2, bool force) {
    // Force skips only the fading and the no-zoom delay. A card picked for discard or darkened
    // ignores the pointer even then.
    if ((!force && (_Fading || _NoZoomTimer > 0)) || IsChosenForDiscard || _IsDarkened) return;
    _IsHovered = true;

    if (IsPlayable() && Fight()) Fight()->SetCurrentActiveCard(this, true);
    if (IsPlayable() || IsOnDisplay()) _Model->SetScale(HoverScale);
    if (IsAnyOf(_CardMode, PlayableCard, MapMonsterPreviewCard)) {
        _Model->Rotation = 0;
        RaiseOverSiblings();
    }

    if (_CardMode == PlayableCard) {
        _Model->AnchoredPosition = {0, HandHoverLift};
    } else if (_CardMode == TrinketCard) {
        _Model->AnchoredPosition = {HoverOffset / 2, 0};
        // Sets the position as well as the target, so the trinket's card appears beside the hero
        // at once instead of gliding there.
        DesiredPosition = Node().AnchoredPosition = GetCardDetailsPosition();
    } else if (_CardMode == MapMonsterPreviewCard) {
        KeepInsideScreen(*_Model, PreviewScreenMargin, Node().Scale * HoverScale);
        // Replaces whatever height KeepInsideScreen left with 100 * 1.1 = 110, so only its
        // sideways correction remains. The order of the two lines matters.
        _Model->AnchoredPosition.Y = PreviewHoverOffset;
        MapFightPreviewManager::Instance()->CurrentCard = this;
    } else if (IsZooming()) {
        IsActivated = true;
        // The target is the view's own place, so the card grows on the spot. It is in world space,
        // as for all zooming modes.
        DesiredPosition = Node().Position();
        MarkAsSeen();
    }
    RefreshKeywordPanel(false);
}

void UIDraggableCard::OnPointerExit(Vec2) {
    _IsHovered = false;
    if (IsChosenForDiscard) return;
    HideKeywords();
    ReturnAmongSiblings();

    if (_CardMode == PlayableCard) {
        if (Fight()) Fight()->SetCurrentActiveCard(nullptr, true);
    } else if (_CardMode == TrinketCard) {
        // Aiming takes the pointer off the view, so a pressed trinket card must survive the exit.
        // Drop or AbandonPress ends that press later.
        if (_IsPointerDown) return;
        Fight()->SetCurrentActiveCard(nullptr, true);
        SetCurrentCard(nullptr);
        SetAlpha(0);
    } else if (IsZooming()) {
        IsActivated = false;
    } else if (IsOnDisplay()) {
        ResetModel();
    }
    if (_CardMode != MapMonsterPreviewCard) return;
    // Another preview may have been entered before this exit arrives, so the shared reference is
    // cleared only while it still names this view.
    if (auto& hovered = MapFightPreviewManager::Instance()->CurrentCard; hovered == this) hovered = nullptr;
}

} // namespace Vesk
