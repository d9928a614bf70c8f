/*
 * Plays a narrative event page by page and decides which choices the hero gets to see. StartNCE
 * clears what the last event left, seeds the stream and calls ShowMainData, which puts up the
 * current page and passes its choices to ShowChoices, cut to three first if the page asks for
 * that. Choices are tested against the run's deck, hero, items and supplies, and those offered
 * stay in _NCECurrentChoiceList, where the index equals the row on screen. Tests and cuts may draw
 * from _NCERandom, so their order is part of what a seed reproduces.
 */
#include "rewards/events/NCEManager.h"

#include <algorithm>

#include "app/SceneCoordinator.h"
#include "app/audio/AudioManager.h"
#include "app/tutorials/TutorialManager.h"
#include "core/ExtensionMethods.h"
#include "core/Utils.h"
#include "core/settings/GameplaySettings.h"
#include "engine/animation/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/RunInventory.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/mapscreen/MapIconsManager.h"
#include "ui/toolkit/effects/TextVertexAlphaAppearEffect.h"

namespace Vesk {
namespace {

constexpr size_t ChoicesDrawnFromMany = 3;
constexpr float AsGoodAsShown = 0.8f; // of a fade-in
constexpr float HurriedSpeed = 20;

// Empty slots are skipped, so an index into the result is not a slot number.
std::vector<ItemPtr> HeldIn(const auto& slots) {
    std::vector<ItemPtr> items;
    for (const auto& item : slots) {
        if (item) items.push_back(item);
    }
    return items;
}

// Each of these tests gives the reason that a choice is offered, or nothing if its condition fails.

std::string DeckShare(float share, int atLeast, const std::string& nameTerm, auto counts) {
    const auto& deck = RunInventory::Instance()->CurrentDeck;
    // The share is rounded down, then raised to the minimum: 0.3 of 25 cards asks for 7, and 0.3
    // of 3 cards asks for 0, or 1 if atLeast is 1. The text names this number, not the share.
    const int need = std::max(atLeast, FloorToInt(share * static_cast<float>(deck.size())));
    if (std::ranges::count_if(deck, counts) < need) return {};
    return Translate("UI/Card_NCE_Conditions", need, Translate(nameTerm));
}

// With a minimum of 0, a share that rounds down to 0 is met by any deck. A card counts only if it
// has all the bits of the tag.
std::string TestCardTag(CardTag tag) {
    return DeckShare(GameplaySettings::Instance()->SpecialCards_Tags_PercentageOfDeck, 0, "UI/Global_" + NameOf(tag),
                     [tag](const CardPtr& card) { return (card->Tags & tag) == tag; });
}

// Mana and skill cards have shares of their own, and the other types use a common one. At least
// one card is needed however small the deck is.
std::string TestCardType(CardType type) {
    const GameplaySettings& settings = *GameplaySettings::Instance();
    const float share = type == CardType::Mana    ? settings.SpecialCards_Mana_PercentageOfDeck
                        : type == CardType::Skill ? settings.SpecialCards_Skills_PercentageOfDeck
                                                  : settings.SpecialCards_Types_PercentageOfDeck;
    return DeckShare(share, 1, "UI/Card_Description_" + NameOf(type),
                     [type](const CardPtr& card) { return card->CardType() == type; });
}

std::string TestHero(PlayableCharacter hero) {
    if (RunInventory::Instance()->CurrentPlayer->Character() != hero) return {};
    return Translate("UI/Card_NCE_ConditionsPlayAsCharacter", GetDescription(hero));
}

// Only looks; isLost changes the wording and takes nothing away. Trinkets are searched before
// equipment.
std::string TestItem(int itemId, bool isLost) {
    const RunInventory& run = *RunInventory::Instance();
    const auto term = isLost ? "UI/Card_NCE_ConditionSpecialTrinket" : "UI/Card_NCE_ConditionsItem";
    for (const auto& items : {HeldIn(run.Trinkets), HeldIn(run.Equipments)}) {
        const auto item = std::ranges::find(items, itemId, &InventoryItem::ItemId);
        if (item != items.end()) return Translate(term, (*item)->GetItemName());
    }
    return {};
}

std::string RowText(const NCE_NodeChoice& choice, const std::string& conditionText) {
    const std::string text = EnumToTexts::ToRichText(choice.ChoiceIcon) + " " + choice.ChoiceMessage();
    return conditionText.empty() ? text : fmt::format("{} ({})", text, conditionText);
}

} // namespace

void NCEManager::StartNCE(const IAbstractEvent* nce, int seed) {
    const auto* graph = dynamic_cast<const NCE_Canvas*>(nce);
    // The cast to a reference throws std::bad_cast for an event that is neither kind.
    if (!graph) graph = &dynamic_cast<const NonCombatEventCanvas&>(*nce).NCE_Canvas;

    _CurrentChoiceHandler = nullptr;
    _CurrentTargetItem = nullptr;
    // An id left from the last event could hide a choice in this one.
    _DisabledChoiceID.clear();
    _CurrentNCEData = graph->NCE_NodeStart.NCE_NodeDialogue;
    _NCERandom = SeededRandom(seed);

    // ShowMainData only ever switches the image on, so it has to be switched off here. Within an
    // event, a page without an image keeps the one shown before it.
    ImageEvent->SetActive(false);
    // A press during the last fade-in may have left the clip at HurriedSpeed.
    _NCEStuffAppearAnimation->Get(FadeInClip).Speed = 1;
    _NCEStuffAppearAnimation->Restart(FadeInClip);
    PlayUISound(AudioClip("effects/event"));
    ShowMainData();
}

void NCEManager::ShowMainData() {
    if (!_CurrentNCEData) throw std::logic_error("The event has no page to show");
    if (_CurrentNCEData->EventImage != Sprite()) {
        ImageEvent->Sprite = _CurrentNCEData->EventImage;
        ImageEvent->SetActive(true);
    }
    TextEvent->SetText(_CurrentNCEData->EventMessage());
    _TextEffect->RestartAndHideText();

    _NCECurrentChoiceList.clear();
    // The list points into the graph, so the event has to outlive its time on screen.
    for (const NCE_NodeChoice& choice : _CurrentNCEData->NCE_NodeChoices) _NCECurrentChoiceList.push_back(&choice);
    // One choice with this mark is enough to cut the whole page.
    if (std::ranges::count(_NCECurrentChoiceList, NCESpecialChoiceType::ShowOnly3ChoicesFromMany,
                           &NCE_NodeChoice::ConditionSpecial))
        KeepThreeChoices();
    ShowChoices();
}

// Shuffles by giving each choice a random key and sorting by it, then keeps the first three, so
// the order on screen is random too. Equal keys stay in page order, which keeps the result fixed
// for a seed. The cut comes before the conditions are tested, so fewer than three may be shown.
void NCEManager::KeepThreeChoices() {
    using Keyed = std::pair<int, const NCE_NodeChoice*>;
    std::vector<Keyed> keyed;
    for (const NCE_NodeChoice* choice : _NCECurrentChoiceList) keyed.emplace_back(_NCERandom.Next(), choice);
    std::ranges::stable_sort(keyed, {}, &Keyed::first);

    _NCECurrentChoiceList.resize(std::min(keyed.size(), ChoicesDrawnFromMany));
    for (size_t i = 0; i < _NCECurrentChoiceList.size(); ++i) _NCECurrentChoiceList[i] = keyed[i].second;
}

// Only a choice that still has a row to go to is tested, since a test may draw.
void NCEManager::ShowChoices() {
    for (const auto* rows : {&ChoiceList, &SpecialChoiceList}) {
        for (const NCEChoiceListItem& row : *rows) row.ChoiceContainer->SetActive(false);
    }

    bool showsACondition = false;
    // The loop walks the old list while the member is refilled with the choices that are shown. If
    // the second of three fails its condition, the third moves up to row 1, and ChoiceSelected(1)
    // means that one.
    for (const NCE_NodeChoice* choice : std::exchange(_NCECurrentChoiceList, {})) {
        const size_t place = _NCECurrentChoiceList.size();
        if (place == ChoiceList.size()) break;
        const ChoiceConditions conditions = GetChoiceConditions(*choice);
        if (conditions.IsConditional && !conditions.IsAvailable) continue;

        // Both lists hold the same rows, so one place serves either of them.
        const NCEChoiceListItem& row = (conditions.IsConditional ? SpecialChoiceList : ChoiceList)[place];
        row.ChoiceContainer->SetActive(true);
        row.ChoiceText->SetText(RowText(*choice, conditions.Text));
        _NCECurrentChoiceList.push_back(choice);
        // In DEBUGMODE a choice can be offered although its condition failed. It then has no text
        // and does not set off the tutorial.
        showsACondition |= conditions.IsConditional && !conditions.Text.empty();
    }
    if (showsACondition) TutorialManager::Instance()->StartTutorial(TutorialType::NonCombatPurpleOption);
}

ChoiceConditions NCEManager::GetChoiceConditions(const NCE_NodeChoice& choice) {
    ChoiceConditions conditions{.IsAvailable = SceneCoordinator::Instance()->DEBUGMODE};
    // One condition that holds is enough, and the last that holds supplies the text. A failed one
    // only marks the choice as conditional and does not undo an earlier success.
    const auto offerFor = [&conditions](std::string reason) {
        conditions.IsConditional = true;
        if (!reason.empty()) conditions = {true, true, std::move(reason)};
    };
    if (choice.ConditionCardTagIsUsed) offerFor(TestCardTag(choice.ConditionCardTag));
    if (choice.ConditionCardType != CardType::NONE) offerFor(TestCardType(choice.ConditionCardType));
    if (choice.ConditionCharacter != PlayableCharacter::NONE) offerFor(TestHero(choice.ConditionCharacter));
    if (choice.ConditionItemId > 0) offerFor(TestItem(choice.ConditionItemId, choice.LoseConditionItem));
    // Comes last because it may overwrite what the tests above found.
    TestSpecialCondition(choice, conditions);
    return conditions;
}

// A price that the hero may be unable to pay decides alone whether the choice is offered.
void NCEManager::TestSpecialCondition(const NCE_NodeChoice& choice, ChoiceConditions& conditions) {
    using enum NCESpecialChoiceType;
    RunInventory& run = *RunInventory::Instance();
    switch (choice.ConditionSpecial) {
        case HasATrinketToLose: {
            const auto held = HeldIn(run.Trinkets);
            conditions = {true, !held.empty()};
            // Leaves before the draw, which needs at least one trinket to pick from.
            if (held.empty()) break;
            // The trinket is remembered so that the price is the one named in the row. Each test
            // draws anew, so calling GetChoiceConditions again can change it and moves the stream
            // on.
            _CurrentTargetItem = held[_NCERandom.Next(static_cast<int>(held.size()))];
            conditions.Text = Translate("UI/Card_NCE_ConditionSpecialTrinket", _CurrentTargetItem->GetItemName());
            break;
        }
        case HasRestSupplies:
            conditions = {true, MapIconsManager::Instance()->RemainingRests > 0, Translate("UI/Card_NCE_RestSupplies")};
            break;
        case Lose50Gold:
            conditions = {true, run.Gold() >= NCE_NodeChoice::GoldPrice,
                          Translate("UI/Card_NCE_LoseGold", NCE_NodeChoice::GoldPrice)};
            break;
        case Lose5HP:
            // Only the text is set. Without another condition the choice stays in an ordinary row,
            // with the price in brackets.
            conditions.Text = Translate("UI/Card_NCE_ConditionSpecialLoseHP", NCE_NodeChoice::HealthPrice);
            break;
        case ShowChoiceIDOnce:
            if (choice.NCEChoiceLocalizationId == _DisabledChoiceID) conditions = {true, false};
            break;
        default: break;
    }
}

bool NCEManager::ClickAnywhereInterruptAnimations() {
    // The text is finished at once, but that alone does not use up the press. Only a panel still
    // short of 80% of its fade-in makes the result true.
    if (_TextEffect->GetCurrentNormalizedProgress() < AsGoodAsShown) _TextEffect->InterruptCompleteNow();

    ClipPlayer& animation = *_NCEStuffAppearAnimation;
    if (!animation.IsPlaying(FadeInClip) || animation.NormalizedTime() >= AsGoodAsShown) return false;
    animation.Get(FadeInClip).Speed = HurriedSpeed;
    return true;
}

} // namespace Vesk
