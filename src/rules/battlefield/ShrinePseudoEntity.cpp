/*
 * Runs the idols' turn in a fight. Initialize builds one deck for each seated idol; NewTurn deals
 * a card from each deck and reveals it, and EndTurn plays those cards in slot order. Decks, dealt
 * cards, views, resting places and icons are matched by slot index, so Initialize has to come
 * before NewTurn, and NewTurn before EndTurn. ResetVisuals empties the decks and hides the panels,
 * cards and icons.
 */
#include "rules/battlefield/ShrinePseudoEntity.h"

#include "combat/CombatManager.h"
#include "core/settings/IdolSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "rules/combatants/Arena.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

using Arena::Combat;

constexpr float PauseAroundCard = 0.5f;

const auto& CurrentIdols() { return Combat().CurrentIdolSettings; }
// Idols beyond the fourth get no deck, view or icon.
int SeatedIdols() { return std::min(ShrinePseudoEntity::IdolSlots, int(CurrentIdols().size())); }
const IdolSettings& Idol(int slot) { return *CurrentIdols().at(slot); }
std::string IdolName(int slot) { return IdolSettings::GetIdolName(Idol(slot).IdolType); }
std::string IdolDescription(int slot) { return IdolSettings::GetIdolCombatDescription(Idol(slot).IdolType); }

} // namespace

void ShrinePseudoEntity::Initialize() {
    _Deck.clear();
    for (int slot = 0; slot < IdolSlots; ++slot) _ShrineTopCornerObjects[slot]->SetActive(slot < SeatedIdols());
    for (int slot = 0; slot < SeatedIdols(); ++slot) {
        _Deck.push_back(CyclingDeck::ForIdol(Idol(slot).IdolCardSet, Arena::AreaLevel(), Combat().CombatRandomWeather));
        _ShrineTopCornerImages[slot]->Sprite = Idol(slot).IdolSprite;
    }
}

Routine ShrinePseudoEntity::InitialTurnIterator() {
    for (int slot = 0; slot < SeatedIdols(); ++slot) {
        Introduce(IdolName(slot), IdolDescription(slot), Idol(slot).IdolSprite);
        co_await NextFrame();
    }
}

void ShrinePseudoEntity::EndInitialTurn() { _FirstTurnPanel->SetActive(false); }

// The cards are dealt in the frame in which the panel opens, so the player cannot acknowledge before they are there.
Routine ShrinePseudoEntity::NewTurn() {
    for (int slot = 0; slot < IdolSlots; ++slot) _CardDefaultPos[slot]->SetActive(slot < SeatedIdols());
    ShowNormalTurnPanel();
    // Switching resting places on or off changes the row, so it is laid out now: Reveal reads
    // their positions in this same frame.
    RebuildLayout(*_CardDefaultPos.front()->Parent());

    _CurrentCards.clear();
    for (size_t slot = 0; slot < _Deck.size(); ++slot) {
        // A spent deck deals null, which is stored too, so that later cards keep their slot.
        _CurrentCards.push_back(_Deck[slot].Deal(Combat().CombatRandomWeather));
        Reveal(*_ShrineCards[slot], _CurrentCards.back(), *_CardDefaultPos[slot]);
    }
    co_await Wait(Beat);
}

Routine ShrinePseudoEntity::EndTurn() {
    _NormalTurnButton->SetActive(false);
    // The loop runs over its own copy because it suspends, and a ResetVisuals in the meantime
    // would clear _CurrentCards.
    const auto cards = _CurrentCards;
    for (size_t slot = 0; slot < cards.size(); ++slot) {
        // Four cards bring 4 * (0.5 + 0.5) + 0.5 = 4.5 of waiting, besides the time that playing
        // them takes.
        co_await Wait(PauseAroundCard);
        co_await PlayRevealed(_ShrineCards[slot], cards[slot]);
        co_await Wait(PauseAroundCard);
    }
    co_await Wait(PauseAroundCard);
    _NormalTurnPanel->SetActive(false);
}

void ShrinePseudoEntity::RefreshCornerDescription(int idolIndex) {
    DescribeIcon(*_ShrineTopCornerTooltip, *_ShrineTopCornerDescription, *_ShrineTopCornerObjects.at(idolIndex),
                 IdolName(idolIndex), IdolDescription(idolIndex));
}

void ShrinePseudoEntity::WeatherCornerToggler(int idolIndex) {
    // One tooltip serves all the icons: while it is open, a tap on any of them closes it, and a
    // further tap describes the tapped idol.
    const bool opens = !_ShrineTopCornerTooltip->IsActive();
    if (opens) RefreshCornerDescription(idolIndex);
    _ShrineTopCornerTooltip->SetActive(opens);
}

void ShrinePseudoEntity::ResetVisuals() {
    _Deck.clear();
    _CurrentCards.clear();
    HidePanels();
    _ShrineTopCornerTooltip->SetActive(false);
    for (const auto& view : _ShrineCards) view->DeActivate();
    for (const auto& icon : _ShrineTopCornerObjects) icon->SetActive(false);
}

} // namespace Vesk
