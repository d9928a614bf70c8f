/*
 * Makes one move per call on the reward screen or in the card browser, rating what is on offer and
 * pressing through Hands. TakeRewards looks for an open page of cards, items or swaps first and
 * otherwise works through the recap, whose buttons lead to the choices; a later call then finds
 * the chosen page shown. A false result means that nothing could be pressed.
 */
#include "autoplay/player/Looting.h"

#include "autoplay/player/Worth.h"
#include "rewards/RunInventory.h"
#include "rewards/outcome/OutcomeManager.h"
#include "rewards/outcome/UIDraggableDiscardItem.h"
#include "rules/cards/Card.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/controls/NativeTouchButton.h"

namespace Vesk::Autoplay {
namespace {

constexpr int MostPages = 10;

bool TakeCard(Hands& hands, const OutcomeManager& screen) {
    Best<std::size_t> best;
    // The position in the offer is also the number in the node's name: if the third card is worth
    // most, i is 2 and the tap goes to Card2.
    for (std::size_t i = 0; i < screen.CardOffer().size(); ++i) best.Offer(i, WorthInDeck(*screen.CardOffer()[i]));
    return hands.Tap(fmt::format("Card{}", best.Choice));
}

bool TakeItem(Hands& hands, const OutcomeManager& screen) {
    Best<std::size_t> best;
    for (std::size_t i = 0; i < screen.ItemOffer().size(); ++i) best.Offer(i, WorthOf(*screen.ItemOffer()[i]));
    return hands.Tap(fmt::format("TakeItem{}", best.Choice));
}

// Gives up the least of the items, which may be the new one.
bool MakeRoom(Hands& hands, const MultiSwapPageVisualReferences& page) {
    // The buttons come first, so an item is dragged out only when neither can be pressed.
    if (hands.Tap(*page.ContinueButton) || hands.Tap(*page.DiscardButton)) return true;
    Best<const UIDraggableDiscardItem*> least;
    for (const auto& handle : page.SetActiveContainer->GetAllInChildren<UIDraggableDiscardItem>()) {
        // The worth is negated because Best keeps the highest: items worth 3 and 8 are offered as
        // -3 and -8, and the 3 goes. Handles without an item are passed over.
        if (handle->CurrentItem) least.Offer(handle.Get(), -WorthOf(*handle->CurrentItem));
    }
    return least.Choice && hands.Carry(least.Choice->Node(), page.DiscardTargetContainer->WorldPoint(Center));
}

bool CanUpgradeAnyCard() {
    return std::ranges::any_of(RunInventory::Instance()->CurrentDeck,
                               [](const CardPtr& card) { return !card->IsUpgraded() && !card->Data()->NoUpgrade(); });
}

bool WorkThroughRecap(Hands& hands, const OutcomeManager& screen) {
    constexpr std::size_t LeanestDeck = 10;
    const auto& page = screen.MainOutcomeVisualRefs;
    // A deck of 11 cards may lose one; a deck of 10 is left whole, and the removals on offer are
    // not used.
    const bool removes = screen.CardsToRemove > 0 && RunInventory::Instance()->CurrentDeck.size() > LeanestDeck;
    const bool upgrades = screen.CardsToUpgrade > 0 && CanUpgradeAnyCard();
    // A page of only upgrades and removals asks at once whether to leave them.
    if (IsShown(page.ConfirmContinuePanel))
        return hands.Tap(removes || upgrades ? "UI/Global_Cancel" : "UI/Global_Confirm");
    if (screen.CardsToChoose > 0) return hands.Tap(page.ChooseCardButton->Node());
    if (screen.IsItemAvailable()) return hands.Tap(page.ChooseItemButton->Node());
    if (removes) return hands.Tap(*page.RemoveCardObject);
    if (upgrades) return hands.Tap(*page.UpgradeCardObject);
    return hands.Tap(*page.ContinueButton);
}

// Presses that button on the card of this page for which it is worth most.
bool PressOnBestCard(Hands& hands, std::string_view button, float (*worthOf)(const Card&)) {
    // Holds one grip or none. If no button belongs to a card, the list stays empty and TapFirst
    // returns false.
    Best<std::vector<Grip>> best;
    for (const Grip& grip : Hands::InReach(button)) {
        if (const CardPtr& card = grip.Node->GetInParents<UIDraggableCard>()->CurrentCard())
            best.Offer({grip}, worthOf(*card));
    }
    return hands.TapFirst(best.Choice);
}

} // namespace

bool TakeRewards(Hands& hands) {
    const OutcomeManager& screen = *OutcomeManager::Instance();
    if (IsShown(screen.CardVisualRefs.SetActiveContainer)) return TakeCard(hands, screen);
    if (IsShown(screen.ChooseItemVisualRefs.SetActiveContainer)) return TakeItem(hands, screen);
    if (IsShown(screen.MultiSwapVisualRefs.SetActiveContainer)) return MakeRoom(hands, screen.MultiSwapVisualRefs);
    return WorkThroughRecap(hands, screen);
}

bool ImproveDeck(Hands& hands) {
    constexpr float ChangeSeconds = 2;
    // A change that waits for its confirmation is settled before another card is picked.
    if (hands.Tap("Confirm")) {
        hands.RunFor(ChangeSeconds);
        return true;
    }
    if (PressOnBestCard(hands, "AddBox", WorthOfUpgrading)) return true;
    // The rarest cards come first, so the least are on the last page.
    if (Hands::InReach("RemoveBox").empty()) return false;
    // The work is done in the condition: pages turn until NextPage cannot be tapped, at most ten
    // times.
    for (int pages = 0; pages < MostPages && hands.Tap("NextPage"); ++pages) {
    }
    return PressOnBestCard(hands, "RemoveBox", [](const Card& card) { return -WorthInDeck(card); });
}

} // namespace Vesk::Autoplay
