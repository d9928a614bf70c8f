// Brings a profile up to date when the game has been updated since it was last played.
#include "app/SceneCoordinator.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/Utils.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "engine/host/Application.h"
#include "platform/device/DeviceServices.h"
#include "rules/cards/CardData.h"
#include "town/hub/TownScreenCoordinator.h"
#include "town/market/UIMarketPanel.h"
#include "town/shrine/UIShrinePanel.h"

#include <charconv>

namespace Vesk {

namespace {

constexpr double UnreadableVersion = 0.401;

// Some versions were written without their point: "7033" is 0.7033.
double WithDecimalPoint(double version) { return version >= 1000 ? version / 10000 : version; }

// The whole text must be a number: "1.0.2" stops at its second point and gives UnreadableVersion.
double RunningVersion() {
    const std::string& text = Application::Version();
    double version = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    return error == std::errc() && end == text.data() + text.size() ? WithDecimalPoint(version) : UnreadableVersion;
}

// Pays back by count, the first purchase at the first price and so on: with prices of 10, 20 and
// 30, two purchases return 30. Those beyond the list of prices return nothing.
void RefundMarket(SaveData& profile) {
    const auto& prices = ProgressionSettings::Instance()->MarketItemsCost;
    const std::size_t bought = std::min(profile.PurchasedMarketBonuses.size(), prices.size());
    for (std::size_t i = 0; i < bought; ++i) profile.Gold() += prices[i];
    profile.PurchasedMarketBonuses.clear();
    UIMarketPanel::RerollMarketItems();
}

void ResetShrine(SaveData& profile) {
    profile.ActivatedIdols.clear();
    UIShrinePanel::RerollIdols();
}

void DoubleForgeLevels(SaveData& profile) {
    profile.ForgeUpgrades[Index(ForgeUpgrade::MaxHealthBonus)] *= 2;
    profile.ForgeUpgrades[Index(ForgeUpgrade::StartingEnergy)] *= 2;
}

void SpareOldAndroids(SaveData& profile) {
    constexpr int lastSlowLevel = 30;
    if (Utils::IsAndroid() && Platform::DeviceServices::Current().GetAndroidVersion() <= lastSlowLevel) {
        profile.HighPerformanceMode = true;
    }
}

void GrantFormerlyFreeCards(SaveData& profile) {
    profile.UnlockedCardIdsList.insert(
        profile.UnlockedCardIdsList.end(),
        {2,  13, 19, 20, 21, 28,  29,  34,  36,  37,  38,  39,  40,  41,  42,  62,  66, 67,
         79, 85, 89, 93, 95, 115, 132, 134, 135, 153, 154, 156, 167, 233, 259, 274, 311});
}

void RepayOpenedPacks(SaveData& profile) {
    constexpr int freeCards = 75, cardsPerPack = 3, aetherPerPack = 75, giftCard = 233;
    int owned = 0;
    for (const auto& [id, card] : ResourcesManager::Instance()->CardData) {
        // Adds 1 for a card that is unlockable but can no longer be unlocked, which counts as
        // owned. This relies on CanBeUnlocked being false for cards that are not unlockable.
        owned += card->IsUnlockableCard() - card->CanBeUnlocked();
    }
    // Pays for whole packs only, as the division comes first: 100 owned leaves 25, which makes 8
    // packs and 600 aether. With 77 or fewer there is nothing to repay.
    profile.Aether() += std::max(0, owned - freeCards) / cardsPerPack * aetherPerPack;
    profile.UnlockedCardIdsList.push_back(giftCard);
}

// A template, since the ladder holds plain functions that take only the profile.
template <int Id>
void GrantCardback(SaveData& profile) {
    profile.PurchasedCardbacks.push_back(Id);
}

void ForEachDeck(SaveData& profile, void (*change)(SavedCardSet&)) {
    for (SavedCharacter& hero : profile.SavedCharacters) std::ranges::for_each(hero.CardSets, change);
}

// Changes the old lists only. Its rung stands before that of ConvertLegacyStorage, which takes the
// ids from these lists, so they are renumbered by then.
void RenumberCardZero(SaveData& profile) {
    ForEachDeck(profile, [](SavedCardSet& deck) {
        constexpr int newId = 52;
        for (auto* list : {&deck.DeckList, &deck.PoolList}) {
            for (SavedCard& card : *list) {
                if (card.CardID == 0) card.CardID = newId;
            }
        }
    });
}

void ConvertLegacyStorage(SaveData& profile) {
    for (const int id : std::exchange(profile.NewCardIds, {})) profile.NewCardIdsList.push_back(id);
    for (const int id : std::exchange(profile.NewCardIdsToDismiss, {})) profile.NewCardIdsToDismissList.push_back(id);
    ForEachDeck(profile, [](SavedCardSet& deck) {
        // A deck whose new list already holds something keeps it, and its old list stays as it is.
        if (deck.DeckListIDs.empty()) {
            for (const SavedCard& card : std::exchange(deck.DeckList, {})) {
                // One id for each copy: card 7 with a count of 3 becomes 7, 7, 7, and a count
                // below 0 adds none. The pool below gets one id a card, whatever the count.
                deck.DeckListIDs.insert(deck.DeckListIDs.end(), std::max(0, card.CardCount), card.CardID);
            }
        }
        if (deck.PoolListIDs.empty()) {
            for (const SavedCard& card : std::exchange(deck.PoolList, {})) deck.PoolListIDs.push_back(card.CardID);
        }
    });
}

// What a profile from before each version needs.
constexpr std::pair<double, void (*)(SaveData&)> Ladder[] = {
    {0.46, DoubleForgeLevels},  {0.62, SpareOldAndroids}, {0.6113, GrantFormerlyFreeCards}, {0.6137, RepayOpenedPacks},
    {0.6231, GrantCardback<2>}, {0.7, RenumberCardZero},  {0.7033, ConvertLegacyStorage},   {1.0, GrantCardback<16>},
};

} // namespace

void SceneCoordinator::HandleGetGameVersion(double latestVersion) {
    const auto& town = TownScreenCoordinator::Instance();
    // The town may not be there, and then nothing is shown. Both versions are in the same form
    // when they are compared.
    if (town && RunningVersion() < WithDecimalPoint(latestVersion)) town->ShowNewVersion();
}

void SceneCoordinator::VersionCheck() {
    SaveData& profile = SaveLoad::Data();
    const double running = RunningVersion();
    const double stored = WithDecimalPoint(profile.PreviousGameVersion);
    // A profile with 0 stored skips all this, as does one last played with the same version or a
    // later one.
    if (stored != 0 && running > stored) {
        profile.OngoingRun.reset();
        RefundMarket(profile);
        ResetShrine(profile);
        // Rungs are taken in the order listed, which is not quite that of the versions. A profile
        // from 0.65 skips the first five and takes 0.7, 0.7033 and 1.0.
        for (const auto& [version, update] : Ladder) {
            if (stored < version) update(profile);
        }
    }
    // Stands outside the version test, so it is done at each check, and emptying the old list
    // leaves nothing to move the next time. A rung may have added the same id already, hence
    // AddOnce.
    for (const int id : std::exchange(profile.UnlockedCardIds, {})) {
        AddOnce(profile.UnlockedCardIdsList, id);
    }
    // Written last, once the old value has been used. Without it the next check would climb the
    // ladder again, and double the forge levels once more.
    profile.PreviousGameVersion = running;
}

} // namespace Vesk
