// How monsters and heroes are written in content files; docs/content.md describes it for authors.
#include "core/content/ContentReader.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerStatBlock.h"

namespace Vesk {
namespace {

// A list of one may be written without its brackets.
std::vector<ContentValue> OneOrMore(ContentTable& table, std::string_view key) {
    // A missing key gives an empty list, so callers can loop over the result without asking
    // whether the key was there.
    const auto value = table.Take(key);
    if (!value) return {};
    return value->IsList() ? value->Items() : std::vector{*value};
}

std::vector<std::string> ReadLocations(ContentTable& table, std::string_view key) {
    std::vector<std::string> locations;
    // Each entry is read as a sprite, but only its path is kept.
    for (const ContentValue& picture : OneOrMore(table, key)) locations.push_back(picture.As<Sprite>().Path());
    return locations;
}

// A value that names no card is reported here, at its own place in the file, so that the lists of
// moves and decks hold no null cards.
CardData* ReadCard(const ContentValue& value) {
    CardData* card = value.As<CardData*>();
    if (!card) value.Fail("expected a card");
    return card;
}

std::vector<CardData*> ReadCards(ContentTable& table, std::string_view key) {
    std::vector<CardData*> cards;
    for (const ContentValue& card : OneOrMore(table, key)) cards.push_back(ReadCard(card));
    return cards;
}

// Only `when` has to be written; a key that is left out keeps the default of EntityTrigger.
EntityTrigger ReadTrigger(const ContentValue& value) {
    ContentTable table(value);
    EntityTrigger trigger;
    table.Require("when", trigger.Condition);
    table.Read("value", trigger.ConditionValue);
    table.Read("status", trigger.ConditionEffect);
    table.Read("times", trigger.TriggerCount);
    table.Read("minDepth", trigger.MinDepth);
    table.Read("maxDepth", trigger.MaxDepth);
    trigger.CardsToUse = ReadCards(table, "play");
    table.RejectUnknownKeys();
    // Checked once everything is read, so a `value` that was left out is judged by its default as
    // well.
    if (trigger.Condition == TriggerCondition::DamageTaken && trigger.ConditionValue < 1) {
        table.Fail("a DamageTaken trigger needs a `value` of 1 or more");
    }
    return trigger;
}

// A set keeps whatever it does not say from the one before it.
EnemyCardSet ReadCardSet(ContentTable& table, EnemyCardSet set) {
    // An empty list counts as unsaid, so a deeper set can replace the moves before it but cannot
    // remove them all.
    if (auto moves = ReadCards(table, "moves"); !moves.empty()) set.CardData = std::move(moves);
    table.Read("shuffled", set.RandomSet);
    table.Read("opportunity", set.OpportunityAttack);
    return set;
}

std::vector<StartingAppliedEffect> ReadStatuses(const ContentValue& value) {
    ContentTable table(value);
    std::vector<StartingAppliedEffect> statuses;
    // Going through the enum instead of the file gives the statuses in enum order, however the
    // author arranged them, and takes each name once.
    for (const AppliedEffectType type : MembersOf<AppliedEffectType>()) {
        const auto entry = table.Take(NameOf(type));
        if (!entry) continue;
        // A bare number is short for a table that sets only the value.
        statuses.push_back(entry->IsTable() ? entry->As<StartingAppliedEffect>()
                                            : StartingAppliedEffect{.EffectValue = entry->Integer()});
        // The key decides the type, so this comes after the entry is read and overrides any type
        // within it.
        statuses.back().EffectType = type;
    }
    // This has to follow the loop, as the known keys are the ones asked for by then.
    table.RejectUnknownKeys();
    return statuses;
}

// Stacks, counts and percentages of something else stay as they are.
bool GrowsWithDepth(const CardEffect& line) {
    using enum EffectMode;
    return IsAnyOf(line.Mode, Damage, DamageFixed, Shield, ShieldFixed, ShieldTo, Heal, ModifyStatus, ModifyStatusFixed,
                   ModifyAllStatuses, ModifyRandomStatus) &&
           !line.IsPercentage();
}

// A pose is a folder with a picture for each layer that it has.
void AddPose(PlayerSpriteSet& skin, const std::string& folder) {
    // The six lists run in parallel: the same index in each belongs to the same pose. Add to all
    // of them or none. A folder `knight/idle` gives `knight/idle/base`, `knight/idle/color1` and
    // so on.
    skin.BaseLayersLocation.push_back(folder + "/base");
    skin.ColorableSprites1Location.push_back(folder + "/color1");
    skin.ColorableSprites2Location.push_back(folder + "/color2");
    skin.ColorableSprites3Location.push_back(folder + "/color3");
    skin.OutlinesLocation.push_back(folder + "/outline");
    skin.ShadowsLocation.push_back(folder + "/shadow");
}

PlayerSpriteSet ReadSkin(const ContentValue& value) {
    ContentTable table(value);
    PlayerSpriteSet skin;
    table.Read("portrait", skin.Portrait);
    table.Read("colors", skin.BaseColors);
    table.Read("particles", skin.PlayVFX);
    for (const ContentValue& pose : OneOrMore(table, "poses")) AddPose(skin, pose.Text());
    table.RejectUnknownKeys();
    return skin;
}

// A card, or [card, copies].
DecklistCardData ReadDeckRow(const ContentValue& value) {
    if (!value.IsList()) return {1, ReadCard(value)};
    // Asking for exactly two items is what makes row[0] and row[1] below valid.
    const auto row = value.Items(2, 2);
    if (row[1].Integer() < 1) value.Fail("a deck's row needs at least one copy");
    return {row[1].Integer(), ReadCard(row[0])};
}

BonusAttribute ReadLevelBonus(const ContentValue& value) {
    const auto bonuses = value.As<std::vector<BonusAttribute>>();
    // The bonus is read with the reader for lists of bonuses, so the count has to be checked
    // before the first is taken.
    if (bonuses.size() != 1) value.Fail("a level gives exactly one bonus");
    return bonuses.front();
}

} // namespace

// Reads the keys that monsters and heroes share. It does not reject unknown keys, because the
// caller may still have keys of its own to read.
void EntityStatBlock::ReadContent(ContentTable& table) {
    // Written only when the key is there, so a portrait that the derived block chose before
    // calling this stays as the default.
    if (const auto portrait = table.Take("portrait")) PortraitImageLocation = portrait->As<Sprite>().Path();
    table.Read("width", CombatWidth);
    // The width sets the default and `wide` may then overrule it: a width of 2 makes the sprite
    // wide unless `wide` says otherwise.
    IsWideSprite = CombatWidth > 1;
    table.Read("wide", IsWideSprite);
    table.Read("wideInPhase2", IsWideInPhase2);
    table.Read("tall", IsTallSprite);
    table.Read("flying", IsFlying);
    table.Read("altTrigger", AltArtTrigger);
    table.Read("altParticles", AltArtParticles);
    table.Read("altSound", AltArtSoundLoop);
    table.Read("altSoundPitch", AltArtSoundLoopPitch);
    table.Read("bonusMaxFrost", BonusMaxFrost);
    table.Read("reborn", RebornEntity);
    table.Read("rebornVfx", RebornVFXId);
    table.Read("stunOnRebirth", StunOnRebirth);
    // Cleared first, so that reading a block again replaces its triggers instead of adding to
    // them.
    Triggers.clear();
    for (const ContentValue& trigger : OneOrMore(table, "triggers")) Triggers.push_back(ReadTrigger(trigger));
}

void EnemyStatBlock::ReadContent(ContentTable& table) {
    table.Require("id", NameId);
    table.ReadTerm("title", NameTerm());
    table.Read("rank", StatType);
    table.Read("side", Faction);
    // Allies count as summons unless `summon` says otherwise, so the side must be read before this
    // line and `summon` after it.
    IsSummon = Faction == Faction::Ally;
    table.Read("summon", IsSummon);
    table.Require("health", StartingHealth);
    table.Read("shield", BaseStartingShield);
    if (const auto statuses = table.Take("statuses")) PermanentEffects = ReadStatuses(*statuses);

    table.Read("spriteMode", SpriteMode);
    PossibleSpritesLocation = ReadLocations(table, "sprite");
    PossibleDetailsLocation = ReadLocations(table, "detail");
    PossibleOutlinesLocation = ReadLocations(table, "outline");
    PossibleShadowsLocation = ReadLocations(table, "shadow");
    SkewedImagesLocation = ReadLocations(table, "swaying");
    // The first sprite serves as portrait. This must stay ahead of the shared reader, which lets
    // an explicit `portrait` replace it.
    if (!PossibleSpritesLocation.empty()) PortraitImageLocation = PossibleSpritesLocation.front();
    EntityStatBlock::ReadContent(table);

    // The first set starts from a blank one and is added even if no moves are written. CardSets is
    // therefore never empty, which the calls to back() here and in OnLoaded rely on.
    CardSets = {ReadCardSet(table, {})};
    for (const ContentValue& deeper : OneOrMore(table, "deeper")) {
        ContentTable set(deeper);
        // Each set builds on the one just before it, so the third inherits what the second
        // changed.
        CardSets.push_back(ReadCardSet(set, CardSets.back()));
        set.RejectUnknownKeys();
    }
    // Only the percentages are kept for now; OnLoaded turns each into a further card set.
    table.Read("growth", _Growth);
}

// The moves can be copied only now that they have all been read.
void EnemyStatBlock::OnLoaded() {
    // This is a copy because emplace_back below may move the sets in memory. It also makes each
    // percentage apply to the deepest written set: growth of 20 and 50 gives 20 and 50 percent
    // more than that set, not one on top of the other.
    const EnemyCardSet deepest = CardSets.back();
    // The exchange leaves _Growth empty, so a second call adds no further sets.
    for (const int percent : std::exchange(_Growth, {})) {
        EnemyCardSet& grown = CardSets.emplace_back(deepest);
        // The pointer is replaced within the new set only; the written sets keep their original
        // cards.
        for (CardData*& move : grown.CardData) move = Grown(*move, percent);
        if (grown.OpportunityAttack) grown.OpportunityAttack = Grown(*grown.OpportunityAttack, percent);
    }
}

// The copy is owned by _GrownMoves, while the card sets only borrow the pointer, so it must stay
// there as long as the sets are in use. The original card may be shared and is left unchanged.
CardData* EnemyStatBlock::Grown(const CardData& move, int percent) {
    CardData* grown = _GrownMoves.emplace_back(move.Copy()).get();
    for (CardEffect& line : grown->Effects) {
        if (!GrowsWithDepth(line)) continue;
        // The increase is rounded, not the total: 15 at 25 percent gains 3.75, rounded to 4, and
        // becomes 19. Small values may not grow at all, as 1 at 20 percent gains 0.2, which rounds
        // to 0.
        line.EffectValue += RoundToInt(line.EffectValue * percent * 0.01f);
        line.EffectValueUpgraded += RoundToInt(line.EffectValueUpgraded * percent * 0.01f);
    }
    return grown;
}

void PlayerStatBlock::ReadContent(ContentTable& table) {
    table.Require("id", Character);
    table.Read("order", CharacterOrder);
    table.Read("price", UnlockCost);
    table.Read("complexity", Complexity);
    table.Read("stats", StartingAttributes);
    if (const auto levels = table.Take("levels")) {
        // There must be one bonus for each entry of BonusLevels. The transform below writes as
        // many as it is given and does not check for room.
        const auto bonuses = levels->Items(BonusLevels.size(), BonusLevels.size());
        std::ranges::transform(bonuses, LevelBonusAttributes.begin(), ReadLevelBonus);
    }

    StartingCardsList.clear();
    for (const ContentValue& row : OneOrMore(table, "deck")) StartingCardsList.push_back(ReadDeckRow(row));
    CardPool = ReadCards(table, "pool");
    table.Read("deckIcon", DefaultDeckIconId);

    SpriteSets.clear();
    for (const ContentValue& skin : OneOrMore(table, "skins")) SpriteSets.push_back(ReadSkin(skin));
    // A hero always has at least one skin, even a blank one, since front() on the next line needs
    // it.
    if (SpriteSets.empty()) SpriteSets.emplace_back();
    // The first skin's portrait is the default, set before the shared reader so that a `portrait`
    // key can still replace it.
    PortraitImageLocation = SpriteSets.front().Portrait.Path();
    EntityStatBlock::ReadContent(table);
}

} // namespace Vesk
