/*
 * Builds the text of a card and, as a separate step, marks up the words and numbers in a text.
 * RulesTextOf starts from the card's description, lets AddHeroLines append what the current
 * player's attributes add, and ends with the first crit odds it finds. The bonus lines rest on one
 * representative hit, found by MainHit and spelled out by RiderLine. WithEmphasis works on plain
 * tokens and knows nothing of cards, so it can take a text from elsewhere too.
 */
#include "ui/combat/cards/CardRulesText.h"

#include <cctype>
#include <optional>

#include "combat/CombatManager.h"
#include "combat/Riders.h"
#include "core/settings/UISettings.h"
#include "rewards/RunInventory.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"

namespace Vesk {
namespace {

using enum AttributeType;

constexpr int ExhaustionCard = 51;
constexpr int SureCritical = 100;
constexpr int BigHit = 15;
constexpr Color TermColor = Color::Hex(0x8a4608);

// Such as "Apply 2x3 Frost.", in the colour of good news. Nothing for an amount of nothing.
std::string Bonus(std::string_view kind, int amount, std::string_view countSuffix = {}) {
    // Callers pass in amounts without checking them and rely on the empty result to leave out what
    // doesn't apply.
    if (amount <= 0) return {};
    const std::string term = fmt::format("UI/Card_Description_{}", kind);
    return UISettings::Instance()->PositiveColor(Translate(term, fmt::format("{}{}", amount, countSuffix)));
}

void AddLine(std::string& text, const std::string& line) {
    // The line break goes in front, so a text without extra lines doesn't end in an empty one.
    if (!line.empty()) text += '\n' + line;
}

struct Hit {
    int Damage = 0;
    int Count = 1;
};

int ExpectedDamage(const CardEffect& line, const CardPtr& card, const EntityPtr& hero) {
    const int damage = RoundToInt(line.GetFinalValue(card));
    const EntityPtr target = line.AffectedEntity();
    const int critChance = target ? CombatManager::CalculateHitChances(hero, target, &line).Crit : 0;
    // A critical hit counts only when it is certain. At a chance of 99 the plain damage is shown,
    // and without a target the chance is 0.
    if (critChance < SureCritical) return damage;
    return RoundToInt(float(damage) * CombatManager::CalculateHitRatio(HitResult::Critical, hero, &line, critChance));
}

// The hit that the riders are shown for: the first big one, else the last.
std::optional<Hit> MainHit(const CardPtr& card, const EntityPtr& hero) {
    std::optional<Hit> hit;
    for (const CardEffect& line : card->Effects()) {
        if (line.Mode != EffectMode::Damage) continue;
        hit = {ExpectedDamage(line, card, hero), line.GetEffectCount(card)};
        // Hits of 8, 20 and 30 yield the 20, hits of 8 and 9 yield the 9. A card without damage
        // lines leaves the result empty.
        if (hit->Damage >= BigHit) break;
    }
    return hit;
}

std::string RiderLine(const CardPtr& card, const EntityPtr& hero, Hit hit) {
    const Riders riders{hero, card->CardType(), true, hit.Damage};
    const auto onSpell = [&](AttributeType stat) {
        return card->CardType() == CardType::Spell ? hero->GetAttributeValue(stat) : 0;
    };
    // A spell that hits several times lists its own riders apart from the totals.
    const bool repeats = hit.Count > 1;
    const std::string times = repeats ? fmt::format("x{}", hit.Count) : "";
    // Gives 0 for a single hit, which empties the separate entries below and leaves the totals
    // whole.
    const auto ifRepeats = [repeats](int amount) { return repeats ? amount : 0; };
    // These shares are taken out of the totals and listed without a count. If riders.Frost() is 5
    // and spellFrost is 2 on three hits, the line shows "3x3" and later "2". On a single hit it
    // shows just 5.
    const int spellFrost = ifRepeats(riders.OnSpell(SpellsApplyFrost, 1));
    const int spellShock = ifRepeats(riders.OnSpell(SpellsApplyShock, 1));
    const int spellPoison = ifRepeats(riders.OnSpell(SpellsApplyPoison));
    const bool storms = !repeats && Arena::HasWeather(WeatherType::WildStorm);

    // The order here is the order on the card. Entries that carry the count suffix are shown per
    // hit, the others as one amount.
    const std::string bonuses[] = {
        Bonus("GainShield", hero->GetAttributeValue(GainShieldWhenDealingDamage), times),
        Bonus("GiveBurn", onSpell(SpellsApplyBurn) + riders.OnStrike(StrikesApplyBurn)),
        Bonus("GiveWhiteflame", riders.OnStrike(StrikesApplyWhiteflame)),
        Bonus("GiveCurse", onSpell(SpellsApplyCurse) + riders.OnStrike(StrikesApplyCurse)),
        Bonus("GiveBleedChance", riders.OnStrike(StrikesApplyBleed)),
        Bonus("GivePurity", riders.OnStrike(StrikesApplyPurity)),
        Bonus("ApplyArcane", riders.Arcane(), times),
        Bonus("ApplyFrost", riders.Frost() - spellFrost, times),
        Bonus("ApplyShock", riders.Shock() - spellShock + (storms ? Riders::WildStormShock : 0), times),
        Bonus("ApplyFrost", spellFrost),
        Bonus("ApplyPoison", spellPoison),
        Bonus("GiveBleed", ifRepeats(riders.OnSpell(SpellsApplyBleed))),
        Bonus("GiveCrystallize", ifRepeats(onSpell(SpellsApplyCrystallize))),
        Bonus("GiveLeech", ifRepeats(onSpell(SpellsApplyLeech))),
        Bonus("ApplyPoison", riders.Poison() - spellPoison, times),
        Bonus("Heal", hit.Damage >= BigHit ? hero->GetAttributeValue(HealingWhenDealing10Damage) : 0, times),
        Bonus("Heal", riders.OnStrike(StrikesHealing)),
    };
    std::string line;
    for (const std::string& bonus : bonuses) {
        // Without any bonus the line stays empty, and AddLine then adds nothing, not even a line
        // break.
        if (!bonus.empty()) line += bonus + ' ';
    }
    return line;
}

// How much of the card's healing would find no wound to close.
int ExcessHealing(const CardPtr& card, const EntityPtr& hero) {
    // Starts below zero by what can still be healed, so only healing beyond that counts. With 10
    // recoverable, a heal of 15 leaves 5. A negative result means that all of it is used, and
    // Bonus then shows nothing.
    int excess = -hero->RecoverableHealth;
    for (const CardEffect& line : card->Effects()) {
        const bool heals = line.Mode == EffectMode::Heal;
        if (!heals && line.Mode != EffectMode::ChangeRecoverableHealth) continue;
        if (line.GetTargeting(hero) != EffectTargeting::Self) continue;
        const int value = RoundToInt(line.GetFinalValue(card));
        // A line that changes recoverable health counts only the part that exceeds the room for
        // it: a value of 6 with room for 4 adds 2. The lower bound of 0 keeps negative room from
        // raising the excess.
        excess += heals ? value : value - std::max(0, std::min(value, hero->RecoverableHealthIgnoringRecovery()));
    }
    return excess;
}

void AddHeroLines(std::string& text, const CardPtr& card, const EntityPtr& hero) {
    // Summon abilities skip the draw and hit lines but can still show the shield from excess
    // healing.
    if (!card->Data()->IsSummonAbility) {
        if (card->ID() == ExhaustionCard) AddLine(text, Bonus("Draw", hero->GetAttributeValue(ExhaustionCardsDrawn)));
        if (const auto hit = MainHit(card, hero)) AddLine(text, RiderLine(card, hero, *hit));
    }
    const int shieldPerExcess = hero->GetAttributeValue(ExcessHealingShieldBonus);
    if (shieldPerExcess > 0 && Arena::Fight()) {
        AddLine(text, Bonus("GainShield", shieldPerExcess * ExcessHealing(card, hero)));
    }
}

// Bytes with the high bit set count as letters, which keeps multi-byte UTF-8 characters in one
// piece. The cast matters because isalnum is undefined for negative values.
bool IsLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80); }

// Takes a tag, a word or else one character off the front of the text.
std::string_view TakeToken(std::string_view& text) {
    // The text must not be empty, since at least one character is taken. "<b>Hit" yields "<b>"
    // first and then "Hit". A '<' that is never closed is taken as a single character.
    auto end = std::ranges::find_if_not(text, IsLetterOrDigit);
    if (end == text.begin())
        end = text.starts_with('<') && text.find('>') != text.npos ? end + text.find('>') + 1 : end + 1;
    const std::string_view token(text.begin(), end);
    text.remove_prefix(token.size());
    return token;
}

} // namespace

std::string WithEmphasis(std::string_view text) {
    std::string result;
    bool startsSentence = true;
    int openColors = 0;
    while (!text.empty()) {
        const std::string_view token = TakeToken(text);
        const auto first = static_cast<unsigned char>(token.front());
        // The token is already off the text, so the check for '.' sees what follows it. In "Gain
        // Frost." the word "Gain" stays plain and "Frost" is a term, while in "Exhaust." the first
        // word is a term as well.
        const bool isTerm = std::isupper(first) && (!startsSentence || text.starts_with('.'));
        // Inside an open colour a term is only made bold, which leaves the surrounding colour in
        // force.
        if (isTerm && openColors == 0) {
            result += UISettings::ApplyAnyColor(token, TermColor, true);
        } else {
            result += isTerm || std::isdigit(first) ? fmt::format("<b>{}</b>", token) : std::string(token);
        }

        // Adds 1 for an opening colour tag, takes 1 off for a closing one and leaves the count
        // alone otherwise, so nested colours work.
        openColors += token.starts_with("<color") - (token == "</color>");
        // Spaces and tags don't touch the flag, so a word behind a tag can still be the first of
        // its sentence.
        if (IsLetterOrDigit(token.front())) startsSentence = false;
        if (token == "." || token == ":" || token == "\n") startsSentence = true;
    }
    return result;
}

std::string RulesTextOf(const CardPtr& card) {
    std::string text = card->Data()->GetDescription(card, card->IsUpgraded());
    const EntityPtr owner = card->Owner();
    // Cards without an owner, or owned by someone else than the run's current player, keep their
    // plain description.
    if (owner && RunInventory::Exists() && owner == RunInventory::Instance()->CurrentPlayer) {
        AddHeroLines(text, card, owner);
    }
    for (const CardEffect& line : card->Effects()) {
        const std::string odds = line.GetCritChanceDescription(owner);
        // Returns at the first effect that has odds, so one line of odds is shown at most.
        if (!odds.empty()) return fmt::format("{}\n<i>{}</i>", text, odds);
    }
    return text;
}

} // namespace Vesk
