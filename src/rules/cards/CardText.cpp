// A card's name, and its description: the authored template with its keywords added and its numbers filled in.
#include <charconv>

#include "core/ResourcesManager.h"
#include "core/Utils.h"
#include "core/settings/UISettings.h"
#include "engine/text/Unicode.h"
#include "rules/cards/Card.h"
#include "rules/combatants/EnemyStatBlock.h"

namespace Vesk {
namespace {

// Empty where the card has no such text, as a monster's plain moves have not.
std::string CardTerm(const CardData& card, std::string_view part, std::string_view language = {}) {
    const std::string* text = Localization::Find(CardData::TermOf(card.CardID, part), language);
    return text ? *text : "";
}

std::string Keyword(std::string_view name) {
    return Translate(fmt::format("EffectDescriptions/Description_Generic_{}_Name", name)) + ".";
}

// Builds the text in reading order: Charred, Legendary and Stasis before the card's own sentence,
// Retained and then Temporary or Removed after it. `card` may be null, in which case the authored
// flags alone decide.
std::string WithKeywords(std::string text, const CardData& data, const CardPtr& card) {
    // For blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // erased and no stray space gets joined in.
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    std::vector<std::string> sentences;
    if (data.Has(CardModifiers::Charred)) sentences.push_back(Keyword("Charred"));
    if (data.Has(CardModifiers::Legendary)) sentences.push_back(Keyword("Legendary"));
    if (data.Has(CardModifiers::Stasis) || (card && card->IsInStasis)) sentences.push_back(Keyword("Stasis"));
    if (!text.empty()) sentences.push_back(text);
    if (data.Has(CardModifiers::Retained)) sentences.push_back(Keyword("Retained"));
    // Temporary takes precedence: a card that is both temporary and removed gets just the first
    // sentence.
    if (data.Has(CardModifiers::Temporary) || (card && card->IsTemporary())) {
        sentences.push_back(Translate("EffectDescriptions/Description_Temporary"));
    } else if (data.Has(CardModifiers::Removed) || (card && card->IsRemoved())) {
        sentences.push_back(Translate("EffectDescriptions/Description_Removed"));
    }
    return fmt::to_string(fmt::join(sentences, " "));
}

// An unknown id gives an empty string, which still takes up a place among the values.
std::string NameOfCard(int id) {
    const CardData* card = ResourcesManager::Instance()->FindCard(id);
    return card ? card->GetName() : "";
}

// The card or monster whose name follows the line's value, for the modes that name one.
std::optional<std::string> NameAfterValue(const CardEffect& line, bool upgraded) {
    using enum EffectMode;
    if (line.PrefabMonster && line.IsSummon()) {
        return line.PrefabMonster->GetName() + (upgraded && line.PrefabMonster->Faction == Faction::Ally ? "+" : "");
    }
    if (line.PrefabCard &&
        IsAnyOf(line.Mode, TransformCard, TransformCardKeepFlags, CreateAndDrawTemporary, CreateAndDrawTemporaryFree,
                CreateAndDrawUpgraded, CreateAndDiscardUpgraded, CreateAndShuffleUpgraded, CreateAndTopUpgraded)) {
        return line.PrefabCard->GetNameWithUpgrade(upgraded);
    }
    return std::nullopt;
}

// Whether some "{n}" of the text has no value among the first `count`.
bool AsksForMoreThan(std::string_view text, size_t count) {
    // With two values, "Deal {0}, draw {2}" is caught at index 2. A brace followed by anything but
    // a plain number and a closing brace is passed over.
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const char* const end = text.data() + text.size();
        size_t index = 0;
        const auto [after, failure] = std::from_chars(text.data() + at + 1, end, index);
        if (failure == std::errc() && after != end && *after == '}' && index >= count) return true;
    }
    return false;
}

} // namespace

std::string CardData::TermOf(int id, std::string_view part) {
    return fmt::format("Cards/Card_{}_{}", Card::GetIDString(id), part);
}

// Looked up on first use and kept; an empty _Name means not looked up yet. The reference points at
// the cache, so ResetText also empties the string for a caller who still holds it.
const std::string& CardData::GetName() const {
    if (_Name.empty()) _Name = CardTerm(*this, "Name");
    return _Name;
}

std::string CardData::GetNameWithUpgrade(bool upgraded) const {
    return upgraded && !NoUpgrade() ? GetName() + "+" : GetName();
}

const std::string& CardData::GetNameLowercase() const {
    if (_NameLowercase.empty()) _NameLowercase = Unicode::ToLower(GetName());
    return _NameLowercase;
}

// The template is looked up, gets its keywords, and last has its places filled from the values of
// the lines. With a card the numbers come from that card; without one, `upgraded` picks them.
// Names that follow a number heed `upgraded` in both cases.
std::string CardData::GetDescription(const CardPtr& card, bool upgraded, bool highlightUpgrade,
                                     std::string_view languageOverride) const {
    // Just the text without an override is cached; an override is looked up afresh so that it
    // cannot overwrite it.
    if (_BaseDescription.empty()) _BaseDescription = CardTerm(*this, "Text");
    const std::string pattern = languageOverride.empty() ? _BaseDescription : CardTerm(*this, "Text", languageOverride);
    if (pattern.empty() && !Effects.empty()) {
        Log::Error("Card with ID {} has no description.", CardID);
        return {};
    }

    std::vector<std::string> values;
    // Places count values, not lines: a TransformID line followed by a plain one fills {0} with
    // the name, {1} with its own value and {2} with the next line's.
    for (const CardEffect& line : Effects) {
        if (line.Mode == EffectMode::TransformID) values.push_back(NameOfCard(line.EffectValue));
        values.push_back(card ? line.GetEffectValueStr(card, true)
                              : line.GetBaseEffectValueStr(upgraded, highlightUpgrade));
        if (auto name = NameAfterValue(line, upgraded)) values.push_back(*std::move(name));
    }
    // Keywords go in before the filling, so a place in their text would draw on the same values.
    std::string text = WithKeywords(pattern, *this, card);
    if (values.empty()) return text;
    // A template that asks for more than the lines give is shown as nothing rather than half filled.
    if (AsksForMoreThan(text, values.size())) {
        Log::Error("Card with ID {} has a place in its text that no line fills: \"{}\"", CardID, text);
        return {};
    }
    return FormatList(text, values);
}

const std::string& CardData::GetDescriptionLowercase() const {
    if (_BaseDescriptionLowercase.empty()) _BaseDescriptionLowercase = Unicode::ToLower(GetDescription());
    return _BaseDescriptionLowercase;
}

// The four go together, since the lowercase forms are made from the other texts and would
// otherwise keep the old wording.
void CardData::ResetText() {
    _Name.clear();
    _NameLowercase.clear();
    _BaseDescription.clear();
    _BaseDescriptionLowercase.clear();
}

std::string Card::GetCardName(bool colorize) const {
    std::string name = Data()->GetNameWithUpgrade(IsUpgraded());
    if (!colorize || !IsUpgraded()) return name;
    return Utils::ColorizeString(UISettings::Instance()->UITextPositiveColorForWhiteText, name);
}

// Needs the card to be owned by a shared_ptr already, as shared_from_this throws otherwise.
std::string Card::Description() { return Data()->GetDescription(shared_from_this()); }

} // namespace Vesk
