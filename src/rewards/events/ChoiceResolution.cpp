// What picking a choice of a narrative event does. It is one routine, which pauses whenever the card browser or a
// pop-up takes over, and goes on only when that screen calls NCEChoiceContinue.
#include <algorithm>

#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "rewards/MetaInventory.h"
#include "rewards/RunInventory.h"
#include "rewards/Supplies.h"
#include "rewards/events/NCEManager.h"
#include "rewards/events/NCE_Nodes.h"
#include "rewards/outcome/OutcomeManager.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {
namespace {

using enum NCESpecialChoiceType;

constexpr int RestMaxHealth = 10;
constexpr int RestHealing = 10;
constexpr int RestMana = 4;
constexpr int AmbushStacks = 3;

// Steps the event screen aside until the screen that has taken over hands back.
Pause HandOver(NCEManager& screen, const std::function<void()>& openOther) {
    HideOffscreen(screen);
    // If this calls NCEChoiceContinue before it returns, the routine is still in the middle of a
    // step; _IsResumeDue keeps that call until the pause is reached.
    openOther();
    return NextFrame();
}

UICardsDisplayer& Browser() { return *GameplayCoordinator::Instance()->CardDisplayer; }

bool PassesFilter(const Card& card, NCESpecialChoiceType filter) {
    switch (filter) {
        case UpgradeStrikesOnly: return card.CardType() == CardType::Strike;
        case UpgradeSpellsOnly: return card.CardType() == CardType::Spell;
        case UpgradeSkillsOnly: return card.CardType() == CardType::Skill;
        case UpgradeManaOnly: return card.CardType() == CardType::Mana;
        case UpgradeCommonOnly: return card.Rarity() == Rarity::Common;
        // Values that name no kind of card, such as a price, let every card pass.
        default: return true;
    }
}

// A filter that leaves nothing to pick gives way to the whole deck.
std::vector<CardPtr> CardsToPickFrom(NCESpecialChoiceType filter, bool isUpgrade) {
    const auto& deck = RunInventory::Instance()->CurrentDeck;
    // A copy, so that filtering does not take cards out of the run's deck.
    std::vector<CardPtr> cards = deck;
    std::erase_if(cards, [filter](const CardPtr& card) { return !PassesFilter(*card, filter); });
    const auto canBePicked = [isUpgrade](const CardPtr& card) {
        return !isUpgrade || (!card->IsUpgraded() && !card->Data()->NoUpgrade());
    };
    // For an upgrade, one card that can still be upgraded is enough to keep the filtered list,
    // with its upgraded cards included. If the deck's three Strikes are all upgraded, a Strike
    // filter brings up the whole deck instead.
    return std::ranges::any_of(cards, canBePicked) ? cards : deck;
}

void LayAmbush(NCEChoiceIcon icon) {
    if (!IsAnyOf(icon, NCEChoiceIcon::CombatAdvantage, NCEChoiceIcon::CombatDisadvantage)) return;
    // The victim is the side that the ambush falls on: the monsters for an advantage, the player
    // for a disadvantage.
    const Faction victim = icon == NCEChoiceIcon::CombatAdvantage ? Faction::Monster : Faction::Player;
    RunInventory::Instance()->AddAppliedEffect({AppliedEffectType::Ambush, victim, AmbushStacks, 1});
}

} // namespace

void NCEManager::ChoiceSelected(int choiceIndex) {
    // A click that cut animations short is used up by that and picks nothing. An index past the
    // end of the list is ignored as well.
    if (ClickAnywhereInterruptAnimations() || choiceIndex >= std::ssize(_NCECurrentChoiceList)) return;
    _CurrentChoiceHandler = std::make_shared<Routine>(ChoiceHandler(choiceIndex));
    NCEChoiceContinue();
}

void NCEManager::NCEChoiceContinue() {
    ShowCenterScreen(*this);
    NavManager::Instance()->AllowMapPreview(&Node());
    // Noted before the check below, so that a call made from within a step is not lost: the loop
    // of the outer call sees the flag and takes one more step.
    _IsResumeDue = true;
    if (_IsStepping) return;

    _IsStepping = true;
    // Runs on each way out, an exception included; a flag left set would block later resumes.
    const OnExit done([this] { _IsStepping = false; });
    // The last step may start the next event, which drops the routine; this copy outlasts that.
    const auto handler = _CurrentChoiceHandler;
    while (handler && std::exchange(_IsResumeDue, false)) {
        // A step that returns true has paused. Without a new resume request the loop then ends,
        // and the routine waits for the next call.
        if (handler->Step()) continue;
        _CurrentChoiceHandler = nullptr;
        return;
    }
}

Routine NCEManager::ChoiceHandler(int choiceIndex) {
    // Keeps the choice itself over the pauses, so that later steps do not depend on the list or
    // the index.
    const NCE_NodeChoice* choice = _NCECurrentChoiceList[choiceIndex];
    // The pick comes before the price, so nothing has been paid yet while the browser is open.
    if (choice->OpensBrowser()) co_await LetPlayerPickCard(choice);
    PayFor(*choice);
    // A price in health, or an item given up that held the hero's health up, can kill.
    if (GameplayCoordinator::Instance()->EndRunIfHeroIsDead()) {
        // With an empty list, ChoiceSelected turns down further clicks.
        _NCECurrentChoiceList.clear();
        co_return;
    }
    co_await GiveAwards(choice);
    ApplyAfterEffects(*choice);
    // The outcome is drawn only now, so a run that ended above takes nothing from the random
    // stream.
    Follow(*choice, RollOutcome(*choice));
}

Routine NCEManager::LetPlayerPickCard(const NCE_NodeChoice* choice) {
    co_await HandOver(*this, [choice] {
        const bool isUpgrade = choice->ChoiceIcon == NCEChoiceIcon::CardUpgrade;
        Browser().Open(isUpgrade ? EditorMode::UpgradeCard : EditorMode::RemoveCard,
                       ToOrigin(RunInventory::Instance()->CurrentPlayer->Character()),
                       CardsToPickFrom(choice->ConditionSpecial, isUpgrade), true, true, false);
    });
    // Runs once NCEChoiceContinue has resumed the routine, not when the browser opens.
    Browser().Deactivate();
}

void NCEManager::PayFor(const NCE_NodeChoice& choice) {
    RunInventory& run = *RunInventory::Instance();
    // A gain rather than a price, yet it is booked here, ahead of the pop-ups.
    if (choice.ChoiceIcon == NCEChoiceIcon::LuckyCharm) Supplies::Add(MarketItem::Reroller, 1);
    if (choice.ConditionSpecial == HasATrinketToLose) run.Unequip(_CurrentTargetItem);
    if (choice.LoseConditionItem) run.Unequip(choice.ConditionItemId);

    switch (choice.ConditionSpecial) {
        case HasRestSupplies: Supplies::Add(MarketItem::RestSupplies, -1); break;
        case CompleteCurrentAdventure: AdventureSettings::Instance()->StepCurrentAdventureProgress(); break;
        case Lose50Gold: Supplies::Credit(Currency::Gold, -NCE_NodeChoice::GoldPrice); break;
        case Lose5HP: {
            PlayerEntity& hero = *run.CurrentPlayer;
            // Takes no more than the hero has: at 3 health and a price of 5 the loss is 3.
            // ChoiceHandler checks for a dead hero right after the payment.
            const int loss = std::min(NCE_NodeChoice::HealthPrice, hero.CurrentHealth);
            hero.ModifyHealthDirectly(-loss, HitResult::SelfDamage, false, false);
            break;
        }
        default: break;
    }
}

Routine NCEManager::GiveAwards(const NCE_NodeChoice* choice) {
    const Ref<OutcomeManager> popup = OutcomeManager::Instance();
    // Each award that is present gets its own hand-over, so several are shown one after another in
    // this order. An item or card id that is not found is logged and skipped, and the rest still
    // follow.
    if (const ItemPtr item = MetaInventory::Instance()->FindItem(choice->InterruptAwardItem)) {
        co_await HandOver(*this, [&] { popup->StartAwardPopupItemFromNCE(item); });
    } else if (choice->InterruptAwardItem != 0) {
        Log::Warning("An NCE failed to find an item reward with ID {}", choice->InterruptAwardItem);
    }
    if (choice->InterruptAwardCard != 0) {
        if (CardData* card = ResourcesManager::Instance()->FindCard(choice->InterruptAwardCard)) {
            co_await HandOver(*this, [&] { popup->StartAwardPopupCardFromNCE(card); });
        } else {
            Log::Warning("An NCE failed to find an card reward with ID {}", choice->InterruptAwardCard);
        }
    }
    if (choice->CurrencyAmount != OutcomeCurrencyAmount::None)
        co_await HandOver(*this, [&] { popup->StartAwardCurrencyFromNCE(choice->CurrencyAmount); });
    if (choice->InterruptAwardEnergy > 0)
        co_await HandOver(*this, [&] { popup->StartAwardEnergyFromNCE(choice->InterruptAwardEnergy); });
    if (choice->EffectToApply.AppliedEffectType != AppliedEffectType::NONE)
        co_await HandOver(*this, [&] { popup->StartAwardEffectFromNCE(choice->EffectToApply); });
    if (choice->IdolReward != IdolRewardType::NONE)
        co_await HandOver(*this, [&] { popup->StartAwardIdolFromNCE(choice->IdolReward); });
}

void NCEManager::ApplyAfterEffects(const NCE_NodeChoice& choice) {
    RunInventory& run = *RunInventory::Instance();
    switch (choice.ConditionSpecial) {
        case RestMaxHP: Supplies::Invigorate(RestMaxHealth, RestHealing); break;
        case RestMaxMana: run.AddAttributeBonus(AttributeType::Mana, RestMana); break;
        // Holds a single id, so a later choice of this kind replaces it.
        case ShowChoiceIDOnce: _DisabledChoiceID = choice.NCEChoiceLocalizationId; break;
        default: break;
    }
}

// A lone outcome takes no draw from the stream.
const NCE_NodeOutcome& NCEManager::RollOutcome(const NCE_NodeChoice& choice) {
    const auto& outcomes = choice.NCE_NodeOutcomes;
    // For a choice without outcomes, at() throws std::out_of_range.
    if (outcomes.size() <= 1) return outcomes.at(0);

    // The first outcome whose running sum exceeds the roll wins. With chances of 30 and 70, a roll
    // of 29 gives the first and 30 the second, since 30 is not above 30.
    const auto roll = static_cast<float>(_NCERandom.Next(static_cast<int>(choice.GetCumulativeChances())));
    float runningSum = 0;
    for (const NCE_NodeOutcome& outcome : outcomes) {
        runningSum += outcome.Chance;
        if (runningSum > roll) return outcome;
    }
    // Catches a roll that the summed chances never exceed.
    return outcomes.back();
}

void NCEManager::Follow(const NCE_NodeChoice& choice, const NCE_NodeOutcome& outcome) {
    Browser().Deactivate();
    // Without a next event this screen stays and goes on with the outcome's dialogue.
    if (!outcome.NextEvent) {
        _CurrentNCEData = outcome.NCE_NodeDialogue;
        return ShowMainData();
    }
    // The ambush has to be listed before GoTo moves on to the fight.
    if (outcome.NextEvent->GetEventType() == ScreenType::Combat) LayAmbush(choice.ChoiceIcon);
    HideOffscreen(*this);
    // Comes last, because moving on may drop the routine that is running this.
    GameplayCoordinator::Instance()->GoTo(outcome.NextEvent);
}

} // namespace Vesk
