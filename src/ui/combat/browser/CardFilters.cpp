/*
 * Decides which cards a card browser shows and in what order, and steps its filter controls. Apply
 * drops cards that fail the mode, origin or type, then those the search does not find, and sorts
 * what is left unless a pile is being shown. The Cycle methods walk a ring of choices and skip
 * those not on offer for the present mode, hero or saved progress. The label methods turn the
 * current choices into translated text.
 */
#include "ui/combat/browser/CardFilters.h"

#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "engine/text/Unicode.h"
#include "rules/cards/Card.h"

namespace Vesk {
namespace {

std::string TypeTerm(CardType type) { return "UI/Card_Description_" + NameOf(type); }

// Steps round the ring to the next choice on offer. The current one need not be on offer itself.
template <class T, class Offered>
T Step(const std::vector<T>& ring, T current, int direction, Offered isOffered) {
    // A stride of size - 1 is one step back modulo the size: in a ring of 5, index 3 goes to (3 +
    // 4) % 5 = 2. A direction of 0 also steps back.
    const std::size_t stride = direction >= 1 ? 1 : ring.size() - 1;
    // A current value that is not in the ring gives the index ring.size(), which the modulo below
    // treats like index 0.
    std::size_t at = std::ranges::find(ring, current) - ring.begin();
    // At least one choice must be on offer, or the loop does not end. If only the current one is,
    // a full round returns to it.
    do {
        at = (at + stride) % ring.size();
    } while (!isOffered(ring[at]));
    return ring[at];
}

// Besides names and texts, a search finds the words for a card's type and for a few of its marks.
class CardSearch {
public:
    explicit CardSearch(std::string_view search) : _Text(Unicode::ToLower(search)) {
        using enum CardType;
        for (const CardType type : {Mana, Skill, Spell, Strike, Tool, Blight, Shrine, Weather}) {
            // If the text is part of several type names, only the first in this order counts.
            if (!_Type && IsPartOf(TypeTerm(type))) _Type = type;
        }
    }

    bool Finds(const Card& card) const {
        // An empty _Type equals no card type, so that test fails when the text names no type.
        return ContainsFast(card.CardNameLowercase(), _Text) || ContainsFast(card.BaseDescriptionLowercase(), _Text) ||
               card.CardType() == _Type || (_New && card.Data()->NewCard) || (_Removed && card.IsRemoved()) ||
               (_Temporary && card.IsTemporary()) || (_Stasis && card.Has(CardModifiers::Stasis));
    }

private:
    // The typed text need only be a part of the translated word, so results depend on the language
    // in use.
    bool IsPartOf(std::string_view term) const { return ContainsFast(Unicode::ToLower(Translate(term)), _Text); }

    // Must stay declared before the flags, whose initialisers read it; members are initialised in
    // order of declaration.
    std::string _Text;
    std::optional<CardType> _Type;
    bool _New = IsPartOf("UI/Card_NewCard");
    bool _Removed = IsPartOf("EffectDescriptions/Description_Modifier_Removed_Name");
    bool _Temporary = IsPartOf("EffectDescriptions/Description_Modifier_Temporary_Name");
    bool _Stasis = IsPartOf("EffectDescriptions/Description_Generic_Stasis_Name");
};

} // namespace

std::vector<CardPtr> CardFilters::Apply(std::vector<CardPtr> cards) const {
    std::erase_if(cards, [this](const CardPtr& card) {
        // NONE as a filter lets every card through; any other value must equal the card's own.
        return !SuitsMode(*card) || !IsAnyOf(Origin, CardOrigin::NONE, card->Data()->CardOrigin) ||
               !IsAnyOf(Type, CardType::NONE, card->CardType());
    });
    if (!Search.empty()) {
        // The search object is made once in the capture, so the terms are not translated again for
        // each card.
        std::erase_if(cards, [search = CardSearch(Search)](const CardPtr& card) { return !search.Finds(*card); });
    }
    if (Mode != EditorMode::DisplayNoButtons) { // a pile is shown in its real order
        // Being stable, the sort leaves cards that tie on rank and name in the order they came in.
        std::ranges::stable_sort(cards, [this](const CardPtr& a, const CardPtr& b) { return ComesBefore(*a, *b); });
    }
    return cards;
}

bool CardFilters::SuitsMode(const Card& card) const {
    switch (Mode) {
        case EditorMode::DeckEditor: return card.Rarity() == Rarity::Common;
        case EditorMode::UpgradeCard: return !card.IsUpgraded() && !card.Data()->NoUpgrade();
        case EditorMode::RemoveCard: return !card.Has(CardModifiers::Charred);
        default: return true;
    }
}

bool CardFilters::ComesBefore(const Card& a, const Card& b) const {
    // Smaller ranks come first, and places left out are 0 for both cards. Sorting by name gives
    // all zeros, grouping included, so the name comparison below decides alone.
    const auto rank = [this](const Card& card) -> std::array<int, 4> {
        const CardData& data = *card.Data();
        // When a hero is set, generated cards come before all others; otherwise everything is in
        // one group.
        const int group = Hero != CardOrigin::Generic && data.IsGeneratedCard() ? 0 : 1;
        const int cost = SortsByBaseCost ? data.Cost : card.Cost();
        // Negated so that a higher rarity value gives a smaller rank.
        const int rarerFirst = -int(data.Rarity);
        switch (Sorting) {
            case EditorSortingMode::Mana: return {group, cost, rarerFirst};
            case EditorSortingMode::Rarity: return {group, rarerFirst, cost};
            case EditorSortingMode::New: return {group, data.NewCard ? 0 : 1, rarerFirst, cost};
            case EditorSortingMode::Type: return {group, int(data.CardType), rarerFirst, cost};
            default: return {};
        }
    };
    const auto order = rank(a) <=> rank(b);
    return order != 0 ? order < 0 : Unicode::Compare(a.CardName(), b.CardName()) < 0;
}

// ---- The controls

std::vector<CardOrigin> CardFilters::OriginChoices() const {
    if (Hero != CardOrigin::Generic) return {CardOrigin::Generic, Hero, CardOrigin::NONE};
    std::vector<CardOrigin> all;
    // Relies on the origins being numbered without gaps from 0 up to Zuzerir.
    for (int origin = 0; origin <= int(CardOrigin::Zuzerir); ++origin) all.push_back(CardOrigin(origin));
    return all;
}

void CardFilters::CycleOrigin(int direction) {
    Origin = Step(OriginChoices(), Origin, direction, [this](CardOrigin origin) {
        if (IsAnyOf(origin, CardOrigin::Weather, CardOrigin::Shrine)) return !IsEditor();
        const PlayableCharacter hero = ToCharacter(origin);
        // Origins that belong to no hero are on offer, and so is the browser's own hero even while
        // locked; other heroes must be unlocked.
        return hero == PlayableCharacter::NONE || origin == Hero || SaveLoad::Data().Character(hero).Unlocked;
    });
}

void CardFilters::CycleType(int direction) {
    using enum CardType;
    Type = Step({NONE, Spell, Strike, Skill, Mana, Tool, Weather, Shrine}, Type, direction,
                [this](CardType type) { return !IsEditor() || !IsAnyOf(type, Tool, Weather, Shrine); });
}

void CardFilters::CycleSort(int direction) {
    using Sort = EditorSortingMode;
    // Sorting by new cards is offered only while the save lists some. If it is current when that
    // list empties, it stays until the next step.
    Sorting = Step({Sort::Mana, Sort::Rarity, Sort::New, Sort::Type, Sort::Name}, Sorting, direction,
                   [](Sort sort) { return sort != Sort::New || !SaveLoad::Data().NewCardIdsList.empty(); });
}

// Leaves the sorting, mode and hero as they are.
void CardFilters::Clear() {
    Origin = CardOrigin::NONE;
    Type = CardType::NONE;
    Search.clear();
}

std::string CardFilters::OriginLabel() const {
    switch (Origin) {
        case CardOrigin::NONE: return Translate("Editor/Editor_Filters_AnyCard");
        case CardOrigin::Generic: return Translate("Editor/Editor_Filters_Generic");
        case CardOrigin::Monster: return Translate("Editor/Editor_Monsters");
        case CardOrigin::Trinket: return Translate("UI/Item_UI_Trinket");
        case CardOrigin::Weather: return Translate(TypeTerm(CardType::Weather));
        case CardOrigin::Shrine: return Translate(TypeTerm(CardType::Shrine));
        // The origins left over are taken to be heroes, and are labelled with the character's
        // description.
        default: return GetDescription(ToCharacter(Origin));
    }
}

std::string CardFilters::TypeLabel() const {
    return Translate(Type == CardType::NONE ? "Editor/Editor_Filters_AnyType" : TypeTerm(Type));
}

// The key is made from the enumerator's name, so renaming an enumerator also changes which
// translation is looked up.
std::string CardFilters::SortLabel() const { return Translate("Editor/Editor_Sort_" + NameOf(Sorting)); }

} // namespace Vesk
