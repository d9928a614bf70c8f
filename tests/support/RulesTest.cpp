/*
 * Checks card rules by comparing short texts of names and numbers with the state of real fights. A
 * case sets up the hero and two monsters, plays one card, and lists the values that should differ
 * afterwards. The constructor fixes the tuning numbers and defines the cards and summons that the
 * cases share, so results do not depend on the shipped balance. Further helpers define weathers
 * and idols, or read the lineup and the offered cards from the screen.
 */
#include "support/RulesTest.h"

#include <fmt/ranges.h>

#include <sstream>

#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/GameplaySettings.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

using Sheet = std::map<std::string, int>;

// Carries its own quotes, because it is pasted into TOML as a finished value.
constexpr char Art[] = "'icons/broadsword-red'";

// Overwrites the settings that the expected numbers are worked out from. A change here shifts the
// results of every case that uses the status concerned.
void FixTuning() {
    using enum AppliedEffectType;
    const std::pair<AppliedEffectType, int> strengths[] = {
        {Burn, 4},         {Poison, 1},       {Bleed, 1},    {Leech, 2},      {Curse, 1},        {ArcaneLeak, 1},
        {Shocked, 50},     {Frail, 50},       {Ambush, 50},  {Critical, 35},  {Lethal, 50},      {Marksman, 100},
        {Bloodlust, 25},   {Whiteflame, 3},   {Envenom, 25}, {Lifesteal, 10}, {FrostRune, 20},   {ShockRune, 20},
        {ArcaneRune, 20},  {Evasion, 100},    {Hidden, 50},  {Sturdy, 2},     {StrikeStance, 2}, {FrostBarrier, 2},
        {ShockBarrier, 3}, {ArcaneBarrier, 4}};
    for (const auto& [status, strength] : strengths) {
        AppliedEffectSettings::Instance()->AppliedEffectData[status].EffectValue = strength;
    }

    GameplaySettings& tuning = *GameplaySettings::Instance();
    tuning.MaxStatusBase = 10;
    tuning.MaxArcaneIncrease = 2;
    tuning.EnemyMaxFrostBonusPerRarity = {};
    tuning.BaseArcaneDamage = 10;
    tuning.BaseArcaneDamageBonusFromElements = 3;
    tuning.BaseArcaneBuffReduction = 1;
}

// The reverse of NameOf. An unknown name gives an empty optional, which lets Set try one kind of
// name after another.
template <class Enum>
std::optional<Enum> Named(const std::string& name) {
    for (const Enum member : MembersOf<Enum>()) {
        if (NameOf(member) == name) return member;
    }
    return {};
}

// Reads pairs separated by spaces: "hp 20 Burn 3" visits hp with 20, then Burn with 3.
void ForEachEntry(const std::string& state, const std::function<void(const std::string&, int)>& visit) {
    std::istringstream words(state);
    std::string name;
    for (int number; words >> name >> number;) visit(name, number);
    EXPECT_TRUE(words.eof()) << "A name lacks its number in: " << state;
}

Sheet SheetOf(const Entity& entity) {
    Sheet sheet{{"hp", entity.CurrentHealth},   {"maxHp", entity.MaxHealth()},  {"shield", entity.CurrentShield()},
                {"mana", entity.CurrentMana()}, {"Frost", entity.CurrentFrost}, {"Arcane", entity.CurrentArcane},
                {"Shock", entity.CurrentShock}};
    // Statuses without stacks are listed too, so ExpectChanges can look up every name in the
    // earlier sheet.
    for (const auto status : MembersOf<AppliedEffectType>()) sheet[std::string(NameOf(status))] = entity.Stacks(status);
    return sheet;
}

// Of the dead, only the death counts.
void ExpectChanges(const char* who, const Sheet& before, const Entity& entity, const std::string& expectedChanges) {
    // Starts from the values after the card and removes those that stayed the same. What remains
    // are new totals, not differences: a monster that falls from 50 to 45 is expected as "hp 45".
    Sheet changes = SheetOf(entity);
    std::erase_if(changes, [&](const auto& entry) {
        return entry.second == before.at(entry.first) || (entity.IsDead() && entry.first != "hp");
    });
    Sheet expected;
    ForEachEntry(expectedChanges, [&](const std::string& name, int number) { expected[name] = number; });
    // Compares whole maps, so a change that the case does not mention fails just as a missing one
    // does.
    EXPECT_EQ(changes, expected) << who;
}

} // namespace

RulesTest::RulesTest() {
    FixTuning();
    DefineBlanks({Token});
    // Passed to the formatter as an argument, so its braces stay single, unlike those in the
    // format text below.
    const std::string keys =
        "health = 7, summon = true, sprite = 'monsters/slime', "
        "moves = [{ mode = 'Damage', value = 2 }], opportunity = { mode = 'Damage', value = 1 }";
    LoadContent(
        fmt::format("monster = [{{ id = {1}, title = 'Imp', {0} }}, "
                    "{{ id = {2}, title = 'Wisp', side = 'Ally', {0} }}]",
                    keys, Imp, Wisp));
}

// Wraps each line in its own table: the lines A and B give "effects = [{ A }, { B }]".
std::string RulesTest::Lines(std::initializer_list<std::string_view> lines) {
    return fmt::format("effects = [{{ {} }}]", fmt::join(lines, " }, { "));
}

void RulesTest::DefineBlanks(std::initializer_list<int> ids, std::string_view keys) {
    for (const int id : ids) {
        LoadContent(fmt::format(
            "card = [{{ id = {}, title = 'Blank', text = 'Nothing.', cost = 3, effects = [], art = {}, {} }}]", id, Art,
            keys));
    }
}

void RulesTest::DefineWeather(WeatherType weather, std::string_view cardKeys) {
    // Sets both the name and the description of the weather, so that the screen has texts to show
    // for it.
    for (const char* suffix : {"", "_Description"}) {
        Localization::SetTerm(fmt::format("UI/Weather_{}{}", NameOf(weather), suffix), "Weather");
    }
    // The card and the weather's card set must agree on id 9200. A second call defines that same
    // card again.
    LoadContent(fmt::format(R"(
        card = [{{ id = 9200, type = 'Weather', origin = 'Weather', title = 'Squall', text = 'It blows.', art = {0}, {1} }}]
        [WorldMapSettings]
        WeatherSettings = [{{ WeatherType = '{2}', WeatherCardSet = [9200], WeatherSprite = {0} }}])",
                            Art, cardKeys, NameOf(weather)));
}

// Both idols hold the same card 9201, so a test can pick either of them, or both, with one set of
// card keys.
void RulesTest::DefineIdols(std::string_view cardKeys) {
    for (const char* term : {"Hunt_Name", "Hunt_Combat", "Endurance_Name", "Endurance_Combat"}) {
        Localization::SetTerm(fmt::format("UI Town/Shrine_Idol_{}", term), "Idol");
    }
    LoadContent(fmt::format(R"(
        card = [{{ id = 9201, type = 'Shrine', origin = 'Shrine', tier = 1, title = 'Toll', text = 'It rings.', art = {0}, {1} }}]
        [WorldMapSettings]
        IdolSettings = [{{ IdolType = 'Hunt', IdolCardSet = [9201], IdolSprite = {0} }},
                        {{ IdolType = 'Endurance', IdolCardSet = [9201], IdolSprite = {0} }}])",
                            Art, cardKeys));
}

// Takes the entries in the order written and treats each name as a plain field, then shield or
// mana, then a status, and last an attribute. Plain fields are overwritten without running any
// rules, while a status is applied as if by the hero. A name that fits none of these throws.
void RulesTest::Set(const EntityPtr& combatant, const std::string& state) {
    const std::map<std::string, int*> fields{{"hp", &combatant->CurrentHealth},
                                             {"wounds", &combatant->RecoverableHealth},
                                             {"Frost", &combatant->CurrentFrost},
                                             {"Arcane", &combatant->CurrentArcane},
                                             {"Shock", &combatant->CurrentShock}};
    ForEachEntry(state, [&](const std::string& name, int number) {
        if (fields.contains(name)) {
            *fields.at(name) = number;
        } else if (name == "shield") {
            combatant->SetShields(number);
        } else if (name == "mana") {
            combatant->SetMana(number);
        } else if (const auto status = Named<Status>(name)) {
            combatant->GetEffect(*status).Apply(Hero(), number, EffectMode::ApplyEffect);
        } else {
            combatant->GetAttribute(Named<Stat>(name).value()).BaseValue = number;
        }
    });
}

void RulesTest::Check(std::span<const PlayCase> cases) {
    for (const auto& [card, given, changed] : cases) {
        SCOPED_TRACE(fmt::format("{} / {} / {} / {}", card, given.Hero, given.First, given.Second));
        // Each case gets a new fight, so nothing carries over from the one before. The empty texts
        // stand for monsters with nothing but defaults.
        StartFight({.Hand = {card}, .Monsters = {"", ""}});
        Set(Hero(), given.Hero);
        Set(Monster(0), given.First);
        Set(Monster(1), given.Second);
        // Taken after the set-up, so that only what the card does counts as a change.
        const Sheet before[] = {SheetOf(*Hero()), SheetOf(*Monster(0)), SheetOf(*Monster(1))};

        Play(0);

        // Proves that the card was really played. Otherwise a refused card would pass any case
        // that expects no changes.
        EXPECT_EQ(Combat().CardsPlayedThisTurn, 1);
        ExpectChanges("the hero", before[0], *Hero(), changed.Hero);
        ExpectChanges("the first monster", before[1], *Monster(0), changed.First);
        ExpectChanges("the second monster", before[2], *Monster(1), changed.Second);
    }
}

// Gives the fighters in battlefield order with their health, such as "Hero 50, Imp 7", so one
// comparison covers places, summons and deaths.
std::string RulesTest::Lineup() {
    std::vector<std::string> entries;
    for (const EntityPtr& entity : Combat().BattlefieldPositions->IterateAll().Entities()) {
        entries.push_back(fmt::format("{} {}", entity->IsHero() ? "Hero" : entity->GetName(), entity->CurrentHealth));
    }
    return fmt::to_string(fmt::join(entries, ", "));
}

std::vector<CardPtr> RulesTest::Offers() {
    std::vector<CardPtr> offers;
    for (const auto& view : CardDragger::Instance()->LiveCards()) {
        if (view->IsChosenForDiscard) offers.push_back(view->CurrentCard());
    }
    // Sorted by position on the screen, so that a test can count the offers from left to right.
    std::ranges::sort(offers, {}, [](const CardPtr& card) { return card->UICard->Node().Position().X; });
    return offers;
}

void RulesTest::Choose(const CardPtr& offer) {
    Drag(GripOf(offer), Vec2{0, -500});
    // Lets a second pass before Settle begins to judge whether the fight is waiting again.
    RunFor(1);
    Settle();
}

} // namespace Vesk
