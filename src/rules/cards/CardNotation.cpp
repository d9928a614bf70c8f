// How cards and their lines are written in content files; docs/content.md describes it for authors.
#include "core/content/ContentReader.h"
#include "rules/cards/CardData.h"
#include "rules/combatants/EnemyStatBlock.h"

namespace Vesk {
namespace {

// One number for both forms of a card, or [plain, upgraded].
void ReadPair(ContentTable& table, std::string_view key, int& plain, int& upgraded) {
    const auto value = table.Take(key);
    // A missing key leaves both numbers untouched, so callers set their defaults beforehand.
    if (!value) return;
    // A single 6 fills both forms; [6, 9] gives 6 plain and 9 upgraded.
    const auto pair = value->IsList() ? value->Items(2, 2) : std::vector{*value, *value};
    plain = pair[0].Integer();
    upgraded = pair[1].Integer();
}

// An icon stands for the card picture that the art step makes of it.
Sprite ReadPicture(const ContentValue& value) {
    if (!value.IsTable()) return value.As<Sprite>();
    ContentTable table(value);
    std::string icon, palette;
    table.Require("icon", icon);
    table.Require("palette", palette);
    table.RejectUnknownKeys();
    // An icon "flame" with a palette "red" becomes "cards/flame-red".
    return Sprite(fmt::format("cards/{}-{}", icon, palette));
}

bool ActsOnStatus(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, ApplyEffect, ApplyEffectTo, ApplyEffectFixed, ApplyEffectThisTurn, ApplyEffectThisTurnPlus1,
                   ApplyEffectBaseValue, RemoveEffect, ClearEffect, TriggerEffect, TriggerEffectNoReduction);
}

bool FinishesOff(EffectMode mode) { return IsAnyOf(mode, EffectMode::Kill, EffectMode::Capture); }

// Used when the author names no target. The mode must already have been read, because it alone
// decides.
EffectTargeting UsualTargeting(const CardEffect& line) {
    using enum EffectMode;
    const bool isAttack = line.MovesOneBar() || FinishesOff(line.Mode) ||
                          IsAnyOf(line.Mode, Damage, DamageFixed, ModifyAllStatuses, ModifyRandomStatus);
    return isAttack ? EffectTargeting::Melee : EffectTargeting::Self;
}

// No bar shares its name with a status, so one key serves for both.
void ReadStatus(ContentTable& table, CardEffect& line) {
    // The mode chooses the field that the key fills, and makes the key compulsory for modes that
    // cannot work without it.
    if (line.MovesOneBar()) return table.Require("status", line.StatusType);
    if (ActsOnStatus(line.Mode)) return table.Require("status", line.AppliedEffect);
    const auto status = table.Take("status");
    if (!status) return;
    // For the remaining modes the key is optional and the name itself decides: it is tried as a
    // bar first, then read as an applied status.
    if (ParseEnum<StatusType>(status->Text())) return status->ReadInto(line.StatusType);
    status->ReadInto(line.AppliedEffect);
}

void ReadTargeting(ContentTable& table, CardEffect& line) {
    // A status may be a gift or a curse, so there is no guessing whom it is for.
    if (ActsOnStatus(line.Mode)) return table.Require("target", line.Targeting);
    if (!table.Read("target", line.Targeting)) line.Targeting = UsualTargeting(line);
}

void ReadLines(ContentTable& table, std::vector<CardEffect>& lines) {
    // A card with a single line may write that line's keys directly among its own. Both readers
    // then share one table, so a key added to the card must not have the name of a line's key, or
    // the reverse.
    if (table.Take("mode")) {
        lines.assign(1, {});
        lines.front().ReadContent(table);
    } else {
        table.Read("effects", lines);
    }
}

void ReadAlternateArt(const ContentValue& value, CardData& card) {
    ContentTable table(value);
    table.Require("while", card.ChangeArtOnEffect);
    if (const auto art = table.Take("art")) card.AltArt = ReadPicture(*art);
    table.RejectUnknownKeys();
}

bool CanBeInDecks(CardOrigin origin) {
    using enum CardOrigin;
    // This is only the default for an origin; the `deckbuilding` key can overrule it.
    return !IsAnyOf(origin, NONE, Monster, Trinket, Weather, Shrine);
}

// Goes by the spelling of the enumerator: `CreateAndChoose` and `CreateAndChooseFree` match,
// `CreateTreasure` does not. Renaming a mode, or adding one with this prefix, changes which lines
// must name a card.
bool CreatesNamedCard(EffectMode mode) { return NameOf(mode).starts_with("CreateAnd"); }

} // namespace

void CardEffect::ReadContent(ContentTable& table) {
    // Has to come first, since the status, the target and the default value all depend on the
    // mode.
    table.Require("mode", Mode);
    ReadStatus(table, *this);
    ReadTargeting(table, *this);
    // Sets the default before the pair is read: a line without a `value` gets 1 in both forms, or
    // 0 if it kills or captures.
    EffectValue = EffectValueUpgraded = FinishesOff(Mode) ? 0 : 1;
    ReadPair(table, "value", EffectValue, EffectValueUpgraded);
    ReadPair(table, "hits", EffectCount, EffectCountUpgraded);
    table.Read("modifier", Modifiers);
    table.Read("of", ConditionEffect);
    table.Read("card", PrefabCard);
    table.Read("monster", PrefabMonster);
    table.Read("vfx", VFXPrefabID);
    // These checks wait until all keys are read, because the monster and the card may be given
    // anywhere in the table.
    if (IsSummon() && !PrefabMonster) table.Fail("a summon needs its `monster`");
    if (Mode == EffectMode::TransformEntity && !PrefabMonster) table.Fail("a transformation needs its `monster`");
    if (CreatesNamedCard(Mode) && !PrefabCard) table.Fail("a line that creates a card needs its `card`");
}

void CardData::ReadContent(ContentTable& table) {
    // The id is read before the texts because their terms are built from it.
    if (table.Read("id", CardID)) {
        table.ReadTerm("title", TermOf(CardID, "Name"));
        table.ReadTerm("text", TermOf(CardID, "Text"));
    } else {
        // Set before `origin` is read, so an explicit origin still wins.
        CardOrigin = CardOrigin::Monster; // A move, which is never shown as a card.
    }
    table.Read("origin", CardOrigin);
    // Must follow `origin` and precede `deckbuilding`: a weather card starts out excluded here,
    // and the next line may let it in.
    IncludeInDeckbuilding = CanBeInDecks(CardOrigin);
    table.Read("deckbuilding", IncludeInDeckbuilding);
    table.Read("tier", UnlockTier);
    table.Read("type", CardType);
    table.Read("rarity", Rarity);
    ReadPair(table, "cost", Cost, CostUpgraded);
    table.Read("flags", Modifiers);
    table.Read("when", Conditions);
    table.Read("condition", CardConditionEffect);
    table.Read("forever", RepeatForever);
    table.Read("linked", LinkedCardID);
    table.Read("summonAbility", IsSummonAbility);
    if (const auto art = table.Take("art")) Art = ReadPicture(*art);
    if (const auto alternate = table.Take("alt")) ReadAlternateArt(*alternate, *this);
    ReadLines(table, Effects);
    // Runs last, when the list has its final size. Pointers are set on the stored lines
    // themselves, and until then a line cannot tell what type of card it is on.
    AdoptEffects();
}

} // namespace Vesk
