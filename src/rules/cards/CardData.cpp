/*
 * Decides whether the profile owns a card, records new unlocks and keeps the effect lines tied to
 * their definition. `IsUnlocked` and `NewCard` are cached answers: `RefreshUnlocked` derives them
 * from the profile, while `UnlockCard` changes the profile and the cache together. Each line holds
 * a raw pointer to its definition, so `AdoptEffects` has to run whenever the lines have been
 * copied.
 */
#include "rules/cards/CardData.h"

#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"

namespace Vesk {
namespace {

bool ProfileOwns(const CardData& card) {
    const SaveData& profile = SaveLoad::Data();
    switch (card.CardOrigin) {
        // Nothing in the profile speaks for these cards, so the flag keeps its present value.
        case CardOrigin::NONE: return card.IsUnlocked;
        case CardOrigin::Generic: return card.UnlockTier == 0 || Contains(profile.UnlockedCardIdsList, card.CardID);
        case CardOrigin::Monster: return Contains(profile.SeenMonsterCards, card.CardID);
        case CardOrigin::Trinket: return Contains(profile.SeenTrinketCards, card.CardID);
        case CardOrigin::Weather:
        case CardOrigin::Shrine: return Contains(profile.SeenWeatherCards, card.CardID);
        default: {
            // Every other origin is a hero's. A card of tier 3 needs that hero unlocked and at
            // level 3 or above.
            const SavedCharacter& hero = profile.Character(ToCharacter(card.CardOrigin));
            return hero.Unlocked && hero.CurrentLevel() >= card.UnlockTier;
        }
    }
}

} // namespace

std::unique_ptr<CardData> CardData::Copy() const {
    // The copy constructor is private, so `std::make_unique` could not call it.
    std::unique_ptr<CardData> copy(new CardData(*this));
    copy->AdoptEffects();
    return copy;
}

bool CardData::Has(CardModifiers flag) const { return HasFlag(Modifiers, flag); }

bool CardData::NoUpgrade() const { return Has(CardModifiers::NoUpgrade) || Has(CardModifiers::Charred); }

bool CardData::IsUnlockableCard() const {
    return IncludeInDeckbuilding && CardOrigin == CardOrigin::Generic && UnlockTier <= LastPackTier;
}

bool CardData::CanBeUnlocked() const { return IsUnlockableCard() && !IsUnlocked && UnlockTier > 0; }

bool CardData::IsGeneratedCard() const { return !IncludeInDeckbuilding && CardOrigin != CardOrigin::Monster; }

void CardData::UnlockCard() {
    SaveData& profile = SaveLoad::Data();
    // Keeps both lists free of duplicates when a card is unlocked again.
    if (!Contains(profile.UnlockedCardIdsList, CardID)) {
        profile.UnlockedCardIdsList.push_back(CardID);
        profile.NewCardIdsList.push_back(CardID);
    }
    IsUnlocked = true;
    NewCard = true;
}

void CardData::RefreshUnlocked() {
    IsUnlocked = ProfileOwns(*this);
    if (IsUnlocked) NewCard = Contains(SaveLoad::Data().NewCardIdsList, CardID);
}

void CardData::AdoptEffects() {
    for (CardEffect& line : Effects) line.CardData = this;
}

EffectTargeting CardData::GetEffectiveTargeting(const CardEffect& effect, const EntityPtr& owner) const {
    const CardEffect* aimed = nullptr;
    for (const CardEffect& line : Effects) {
        if (line.Targeting != EffectTargeting::Previous) aimed = &line;
        // Lines are matched by address, so the argument must be an element of `Effects`, not a
        // copy. With the targetings Ranged, Previous, Previous, asking about the third line gives
        // the first one's; a leading `Previous` has nothing to follow and gives `NONE`.
        if (&line == &effect) return aimed ? aimed->GetTargeting(owner) : EffectTargeting::NONE;
    }
    return effect.GetTargeting(owner);
}

} // namespace Vesk
