// The authored definition of a card. The catalogue owns one for each id, for as long as the application runs; every
// `Card` in a deck or a fight points at one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/content/Asset.h"
#include "engine/assets/Sprite.h"
#include "rules/cards/CardEffect.h"

namespace Vesk {

class CardData : public Asset {
public:
    static constexpr int NoCard = -1;
    // Packs hold the generic cards of tiers 1 to 9. Those of a later tier come from adventures.
    static constexpr int LastPackTier = 9;

    int CardID = NoCard;
    int LinkedCardID = NoCard; // What the card becomes under its hero's arcane transformation.
    int Cost = 0;
    int CostUpgraded = 0;
    Vesk::Rarity Rarity = Vesk::Rarity::Common;
    Vesk::CardOrigin CardOrigin = Vesk::CardOrigin::Generic;
    bool RepeatForever = false; // A monster that reaches this move never plays another.
    std::vector<CardEffect> Effects;
    Vesk::CardType CardType = Vesk::CardType::NONE;
    CardModifiers Modifiers = CardModifiers::NONE;
    CardConditions Conditions = CardConditions::NONE; // When a monster may play it.
    bool IncludeInDeckbuilding = true;
    int UnlockTier = 0; // The pack tier of a generic card; the hero level of a hero's card.
    bool IsSummonAbility = false;
    AppliedEffectType ChangeArtOnEffect = AppliedEffectType::NONE; // `AltArt` shows while the hero holds this.
    AppliedEffectType CardConditionEffect = AppliedEffectType::NONE;
    Sprite Art;
    Sprite AltArt;

    // These two follow the profile.
    bool IsUnlocked = false;
    bool NewCard = false;

    CardData() = default;
    CardData& operator=(const CardData&) = delete;
    std::unique_ptr<CardData> Copy() const;
    void ReadContent(ContentTable& table); // CardNotation.cpp

    bool Has(CardModifiers flag) const;
    bool NoUpgrade() const;
    bool IsUnlockableCard() const;
    bool CanBeUnlocked() const;
    // A card that only effects and rewards hand out.
    bool IsGeneratedCard() const;

    void UnlockCard();
    void RefreshUnlocked();

    // Points every line back at this definition.
    void AdoptEffects();
    // The line's targeting for the owner, with `Previous` followed back to the line it stands for.
    EffectTargeting GetEffectiveTargeting(const CardEffect& effect, const EntityPtr& owner) const;

    // ---- Texts (CardText.cpp). They are cached in the current language until `ResetText`.

    const std::string& GetName() const;
    const std::string& GetNameLowercase() const;
    // With a card, its live numbers; without one, the authored numbers of the plain or upgraded form.
    std::string GetDescription(const CardPtr& card = {}, bool upgraded = false, bool highlightUpgrade = false,
                               std::string_view languageOverride = {}) const;
    const std::string& GetDescriptionLowercase() const;
    // The name, with a "+" if it is asked for upgraded and can be.
    std::string GetNameWithUpgrade(bool upgraded) const;
    void ResetText();
    // The term of a card's "Name" or "Text".
    static std::string TermOf(int id, std::string_view part);

private:
    CardData(const CardData&) = default; // The copy's lines still point back at the original.

    mutable std::string _Name;
    mutable std::string _BaseDescription;
    mutable std::string _NameLowercase;
    mutable std::string _BaseDescriptionLowercase;
};

// One row of a deck list.
struct DecklistCardData {
    int Count = 0;
    CardData* Data = nullptr;
};

} // namespace Vesk
