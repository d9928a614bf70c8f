/*
 * Runs the sale of card packs, from payment to the turning of the cards. Start gathers the cards
 * that can still be unlocked; OpenPack pays, draws from them, unlocks and saves the result, and
 * only then starts the opening clip. The clip calls back into FlipCard, ShowCard and
 * PlayConfettis, which just display what is already decided in _OpenedCards. While it plays,
 * neither a second pack nor closing the panel is accepted.
 */
#include "town/packs/UIPackOpeningPanel.h"

#include "app/audio/AudioManager.h"
#include "app/tutorials/TutorialManager.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "engine/animation/Clip.h"
#include "engine/ui/ParticleSystem.h"
#include "rules/cards/Card.h"
#include "town/Purse.h"
#include "town/hub/TownScreenCoordinator.h"
#include "town/packs/PackDraw.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

namespace {

constexpr float FanfareVolume = 1.15f;

int PackPrice() { return ProgressionSettings::Instance()->AetherCostPerPack; }

Color ConfettiColor(Rarity rarity) {
    switch (rarity) {
        case Rarity::Epic: return Color::Hex(0xffcf0f);
        case Rarity::Rare: return Color::Hex(0x9cdbf4);
        case Rarity::Common: return Color::Hex(0xcea384);
        default: return Colors::Gold;
    }
}

} // namespace

void UIPackOpeningPanel::Start() {
    for (const auto& [id, card] : ResourcesManager::Instance()->CardData) {
        // The list holds what is left to find and shrinks with each pack, while the count covers
        // the whole collection and stays fixed. Refresh takes one from the other to get the
        // progress.
        if (card->CanBeUnlocked()) _UnlockableCards.push_back(card);
        if (card->IsUnlockableCard()) ++_MaxCardsCount;
    }
}

bool UIPackOpeningPanel::AnimationPlaying() const { return _Animation->IsPlaying(); }
bool UIPackOpeningPanel::CanOpenPack() const {
    return HasCardsToUnlock() && CanAfford(PackPrice(), Currency::AetherMat);
}

void UIPackOpeningPanel::OpenPanel() {
    ShowCenterScreen(*this);
    const auto& town = TownScreenCoordinator::Instance();
    town->HideBuildings();
    town->StartRunButton().SetActive(false);
}

void UIPackOpeningPanel::ClosePanel() {
    // Closing is ignored while the clip plays, so the cards finish turning in view.
    if (AnimationPlaying()) return;
    HideOffscreen(*this);
    const auto& town = TownScreenCoordinator::Instance();
    town->ShowBuildings();
    town->StartRunButton().SetActive(true);
    if (HasFlag(SaveLoad::Data().DefeatedAreas, AreaType::MushroomForest)) {
        TutorialManager::Instance()->StartTutorial(TutorialType::GuildHall);
    }
}

void UIPackOpeningPanel::OnShown() {
    IsShown = true;
    Refresh();
    // Clears what the last pack left behind: the card views are hidden, and sampling time 0 after
    // the stop puts the animated parts back in their first pose.
    for (const Place& place : _Places) place.View->SetActive(false);
    _Animation->Stop();
    _Animation->Sample({}, 0);
}

void UIPackOpeningPanel::Refresh() {
    // With 40 cards in the collection and 25 still to find, 15 are unlocked and the bar fills to
    // 0.375.
    const int unlocked = _MaxCardsCount - int(_UnlockableCards.size());
    _CardsUnlockedText->SetText(Translate("UI Town/Unlocked_Cards", unlocked, _MaxCardsCount));
    _UnlockedBar->FillAmount = InverseLerp(0, _MaxCardsCount, unlocked);
    _CannotUnlockCardsObject->SetActive(!HasCardsToUnlock());
    _OpenPackButton->SetActive(HasCardsToUnlock());
    _OpenPackButton->Interactable = CanOpenPack();
    ShowPrice(*_CostText, PackPrice(), Currency::AetherMat);
}

void UIPackOpeningPanel::OpenPack() {
    // Payment is tried last, so nothing is charged when no card is left or a pack is still
    // opening.
    if (!HasCardsToUnlock() || AnimationPlaying() || !TryPay(PackPrice(), Currency::AetherMat)) return;
    _OpenedCards = DrawPack(_UnlockableCards);
    for (CardData* card : _OpenedCards) {
        card->UnlockCard();
        // Taken out at once, so that a later pack cannot draw the same card again. The profile is
        // saved before the clip starts, so the cards are kept even if the player never sees them
        // turn.
        std::erase(_UnlockableCards, card);
        SaveLoad::Save();
    }

    Refresh();
    // Only the places that will turn a card over show a back.
    for (std::size_t i = 0; i < _Places.size(); ++i) {
        _Places[i].View->SetActive(false);
        _Places[i].Back->SetActive(OpenedCardAt(i) != nullptr);
    }
    _Animation->Play();
    _Animation->Sample({}, 0);
}

// The places fill from the last: the first card unlocked lies in the last place, the third in the first.
CardData* UIPackOpeningPanel::OpenedCardAt(std::size_t place) const {
    // With three places, place 0 reads card 2 and place 2 reads card 0. A pack of one card fills
    // place 2 alone, and the other two get null.
    const std::size_t order = _Places.size() - 1 - place;
    return order < _OpenedCards.size() ? _OpenedCards[order] : nullptr;
}

void UIPackOpeningPanel::FlipCard(std::size_t index) {
    CardData* card = OpenedCardAt(index);
    if (!card) return;
    const Place& place = _Places[index];
    // Swaps the plain back for the real card, still face down, as the turn begins. ShowCard
    // reveals its front halfway through.
    place.Back->SetActive(false);
    place.View->SetActive(true);
    place.View->SetCurrentCard(MakeShared<Card>(card));
    place.View->ShowBack();
    PlayUISound(AudioClip("effects/card-flip"));
}

void UIPackOpeningPanel::ShowCard(std::size_t index) {
    if (OpenedCardAt(index)) _Places[index].View->ShowFront();
}

// Each burst takes the colour of the card it lands behind.
void UIPackOpeningPanel::PlayConfettis() {
    for (std::size_t i = 0; i < _Places.size(); ++i) {
        // A short pack leaves places empty, and those get no burst.
        const CardData* card = OpenedCardAt(i);
        if (!card) continue;
        _Places[i].Confetti->Color = ConfettiColor(card->Rarity);
        _Places[i].Confetti->Restart();
    }
    PlayUISound(AudioSettings::Instance()->PackOpeningSound_2, FanfareVolume);
}

} // namespace Vesk
