/*
 * Drives the panels and card views that the weather and the shrine share. Introduce fills and
 * opens the first-turn panel; on later turns ShowNormalTurnPanel opens the other one, Reveal puts
 * a dealt card into its view, and PlayRevealed has the fight use it. The deriving classes hold the
 * cards and set the pauses between these steps.
 */
#include "rules/battlefield/PseudoEntity.h"

#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

constexpr Vec2 CardRise{0, 75};
constexpr float TooltipY = -40;

void MarkAsSeen(int cardId) {
    auto& seen = SaveLoad::Data().SeenWeatherCards;
    if (!Contains(seen, cardId)) seen.push_back(cardId);
}

} // namespace

void PseudoEntity::Introduce(const std::string& title, const std::string& description, Sprite picture) {
    _FirstTurnTitle->SetText(title);
    _FirstTurnDescription->SetText(description);
    _FirstTurnImage->Sprite = picture;
    _FirstTurnPanel->SetActive(true);
}

void PseudoEntity::ShowNormalTurnPanel() {
    _NormalTurnPanel->SetActive(true);
    _NormalTurnButton->SetActive(true);
}

void PseudoEntity::HidePanels() {
    _FirstTurnPanel->SetActive(false);
    _NormalTurnPanel->SetActive(false);
    _NormalTurnButton->SetActive(false);
}

// A null card, as a spent deck deals it, leaves the view untouched. Otherwise the view starts
// transparent at the resting place, with its goal 75 higher.
void PseudoEntity::Reveal(UIDraggableCard& view, const CardPtr& card, const Engine::Node& restingPlace) {
    if (!card) return;
    MarkAsSeen(card->ID());
    view.IsDiscarded = false;
    view.Node().AnchoredPosition = restingPlace.AnchoredPosition;
    view.DesiredPosition = restingPlace.AnchoredPosition + CardRise;
    view.Activate(false, false);
    view.SetAlpha(0);
    view.SetCurrentCard(card);
}

// View and card are taken by value, so the coroutine still holds them after it suspends. The
// animation is not awaited: UseCard starts right after it.
Routine PseudoEntity::PlayRevealed(Ref<UIDraggableCard> view, CardPtr card) {
    if (!card) co_return;
    if (card->Has(CardModifiers::Removed)) {
        view->PlayRemovedAnimation(false, false);
    } else {
        view->FadeoutCard(false);
    }
    co_await Arena::Combat().UseCard(card, nullptr, false, UseCardMode::PlayNormally);
}

void PseudoEntity::DescribeIcon(Engine::Node& tooltip, Text& label, const Engine::Node& icon, const std::string& name,
                                const std::string& description) {
    label.SetText(name + " - " + description);
    tooltip.AnchoredPosition = {icon.AnchoredPosition.X, TooltipY};
}

} // namespace Vesk
