/*
 * Plays the map and the events by giving every option a worth in health and tapping the best. On
 * the map the worths are gathered backwards from its end, so that a node counts with the way
 * behind it; in an event they are gathered forwards through the pages that an answer may open.
 * Both add a whim to the result. The counts of answers given are shared by the two halves:
 * AnswerEvent raises them, and WalkOn clears them, since being back on the map means that the
 * event is over.
 */
#include "autoplay/player/Traveller.h"

#include "autoplay/player/Worth.h"
#include "core/events/CombatEvent.h"
#include "engine/scene/Screen.h"
#include "rewards/RunInventory.h"
#include "rewards/events/NCEManager.h"
#include "rewards/events/NCE_Nodes.h"
#include "rewards/events/OutcomeEvent.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/mapscreen/MapIconsManager.h"
#include "run/mapscreen/MapManager.h"
#include "run/mapscreen/MapNodeScript.h"
#include "ui/toolkit/controls/NativeTouchButton.h"
#include "ui/toolkit/scrolling/UIScroller.h"

namespace Vesk::Autoplay {
namespace {

// All worths here are in points of health.
constexpr float BiggestWhim = 3;
constexpr float Boredom = 10; // with a choice, each time that it has been taken
// This and Fatal lie far outside what ordinary worths add up to, so an adventure outweighs the
// other gains, and Fatal can also serve as the starting value when the best of several is sought.
constexpr float AdventureWorth = 1000;
constexpr float Fatal = -1000;
constexpr float CardChangeWorth = 7, CardOfferWorth = 5, ItemWorth = 12, BoonWorth = 8, TrifleWorth = 2;
constexpr float EnergyPerItem = 100;
constexpr float RestMaxHealthWorth = 10;
constexpr int PagesReadAhead = 4;

// Shares of the hero's health.
constexpr float Fit = 0.7f, Hurt = 0.4f, HurtForABoss = 0.65f;

const PlayerEntity& Hero() { return *RunInventory::Instance()->CurrentPlayer; }

// Only missing health counts: at 70 of 80, healing 25 is worth 10. A negative amount passes
// through whole, as a cost.
float HealingWorth(int amount) { return float(std::min(amount, Hero().MaxHealth() - Hero().CurrentHealth)); }

// A fight pays for itself as long as the hero is fit.
float FightWorth(MapType kind) {
    // At full health an elite fight is worth 40 * 0.3 - 4 = 8 and another 5; at half health they
    // are worth -12 and 0. The elite is the better of the two only above 90% health.
    const float margin = Hero().CurrentHealthRatio() - Fit;
    return kind == MapType::FightElite ? 40 * margin - 4 : 10 * margin + 2;
}

// ---- The map

float NodeWorth(const MapNode& node) {
    switch (node.Type) {
        case MapType::Adventure: return AdventureWorth;
        case MapType::Rest: return CardChangeWorth;
        case MapType::RandomEvent: return CardOfferWorth;
        default: return node.IsOrdinaryFight() ? FightWorth(node.Type) : 0;
    }
}

// Of the best way from each node to the end of the map, by the node's LinearId.
std::vector<float> PathWorths() {
    constexpr float Foresight = 0.7f;
    std::vector<float> worths(MapCreatorData::MapNodes.size());
    // Walking backwards relies on the nodes being stored with each one before its NextNodes, whose
    // worths must be ready when they are read. LinearId has to be a valid index into the same
    // list.
    for (auto node = MapCreatorData::MapNodes.rbegin(); node != MapCreatorData::MapNodes.rend(); ++node) {
        // Starting from Fatal and not from 0 keeps a way that is bad throughout negative. Only the
        // end of a way starts at 0.
        float best = node->NextNodes.empty() ? 0 : Fatal;
        for (const MapNode* next : node->NextNodes) best = std::max(best, worths[next->LinearId]);
        // An adventure's node is worth as much from afar.
        worths[node->LinearId] = NodeWorth(*node) + best * (best > AdventureWorth / 2 ? 1 : Foresight);
    }
    return worths;
}

bool WantsRestBefore(const MapNode& node) {
    if (MapIconsManager::Instance()->RemainingRests <= 0) return false;
    // At half health the hero rests before a boss but walks on into anything else.
    return Hero().CurrentHealthRatio() < (node.IsBoss() ? HurtForABoss : Hurt);
}

// ---- Events

float RewardWorth(const OutcomeEvent& reward) {
    // DirectItemReward counts as one item whatever its number, while energy counts in proportion:
    // 50 is worth half an item, 6 points.
    return HealingWorth(reward.HPReward) + float(reward.MaxHPReward + reward.MaxManaReward) +
           CardChangeWorth * float(reward.CardUpgrades + reward.CardRemoves) +
           CardOfferWorth * float(reward.CardRewards) +
           ItemWorth * (float(reward.DirectItemReward > 0) + float(reward.DirectEnergyReward) / EnergyPerItem);
}

float SpecialWorth(NCESpecialChoiceType special) {
    switch (special) {
        using enum NCESpecialChoiceType;
        case CompleteCurrentAdventure: return AdventureWorth;
        // A price that would take the last point of health is ruled out, also when health and
        // price are equal.
        case Lose5HP: return Hero().CurrentHealth <= NCE_NodeChoice::HealthPrice ? Fatal : -NCE_NodeChoice::HealthPrice;
        case HasATrinketToLose:
        case HasRestSupplies: return -ItemWorth;
        // Worth more the weaker the hero is: 10 * 1 - 3 = 7 at full health, 10 * 1.5 - 3 = 12 at
        // half.
        case RestMaxHP: return RestMaxHealthWorth * (2 - Hero().CurrentHealthRatio()) - BiggestWhim;
        case RestMaxMana: return CardOfferWorth;
        default: return 0;
    }
}

float AwardsWorth(const NCE_NodeChoice& choice) {
    const bool changesCard = IsAnyOf(choice.ChoiceIcon, NCEChoiceIcon::CardUpgrade, NCEChoiceIcon::CardRemove);
    return CardChangeWorth * float(changesCard) + BoonWorth * float(choice.IdolReward != IdolRewardType::NONE) +
           ItemWorth * (float(choice.InterruptAwardItem > 0) + float(choice.InterruptAwardEnergy) / EnergyPerItem) +
           TrifleWorth * float(choice.CurrencyAmount != OutcomeCurrencyAmount::None);
}

// OutcomeWorth and ChoiceWorth call each other, one page deeper each time.
float ChoiceWorth(const NCE_NodeChoice& choice, int pagesAhead);

float OutcomeWorth(const NCE_NodeOutcome& outcome, int pagesAhead) {
    // The casts give null for an outcome without a NextEvent, which then falls through to its
    // dialogue.
    if (const auto* reward = dynamic_cast<const OutcomeEvent*>(outcome.NextEvent)) return RewardWorth(*reward);
    if (const auto* fight = dynamic_cast<const CombatEvent*>(outcome.NextEvent))
        return FightWorth(fight->EncounterType);
    // Should pages lead in a circle, this count is what ends the recursion. What lies beyond it is
    // worth 0.
    if (!outcome.NCE_NodeDialogue || pagesAhead == 0) return 0;
    float best = Fatal;
    // The player will choose on the next page too, so its best choice counts and not the average.
    // A page without choices stays Fatal.
    for (const NCE_NodeChoice& next : outcome.NCE_NodeDialogue->NCE_NodeChoices) {
        best = std::max(best, ChoiceWorth(next, pagesAhead - 1));
    }
    return best;
}

float ChoiceWorth(const NCE_NodeChoice& choice, int pagesAhead) {
    float worth = SpecialWorth(choice.ConditionSpecial) + AwardsWorth(choice);
    for (const NCE_NodeOutcome& outcome : choice.NCE_NodeOutcomes) {
        // Chance picks the outcome, so each one counts by its share of the choice's chances.
        worth += outcome.Chance / choice.GetCumulativeChances() * OutcomeWorth(outcome, pagesAhead);
    }
    return worth;
}

} // namespace

// At most BiggestWhim, so it can only turn decisions between options that lie less than 3 points
// apart.
float Traveller::Whim() { return BiggestWhim * float(_Hands.Dice.NextDouble()); }

bool Traveller::WalkOn() {
    ForgetEvent();
    // A question left open by an earlier tap comes first. The rest asked for below is confirmed
    // here on the next call.
    if (_Hands.Tap("UI/Map_UI_RestConfirm") || _Hands.Tap("SpyglassConfirm")) return true;
    const MapNode* next = ChooseNode();
    if (!next) return false;
    return WantsRestBefore(*next) ? _Hands.Tap("UI/Map_UI_Rest") : Enter(*next);
}

const MapNode* Traveller::ChooseNode() {
    const std::vector<float> worths = PathWorths();
    Best<const MapNode*> best;
    for (const MapNode& node : MapCreatorData::MapNodes) {
        // Enter reaches the button through Script, so a node without one must not be chosen.
        if (node.CurrentState == MapNodeState::Next && node.Script) best.Offer(&node, worths[node.LinearId] + Whim());
    }
    return best.Choice;
}

bool Traveller::Enter(const MapNode& node) {
    const Node& button = node.Script->NTButton->Node();
    if (_Hands.Tap(button)) return true;

    // It has been scrolled out of sight, or something covers it.
    const float reach = Screen::VisibleRect().Size().Y / 4;
    // Drags the map so that the node comes towards the middle, by a quarter of the visible height
    // at most. With a height of 1000, a button at 400 moves by 250, and later calls do the
    // remainder.
    const float distance = std::clamp(button.Position().Y, -reach, reach);
    const auto scrollers =
        Hands::InReach([](const Node& each) { return each.Get<UIScroller>() && each.GetInParents<MapManager>(); });
    if (scrollers.empty()) return false;
    _Hands.Press(scrollers.front().Point);
    _Hands.MoveTo(scrollers.front().Point - Vec2{0, distance});
    _Hands.RunFor(0.2f); // so that it does not coast on
    _Hands.Release();
    // The node is not entered yet; the next WalkOn chooses again and finds the map scrolled.
    return true;
}

bool Traveller::AnswerEvent() {
    const NCEManager& event = *NCEManager::Instance();
    const std::vector choices = event.CurrentChoices();
    if (choices.empty()) return false;
    Best<std::size_t> best;
    for (std::size_t row = 0; row < choices.size(); ++row) {
        const float timesChosen = float(_TimesChosen[choices[row]]);
        // The penalty grows with the square: 0, 10, 40 and 90 for the first to the fourth time. An
        // answer that keeps leading back to the same page thus soon loses to one that leads on.
        best.Offer(row, ChoiceWorth(*choices[row], PagesReadAhead) - Boredom * timesChosen * timesChosen + Whim());
    }
    const std::size_t row = best.Choice;
    // The row is the same in both lists, so when the ordinary button cannot be tapped, the special
    // one of that row is tried.
    if (!_Hands.Tap(event.ChoiceList[row].ChoiceButton->Node()) &&
        !_Hands.Tap(event.SpecialChoiceList[row].ChoiceButton->Node()))
        return false;
    // Counted only once the tap has landed, or an answer out of reach would grow boring unused.
    ++_TimesChosen[choices[row]];
    return true;
}

} // namespace Vesk::Autoplay
