/*
 * Binds a pooled view to a card and draws that card's texts, frames, picture and buttons.
 * `SetCurrentCard` is the way in and out: a card brings the view back from its parking place,
 * redraws it and links the card to it, while null parks the view and drops its picture. `Activate`
 * then starts the view's motion from a clean state. The refresh methods, apart from `Refresh` and
 * `RefreshDescription`, read the current card unchecked, so they need one to be set.
 */
#include "ui/combat/cards/UIDraggableCard.h"

#include "combat/CombatManager.h"
#include "core/ResourcesManager.h"
#include "core/Utils.h"
#include "core/settings/AudioSettings.h"
#include "core/settings/IdolSettings.h"
#include "core/settings/UISettings.h"
#include "core/settings/WeatherSettings.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "town/decks/UIDeckEditor.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/CardRulesText.h"
#include "ui/toolkit/controls/NativeTouchButton.h"

namespace Vesk {
namespace {

using enum DraggableCardMode;

// This also serves as the mark of a parked view: `DeActivate` and `Unpark` compare against it
// exactly, so no layout may use it as a real place.
constexpr Vec2 ParkingPlace{0, -100000};
constexpr float NoZoomDuration = 0.5f; // a card that flies past the pointer must not jump up
constexpr float DrawVolume = 0.8f;
constexpr float TemporaryAlpha = 0.75f;
constexpr int WeatherVaneCard = 5000; // its picture follows the weather

// The later forms of some cards keep the picture of the first.
int ArtIdOf(int cardID) {
    struct Family {
        int First, Last, ArtID;
    };
    // The ranges include both ends: 1720 and 1721 show the picture of 1719. An id outside all of
    // them, such as 1719 itself, is its own art id.
    constexpr Family Families[] = {
        {1720, 1721, 1719}, {2441, 2443, 2440}, {2445, 2446, 2444}, {2539, 2539, 2538}, {6432, 6434, 6407}};
    for (const auto& family : Families) {
        if (cardID >= family.First && cardID <= family.Last) return family.ArtID;
    }
    return cardID;
}

Color UpgradedCostColor(const Card& card) {
    // An upgrade that takes the cost from 2 to 1 gives -1 and green; from 1 to 2 gives 1 and red.
    // Cards without the upgrade stay white.
    const int change = card.IsUpgraded() ? card.Data()->CostUpgraded - card.Data()->Cost : 0;
    if (change == 0) return Color::White();
    return change > 0 ? Color{1, 0, 0} : Color{0, 1, 0};
}

} // namespace

CombatManager* UIDraggableCard::Fight() { return Arena::Controller(); }

bool UIDraggableCard::IsPlayable() const { return IsAnyOf(_CardMode, PlayableCard, TrinketCard); }

bool UIDraggableCard::IsZooming() const { return IsAnyOf(_CardMode, DeckEditorCard, RewardCard, DecklistCard); }

bool UIDraggableCard::IsOnDisplay() const { return IsAnyOf(_CardMode, MapMonsterPreviewCard, WeatherCard); }

// ---- Life in a pool

void UIDraggableCard::SetCurrentCard(CardPtr card) {
    // The card may have been given to another view since, and that newer link must survive the
    // release of this one.
    if (_CurrentCard && _CurrentCard->UICard == this) _CurrentCard->UICard = nullptr;
    _CurrentCard = std::move(card);
    if (_CurrentCard) {
        // This has to follow the assignment, because `Unpark` decides from the current card
        // whether the view is drawn.
        Unpark();
        Refresh(true);
        _CurrentCard->UICard = this;
    } else {
        DeActivate();
        // A hold left over from the last card would keep a fan from laying out the reused view.
        IsBeingDiscarded = IsChosenForDiscard = _IsBeingDragged = false;
    }
}

void UIDraggableCard::Activate(bool flipCard, bool playAudio) {
    // Repeated calls change nothing, so they cannot restart the fade-in or the draw clip of a card
    // already in play.
    if (IsActivated) return;
    IsActivated = true;
    _IsBeingDragged = _Fading = IsBeingChosen = false;
    _FadeInTimer = FadeInDuration;
    _NoZoomTimer = NoZoomDuration;
    _CurrentSpeed = {};
    _Model->Rotation = Node().Rotation = 0;
    Unpark();
    // This comes before the draw clip is started; afterwards it would stop that clip as well.
    StopAnimation();

    if (flipCard) {
        _Animation->Play("DrawCard");
        ShowBack();
    } else {
        ShowFront();
    }
    if (playAudio) _Audio->PlayOneShot(AudioSettings::Instance()->CardDraw, DrawVolume);
}

void UIDraggableCard::DeActivate() {
    IsActivated = _Fading = IsBeingChosen = WaitingForTransform = false;
    // Parking twice happens, for instance when a released view is then disabled. Without this
    // check the second call would store the parking place as the position to return to.
    if (Node().AnchoredPosition != ParkingPlace) {
        _PositionBeforeParking = std::exchange(Node().AnchoredPosition, ParkingPlace);
    }
    Node().Drawn = false;
    SetDarkened(false);
    ResetModel();
    UnloadSprite();
}

// A view that nobody has placed anew comes back where it was.
void UIDraggableCard::Unpark() {
    if (Node().AnchoredPosition == ParkingPlace) Node().AnchoredPosition = _PositionBeforeParking;
    Node().Drawn = _CurrentCard != nullptr;
}

void UIDraggableCard::ResetModel() {
    _Model->SetScale(1);
    _Model->AnchoredPosition = {};
}

void UIDraggableCard::StopAnimation() {
    _Animation->Stop();
    // Sampling time 0 puts the opening pose back, so a clip that is cut off midway does not leave
    // its pose on the next card.
    _Animation->Get().Sample(0);
}

void UIDraggableCard::OnEnable() {
    TouchElement::OnEnable();
    DesiredPosition = {};
}

void UIDraggableCard::OnDisable() {
    TouchElement::OnDisable();
    _IsPointerDown = false;
    // Playable views give up their activation and their place here. The others just drop the
    // picture and keep their card, so they need `LoadSprite` before they show it again, as
    // `OnShown` does.
    if (IsPlayable()) return DeActivate();
    ResetModel();
    UnloadSprite();
}

void UIDraggableCard::OnShown() {
    _IsHidden = false;
    LoadSprite();
}

void UIDraggableCard::OnHidden() {
    _IsHidden = true;
    StopAnimation();
}

// ---- Drawing the card

void UIDraggableCard::ShowBack() {
    _CardFront->SetActive(false);
    _CardBackImage->SetActive(true);
}

void UIDraggableCard::ShowFront() {
    _CardFront->SetActive(true);
    _CardBackImage->SetActive(false);
}

void UIDraggableCard::Refresh(bool stopAnimation) {
    // This runs before the check for a card, since without one it clears the old picture.
    LoadSprite();
    AddToReader();
    // `RefreshButtons` turns the mark on again where it belongs, so it must be called after this
    // method, not before.
    if (_NewCardBox) _NewCardBox->SetActive(false);
    if (stopAnimation && !IsPlayable()) StopAnimation();
    if (!_CurrentCard) return;

    _CardTypeText->SetTerm(fmt::format("UI/Card_Description_{}", NameOf(_CurrentCard->CardType())));
    RefreshCost(false);
    RefreshRarityAndType();
    RefreshGlow();
    RefreshDescription(false);
}

void UIDraggableCard::RefreshCost(bool forceBaseValue) {
    const int baseCost = _CurrentCard->BaseCost();
    const int cost = _CurrentCard->Cost();
    // The number is shown without its sign. With a base cost of 2, a cost of 3 takes the negative
    // colour and a cost of 1 the positive one; the forced base value stays plain.
    std::string text = std::to_string(std::abs(forceBaseValue ? baseCost : cost));
    if (!forceBaseValue && cost != baseCost) {
        const UISettings& look = *UISettings::Instance();
        text = UISettings::ApplyAnyColor(
            text, cost > baseCost ? look.UITextNegativeColorForWhiteText : look.UITextPositiveColorForWhiteText);
    }
    _CostText->SetText(text);
    // A card reduced from 2 to 0 keeps its icon and shows 0; the icon goes when neither cost is
    // above zero.
    _CostIcon->SetActive(baseCost > 0 || cost > 0);
    _CardName->SetText(_CurrentCard->CardNameColorized());
}

void UIDraggableCard::RefreshRarityAndType() {
    const UISettings& look = *UISettings::Instance();
    const CardType type = _CurrentCard->CardType();
    const Sprite idolFrame = type == CardType::Shrine ? look.GetShrineCardFrame(_CurrentCard->ID()) : Sprite();
    _TypeFrameImage->Sprite = idolFrame ? idolFrame : look.CardFramePerType[type];
    _CostIcon->Sprite = _DarkenerCost->Sprite = look.CardCostPerType[type];
    _RarityImage->Sprite = look.CardRarities[_CurrentCard->Rarity()];

    const bool isGhostly = IsPlayable() && _CurrentCard->IsTemporary();
    _TemporaryHighlightImage->SetActive(isGhostly);
    // The full alpha is written too, because the view may have shown a temporary card before.
    _Surface->Alpha = isGhostly ? TemporaryAlpha : 1;
}

void UIDraggableCard::RefreshDescription(bool highlightUpgrade) {
    if (!_CurrentCard) return;
    const Card& card = *_CurrentCard;
    // White is set again without the highlight, so the next plain refresh removes the colour of an
    // upgrade preview.
    _CostText->Color = highlightUpgrade ? UpgradedCostColor(card) : Color::White();
    _DescriptionText->SetText(WithEmphasis(
        highlightUpgrade ? card.Data()->GetDescription(nullptr, card.IsUpgraded(), true) : RulesTextOf(_CurrentCard)));
}

// ---- The picture

Sprite UIDraggableCard::LoadArt() const {
    const CardData& data = *_CurrentCard->Data();
    const CombatManager* combat = Fight();
    // The first match wins from here down, so a card that borrows a family's picture never reaches
    // the alternate art at the end.
    if (data.CardID == WeatherVaneCard) {
        if (!combat || !combat->HasWeather()) return ResourcesManager::LoadCardSprite(data.CardID);
        return Sprite(fmt::format("card/weathers/{}", Index(combat->CurrentWeatherSettings->WeatherType)));
    }
    if (data.CardType == CardType::Weather) return WeatherSettings::GetWeatherCardSprite(data.CardID);
    if (const int artID = ArtIdOf(data.CardID); artID != data.CardID) return ResourcesManager::LoadCardSprite(artID);
    if (data.CardOrigin == CardOrigin::Shrine) return IdolSettings::GetShrineCardSprite(data.CardID);

    const bool altArt = data.ChangeArtOnEffect != AppliedEffectType::NONE && combat && combat->Player &&
                        combat->Player->HasEffect(data.ChangeArtOnEffect);
    return ResourcesManager::LoadCardSprite(data.CardID, altArt);
}

// The new picture is taken before the old one is let go, so that one which stays is not read from the disk again.
void UIDraggableCard::LoadSprite() {
    const Sprite art = _CurrentCard ? LoadArt() : Sprite();
    UnloadSprite();
    _CardImage->Sprite = art;
}

// The image is emptied before its sprite is handed back, so a second call does not release the
// same sprite again.
void UIDraggableCard::UnloadSprite() { ResourcesManager::UnloadCardSprite(std::exchange(_CardImage->Sprite, {})); }

void UIDraggableCard::RefreshAlternateArt(AppliedEffectType type) {
    if (_CurrentCard && _CurrentCard->Data()->ChangeArtOnEffect == type) LoadSprite();
}

// ---- The buttons of the browser and the deck editor

void UIDraggableCard::RefreshButtons(EditorMode mode, bool canBeAdded) {
    using enum EditorMode;
    const CardData& data = *_CurrentCard->Data();
    if (_NewCardBox) {
        // New cards are marked in the editors and plain displays, and not while a run exists.
        const bool marksNewCards = IsAnyOf(mode, DeckEditor, PoolEditor, Display) && !GameplayCoordinator::Exists();
        _NewCardBox->SetActive(marksNewCards && data.NewCard);
    }
    if (!_AddBox) return;

    // In the pool editor exactly one of the two buttons shows for a card that decks may include:
    // add while `canBeAdded` holds, remove otherwise. The upgrade screen borrows the add button
    // under another label.
    const bool editsPool = mode == PoolEditor && data.IncludeInDeckbuilding;
    _AddBox->SetActive(mode == UpgradeCard || (editsPool && canBeAdded));
    _AddBox->Label->SetTerm(mode == UpgradeCard ? "Editor/Editor_Upgrade" : "Editor/Editor_Add");
    _RemoveBox->SetActive(mode == RemoveCard || (editsPool && !canBeAdded));
    _PlusAndMinusBox->SetActive(mode == DeckEditor && data.IncludeInDeckbuilding);
}

void UIDraggableCard::OnAddTapped() {
    // In the deck editor both buttons make the same call, which gets just the card's position. In
    // other modes the tap goes to the run's card display, so a run must exist.
    if (_CardMode == DeckEditorCard) return UIDeckEditor::Instance()->AddRemoveCard(DeckEditorPosition);
    GameplayCoordinator::Instance()->CardDisplayer->OnUpgradeCardTapped(this);
}

void UIDraggableCard::OnRemoveTapped() {
    if (_CardMode == DeckEditorCard) return UIDeckEditor::Instance()->AddRemoveCard(DeckEditorPosition);
    GameplayCoordinator::Instance()->CardDisplayer->OnRemoveCardTapped(this);
}

void UIDraggableCard::OnAddCardTapped() { UIDeckEditor::Instance()->AddCard(DeckEditorPosition); }
void UIDraggableCard::OnRemoveCardTapped() { UIDeckEditor::Instance()->RemoveCard(DeckEditorPosition); }

} // namespace Vesk
