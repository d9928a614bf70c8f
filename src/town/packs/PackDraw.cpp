#include "town/packs/PackDraw.h"

#include "core/ExtensionMethods.h"
#include "rules/cards/CardData.h"

namespace Vesk {

namespace {

using Cards = std::vector<CardData*>;

// With fewer cards left than this, tier and rarity no longer matter.
constexpr int FewestToSteer = 7;
constexpr int MostRejections = 20;

// All of the lowest tier, topped up by chance from the next ones if that makes no packful.
Cards LowestTiers(const Cards& unlockable) {
    Cards candidates;
    for (int tier = 1; tier <= CardData::LastPackTier && candidates.size() < CardsPerPack; ++tier) {
        Cards ofTier = unlockable;
        std::erase_if(ofTier, [tier](const CardData* card) { return card->UnlockTier != tier; });
        if (!candidates.empty()) {
            Shuffle(ofTier);
            ofTier.resize(std::min(ofTier.size(), CardsPerPack - candidates.size()));
        }
        candidates.insert(candidates.end(), ofTier.begin(), ofTier.end());
    }
    return candidates;
}

bool HasEnoughOf(Rarity rarity, const Cards& pack) {
    const auto held = std::ranges::count(pack, rarity, &CardData::Rarity);
    return rarity == Rarity::Epic ? held >= 1 : IsAnyOf(rarity, Rarity::Common, Rarity::Rare) && held >= 2;
}

} // namespace

Cards DrawPack(const Cards& unlockable) {
    const bool steers = unlockable.size() >= FewestToSteer;
    Cards candidates = steers ? LowestTiers(unlockable) : unlockable;
    Cards pack;
    int rejectionsLeft = steers ? MostRejections : 0;
    while (pack.size() < CardsPerPack && !candidates.empty()) {
        const auto pick = candidates.begin() + Random::Range(0, int(candidates.size()));
        if (rejectionsLeft > 0 && HasEnoughOf((*pick)->Rarity, pack)) {
            --rejectionsLeft;
        } else {
            pack.push_back(*pick);
            candidates.erase(pick);
        }
    }
    return pack;
}

} // namespace Vesk
