/*
 * Turns saved card ids, or the unlocked part of the catalogue, into lists of card definitions.
 * Constructed joins the two: it keeps the cards found for the ids, then tops them up at random
 * from the hero's unlocked ones toward the pool's size.
 */
#include "rewards/CardPools.h"

#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/settings/ProgressionSettings.h"
#include "rules/cards/CardData.h"

namespace Vesk::CardPools {
namespace {

bool IsEpic(const CardData* card) { return card->Rarity == Rarity::Epic; }

// Adds up to `wanted` of the candidates that the pool does not hold yet.
void AddAtRandom(std::vector<CardData*>& pool, std::vector<CardData*> candidates, int wanted) {
    std::erase_if(candidates, [&](CardData* card) { return Contains(pool, card); });
    Shuffle(candidates);
    // Clamped because the Epic shortfall is negative when the pool holds more Epics than its
    // count, and because the candidates may run out.
    candidates.resize(std::clamp<int>(wanted, 0, std::ssize(candidates)));
    pool.insert(pool.end(), candidates.begin(), candidates.end());
}

} // namespace

std::vector<CardData*> WithIds(const std::vector<int>& ids) {
    std::vector<CardData*> cards;
    for (const int id : ids) {
        if (CardData* card = ResourcesManager::Instance()->FindCard(id)) {
            cards.push_back(card);
        } else {
            Log::Error("Card with id {} not found.", id);
        }
    }
    return cards;
}

std::vector<CardData*> AllUnlocked(PlayableCharacter hero) {
    std::vector<CardData*> cards;
    for (const auto& [id, card] : ResourcesManager::Instance()->CardData) {
        const bool suitsHero = IsAnyOf(card->CardOrigin, CardOrigin::Generic, ToOrigin(hero));
        if (suitsHero && card->IsUnlocked && card->IncludeInDeckbuilding) cards.push_back(card);
    }
    return cards;
}

std::vector<CardData*> Constructed(const std::vector<int>& ids, PlayableCharacter hero) {
    const ProgressionSettings& limits = *ProgressionSettings::Instance();
    std::vector<CardData*> pool = WithIds(ids);
    // A list that is long enough is returned as it is, neither cut to size nor topped up with
    // Epics.
    if (std::ssize(pool) >= limits.CurrentPoolSize()) return pool;

    const std::vector<CardData*> candidates = AllUnlocked(hero);
    std::vector<CardData*> epics;
    std::ranges::copy_if(candidates, std::back_inserter(epics), IsEpic);
    AddAtRandom(pool, epics, limits.CurrentEpicCount() - std::ranges::count_if(pool, IsEpic));
    // Counted after the Epics went in. The candidates still include Epics, so the Epic count is no
    // upper limit.
    AddAtRandom(pool, candidates, limits.CurrentPoolSize() - std::ssize(pool));
    return pool;
}

} // namespace Vesk::CardPools
