// How rewards and narrative events are written in content files; docs/content.md describes it.
#include <algorithm>
#include <map>

#include "core/ExtensionMethods.h"
#include "core/content/ContentLibrary.h"
#include "core/content/ContentReader.h"
#include "core/events/CombatEvent.h"
#include "core/settings/AreaEventSettings.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rewards/events/OutcomeEvent.h"

namespace Vesk {
namespace {

// Both ids are shared by every outcome button that has no text of its own. ReadOutcome puts a
// page's own id in their place before it sets a text, so writing one button's wording leaves the
// shared terms alone.
constexpr auto ContinueId = "Continue";
constexpr auto FightId = "Fight";

// The word is looked up with "Reward_" in front, so "Low" is found as Reward_Low. A word that
// gives no such name fails on the value itself.
void ReadSize(const ContentValue& value, OutcomeCurrencyAmount& size) {
    const auto number = TableOf(size).NumberOf("Reward_" + value.Text());
    if (!number) value.Fail("expected \"Low\", \"Average\" or \"High\"");
    size = static_cast<OutcomeCurrencyAmount>(*number);
}

void ReadSize(ContentTable& table, std::string_view key, OutcomeCurrencyAmount& size) {
    if (const auto value = table.Take(key)) ReadSize(*value, size);
}

// Without `status` the effect keeps what it had. With it, the effect starts from one rank on the
// player for one fight, so only `type` is required: a type with `stacks` of 3 gives three ranks
// for one fight.
void ReadStatus(ContentTable& owner, GlobalCombatAppliedEffect& status) {
    const auto value = owner.Take("status");
    if (!value) return;
    status = {.Faction = Faction::Player, .StartingRank = 1, .CombatsDuration = 1};
    ContentTable table(*value);
    table.Require("type", status.AppliedEffectType);
    table.Read("on", status.Faction);
    table.Read("stacks", status.StartingRank);
    table.Read("fights", status.CombatsDuration);
    table.RejectUnknownKeys();
}

// Where the run goes: to the table's `reward`, `fight` or `then`, or else back to the map.
AbstractScriptableEvent* ReadExit(ContentTable& table) {
    // The order settles a table with more than one of these keys: `reward` wins over `fight`, and
    // `fight` over `then`.
    if (const auto reward = table.Take("reward")) return reward->As<OutcomeEvent*>();
    if (const auto fight = table.Take("fight")) return fight->As<CombatEvent*>();
    if (const auto then = table.Take("then")) return then->As<AbstractScriptableEvent*>();
    return table.Library().Find<AbstractScriptableEvent>("map");
}

// Lines that are wrapped in the file flow together; an empty line parts paragraphs.
std::string Reflowed(std::string_view text) {
    // One line break between words becomes a space, two or more become a paragraph break:
    // "a\nb\n\nc" turns into "a b\n\nc". Blanks at either end are dropped.
    constexpr std::string_view Blanks = " \t\r\n";
    std::string flowed;
    size_t wordEnd = 0;
    for (size_t word; (word = text.find_first_not_of(Blanks, wordEnd)) != text.npos;) {
        const auto lineBreaks = std::ranges::count(text.substr(wordEnd, word - wordEnd), '\n');
        if (!flowed.empty()) flowed += lineBreaks > 1 ? "\n\n" : " ";
        // The last word has no blank after it, so find_first_of gives npos. The clamp puts wordEnd
        // at the end of the text, where the next search finds nothing and the loop ends.
        wordEnd = std::min(text.find_first_of(Blanks, word), text.size());
        flowed += text.substr(word, wordEnd - word);
    }
    return flowed;
}

void SetText(const std::string& localizationId, const ContentValue& text) {
    Localization::SetTerm(EventTerm(localizationId), Reflowed(text.Text()));
}

void ReadScene(ContentTable& table, NCE_NodeDialogue& dialogue) {
    const auto scene = table.Take("scene");
    if (!scene) return;
    scene->ReadInto(dialogue.EventImage);
    // The art step paints a whole scene around an icon, under the icon's name.
    const std::string icon(dialogue.EventImage.Path());
    // The path is cut at its first slash, which is kept: "icons/well" becomes "scenes/well". The
    // path therefore needs a slash. A scene that is not written as a table keeps the image it
    // names.
    if (scene->IsTable()) dialogue.EventImage = Sprite("scenes" + icon.substr(icon.find('/')));
}

// A missing key counts as an empty list, so callers can loop without a check.
std::vector<ContentValue> ItemsOf(ContentTable& table, std::string_view key) {
    const auto list = table.Take(key);
    return list ? list->Items() : std::vector<ContentValue>();
}

void ReadConditions(ContentTable& table, NCE_NodeChoice& choice) {
    choice.ConditionCardTagIsUsed = table.Read("ifTag", choice.ConditionCardTag);
    table.Read("ifType", choice.ConditionCardType);
    table.Read("ifHero", choice.ConditionCharacter);
    // `payItem` and `ifItem` fill the same id, and LoseConditionItem tells them apart. With
    // `payItem` present, `ifItem` is not read, so it cannot overwrite the id of the item to be
    // paid.
    choice.LoseConditionItem = table.Read("payItem", choice.ConditionItemId);
    if (!choice.LoseConditionItem) table.Read("ifItem", choice.ConditionItemId);
}

// Serves a choice as well as the button of an outcome page, since both are NCE_NodeChoice.
void ReadEffects(ContentTable& table, NCE_NodeChoice& choice) {
    table.Read("special", choice.ConditionSpecial);
    table.Read("item", choice.InterruptAwardItem);
    table.Read("card", choice.InterruptAwardCard);
    table.Read("energy", choice.InterruptAwardEnergy);
    table.Read("boon", choice.IdolReward);
    ReadSize(table, "currency", choice.CurrencyAmount);
    ReadStatus(table, choice.EffectToApply);
}

bool LeadsTo(const NCE_NodeOutcome& outcome, ScreenType screen) {
    if (outcome.NextEvent) return outcome.NextEvent->GetEventType() == screen;
    // A page with a single way on is part of the choice that led to it.
    const NCE_NodeDialogue* page = outcome.NCE_NodeDialogue;
    if (!page || page->NCE_NodeChoices.size() != 1) return false;
    const auto& outcomes = page->NCE_NodeChoices.front().NCE_NodeOutcomes;
    // The recursion goes one page deep at most: it is entered only with an outcome that has a
    // NextEvent, and such an outcome is answered at once. Pages that lead back to each other
    // therefore cannot keep it running.
    return outcomes.size() == 1 && outcomes.front().NextEvent && LeadsTo(outcomes.front(), screen);
}

// The first test that holds wins, so the order is the priority: a choice that hands out a card and
// leads straight to a fight shows Combat, and one that gives a card and currency shows Reward.
// Call it only after the effects and outcomes are filled in, as it looks at both.
NCEChoiceIcon FittingIcon(const NCE_NodeChoice& choice) {
    using enum NCEChoiceIcon;
    if (choice.NCE_NodeOutcomes.size() != 1) return Chance;
    const NCE_NodeOutcome& outcome = choice.NCE_NodeOutcomes.front();
    if (LeadsTo(outcome, ScreenType::Combat)) return Combat;
    if (choice.ConditionSpecial == NCESpecialChoiceType::RestMaxHP) return HP;
    if (choice.ConditionSpecial == NCESpecialChoiceType::RestMaxMana) return Mana;
    if (choice.InterruptAwardItem || choice.InterruptAwardCard || choice.InterruptAwardEnergy) return Reward;
    if (choice.CurrencyAmount != OutcomeCurrencyAmount::None) return Currency;
    // A duration above 0 stands for "has a status", which is why ReadStatus starts it at 1.
    if (choice.EffectToApply.CombatsDuration > 0 || choice.IdolReward != IdolRewardType::NONE) return Buff;
    if (LeadsTo(outcome, ScreenType::Outcome)) return Reward;
    return LeadsTo(outcome, ScreenType::Map) ? Map : Chance;
}

// Turns one event's table into the pages of a graph. Localization ids grow from the event's name:
// in an event "Well" the first choice is "Well_1", its first outcome "Well_1_1", and a page named
// "deep" is "Well_deep". _Pages knows only the first page and the named ones, so a `then` cannot
// aim at a page that came from `says`.
class GraphReader {
public:
    GraphReader(NCE_Canvas& graph, std::string eventName) : _Graph(graph), _EventName(std::move(eventName)) {}

    // The event's own table is its first page.
    void Read(ContentTable& event) {
        _Graph.Dialogues.clear();
        // Being listed as "start" lets a `then` lead back to the first page. It also reserves the
        // name: a written page called "start" is refused as a duplicate.
        NCE_NodeDialogue& first = *(_Pages["start"] = &AddDialogue(_EventName));
        _Graph.NCE_NodeStart.NCE_NodeDialogue = &first;

        // Every named page is created before any is read, so a `then` may name a page that stands
        // further down.
        std::vector<std::pair<ContentTable, NCE_NodeDialogue*>> pages;
        for (const ContentValue& source : ItemsOf(event, "page")) {
            ContentTable table(source);
            std::string name;
            table.Require("name", name);
            if (_Pages.contains(name)) source.Fail(fmt::format("there is already a page '{}'", name));
            pages.emplace_back(table, _Pages[name] = &AddDialogue(_EventName + "_" + name));
        }

        ReadPage(event, first);
        // Only the page tables are checked for unknown keys here; the event's own table belongs to
        // the caller.
        for (auto& [table, page] : pages) {
            ReadPage(table, *page);
            table.RejectUnknownKeys();
        }
    }

private:
    // The graph owns each page through a unique_ptr, so references to pages stay good while
    // reading a choice adds more of them to the vector.
    NCE_NodeDialogue& AddDialogue(std::string localizationId) {
        NCE_NodeDialogue& dialogue = *_Graph.Dialogues.emplace_back(std::make_unique<NCE_NodeDialogue>());
        dialogue.NCELocalizationId = std::move(localizationId);
        return dialogue;
    }

    void ReadPage(ContentTable& table, NCE_NodeDialogue& page) {
        if (const auto text = table.Take("text")) SetText(page.NCELocalizationId, *text);
        ReadScene(table, page);
        for (const ContentValue& source : ItemsOf(table, "choice")) {
            const auto id = fmt::format("{}_{}", page.NCELocalizationId, page.NCE_NodeChoices.size() + 1);
            page.NCE_NodeChoices.push_back(ReadChoice(ContentTable(source), id));
        }
    }

    NCE_NodeChoice ReadChoice(ContentTable table, const std::string& place) {
        NCE_NodeChoice choice{.NCEChoiceLocalizationId = place};
        // An `id` replaces the numbered place, so "Drink" in the event "Well" gives "Well_Drink".
        // Choices with the same `id` share their text, and ShowChoiceIDOnce compares this very id.
        // Outcome ids still build on the place.
        if (const auto id = table.Take("id")) choice.NCEChoiceLocalizationId = _EventName + "_" + id->Text();
        if (const auto text = table.Take("text")) SetText(choice.NCEChoiceLocalizationId, *text);
        ReadConditions(table, choice);
        ReadEffects(table, choice);
        // Has to come before the outcomes, because ReadOutcome hands an ambush icon on to the
        // button that starts the fight.
        const bool hasIcon = table.Read("icon", choice.ChoiceIcon);

        auto& outcomes = choice.NCE_NodeOutcomes;
        for (const ContentValue& source : ItemsOf(table, "outcome")) {
            ContentTable row(source);
            outcomes.push_back(ReadOutcome(row, fmt::format("{}_{}", place, outcomes.size() + 1), choice, true));
            row.Read("chance", outcomes.back().Chance);
            row.RejectUnknownKeys();
        }
        // Without `outcome` rows the choice's table describes its single outcome too. It is marked
        // as not the outcome's own, since its effects and icon already belong to the choice and
        // would otherwise be given to the button a second time.
        if (outcomes.empty()) outcomes.push_back(ReadOutcome(table, place + "_1", choice, false));

        // Comes after the outcomes, which FittingIcon needs.
        if (!hasIcon) choice.ChoiceIcon = FittingIcon(choice);
        table.RejectUnknownKeys();
        return choice;
    }

    NCE_NodeOutcome ReadWayOn(ContentTable& table) {
        // A page of this event wins over `reward` and `fight`, and over an event of the same name.
        // Other values of `then` are left to ReadExit.
        if (const auto then = table.Take("then"); then && then->IsText() && _Pages.contains(then->Text()))
            return {.NCE_NodeDialogue = _Pages[then->Text()]};
        return {.NextEvent = ReadExit(table)};
    }

    // An outcome that `says` something is a page of its own, whose one button takes the way on.
    NCE_NodeOutcome ReadOutcome(ContentTable& table, const std::string& id, const NCE_NodeChoice& cause,
                                bool hasOwnTable) {
        const NCE_NodeOutcome wayOn = ReadWayOn(table);
        const auto says = table.Take("says");
        if (!says) return wayOn;

        NCE_NodeDialogue& page = AddDialogue(id);
        SetText(id, *says);
        ReadScene(table, page);

        const bool isFight = wayOn.NextEvent && LeadsTo(wayOn, ScreenType::Combat);
        NCE_NodeChoice button{.NCEChoiceLocalizationId = isFight ? FightId : ContinueId, .NCE_NodeOutcomes = {wayOn}};
        if (const auto text = table.Take("button")) SetText(button.NCEChoiceLocalizationId = id + "_Button", *text);
        // A row's effects go on its page's button, since the choice itself may have other
        // outcomes. A row without `says` has returned by now, so it reads no effects.
        if (hasOwnTable) ReadEffects(table, button);

        // An ambush acts only on the choice that starts the fight.
        const bool isAmbush =
            IsAnyOf(cause.ChoiceIcon, NCEChoiceIcon::CombatAdvantage, NCEChoiceIcon::CombatDisadvantage);
        button.ChoiceIcon = isFight && isAmbush ? cause.ChoiceIcon : FittingIcon(button);
        if (hasOwnTable) table.Read("icon", button.ChoiceIcon);

        page.NCE_NodeChoices.push_back(std::move(button));
        return {.NCE_NodeDialogue = &page};
    }

    NCE_Canvas& _Graph;
    std::string _EventName;
    std::map<std::string, NCE_NodeDialogue*> _Pages;
};

AreaType ReadAreas(const ContentValue& value) {
    using enum AreaType;
    // "Everywhere" stands for the five areas below joined as flags; other values are read as
    // AreaType directly.
    if (!value.IsText() || value.Text() != "Everywhere") return value.As<AreaType>();
    return MushroomForest | MonsterPrairie | FetidMarsh | BatteredRamparts | CrystalValley;
}

} // namespace

void OutcomeEvent::ReadContent(ContentTable& table) {
    ReadSize(table, "currency", MetaCurrencyReward);
    ReadSize(table, "experience", MetaExperienceReward);
    // A number is an exact amount and a word is a size: 2 goes to DirectEnergyReward, "Low" to
    // EnergyReward.
    if (const auto energy = table.Take("energy"))
        energy->IsNumber() ? energy->ReadInto(DirectEnergyReward) : ReadSize(*energy, EnergyReward);
    ReadStatus(table, AppliedEffect);
    table.Read("market", MarketItemReward);
    table.Read("upgrades", CardUpgrades);
    table.Read("removals", CardRemoves);
    table.Read("offers", CardRewards);
    table.Read("heal", HPReward);
    table.Read("maxHealth", MaxHPReward);
    table.Read("maxMana", MaxManaReward);
    table.Read("item", DirectItemReward);
    table.Read("card", DirectCardReward);
    table.Read("sidestep", MapHorizontalReward);
    NextEvent = ReadExit(table);
}

void NonCombatEventCanvas::ReadContent(ContentTable& table) {
    // The name is the stem of the event's localization ids, so nothing can be read without it.
    if (AssetName.empty()) table.Fail("an event needs a `name`");
    NCE_NodeStart& start = NCE_Canvas.NCE_NodeStart;
    start.NCEName = AssetName;
    table.Read("placement", start.Placement);
    table.Read("minDepth", start.MinDepth);
    if (const auto areas = table.Take("areas")) start.Area = ReadAreas(*areas);

    bool isRest = false;
    table.Read("rest", isRest);
    // A rest event, or one without areas, is not a starting event.
    start.StartingEvent = start.Area != AreaType::None && !isRest;

    // The lists are only noted here, and OnLoaded does the joining. An event whose flags cover two
    // areas joins two lists; an area without settings is passed over.
    _ListsToJoin.clear();
    for (const AreaType area : MembersOf<AreaType>()) {
        auto* settings = table.Library().Find<AreaEventSettings>(NameOf(area));
        if (settings && (start.Area & area) != AreaType::None)
            _ListsToJoin.push_back(isRest ? &settings->RestEvents : &settings->NonCombatEvents);
    }
    GraphReader(NCE_Canvas, AssetName).Read(table);
}

void NonCombatEventCanvas::OnLoaded() {
    for (auto* list : _ListsToJoin) {
        // The count keeps the event in a list once, even if loading runs again.
        if (std::ranges::count(*list, this) == 0) list->push_back(this);
    }
}

} // namespace Vesk
