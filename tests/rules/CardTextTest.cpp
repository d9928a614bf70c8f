/*
 * Checks the texts that cards show: the numbers as written, the numbers as they stand for an owner
 * and target, and the keywords around them. Marked turns the colour tags of UISettings into short
 * brackets, so a table can state both value and colour. The last tests cover texts that are
 * missing or ask for too much, where an error is logged and the text comes out empty.
 */
#include "core/settings/UISettings.h"
#include "support/CardFixture.h"

namespace Vesk {
namespace {

class CardTextTest : public CardFixture {
protected:
    // The titles are needed by lines that name another card, such as 'Ember to Ash'.
    CardTextTest() { LoadContent("card = [{ id = 9001, title = 'Ember' }, { id = 9002, title = 'Ash' }]"); }

    // Colours as marks that a table can hold: [better] and <worse>, with a * for bold.
    static std::string Marked(std::string text) {
        const UISettings& look = *UISettings::Instance();
        // Bold goes first, since a plain tag that forms part of a bold one would otherwise be
        // replaced inside it.
        for (const bool bold : {true, false}) {
            Mark(text, look.PositiveColor("|", bold), bold ? "*[" : "[", "]");
            Mark(text, look.NegativeColor("|", bold), bold ? "*<" : "<", ">");
        }
        return text;
    }

private:
    // The tags come as one string with a bar where the text would be, and are split there into
    // opening and closing.
    static void Mark(std::string& text, const std::string& tags, const char* open, const char* close) {
        const std::string opening = tags.substr(0, tags.find('|')), closing = tags.substr(tags.find('|') + 1);
        // The last opening is the innermost one, so the next closing after it is its own and
        // nested colours pair up. The closing is replaced first because that leaves the position
        // of the opening valid. An opening without a closing makes replace throw
        // std::out_of_range.
        for (size_t at; (at = text.rfind(opening)) != std::string::npos;) {
            text.replace(text.find(closing, at), closing.size(), close);
            text.replace(at, opening.size(), open);
        }
    }
};

TEST_F(CardTextTest, ADefinitionShowsItsAuthoredNumbersAndWhatAnUpgradeChanges) {
    // Colour tells whether the upgrade helps, not whether the number grew: 4x2 beats 6, losing 1
    // mana beats losing 2, and a higher cost increase is worse. Negative amounts are shown without
    // their sign. A random value runs from half, rounded down, to the whole: 7 gives 3-7 and 9
    // gives 4-9.
    const std::array<const char*, 3> cases[] = {
        {"text = '{0}', mode = 'Shield', value = -3, hits = 2", "3x2", "3x2"},
        {"text = '{0}', mode = 'Damage', value = [7, 9], modifier = 'Random'", "3-7", "*[4]-*[9]"},
        {"text = '{0}', mode = 'Damage', value = [6, 4], hits = [1, 2]", "6", "*[4x2]"},
        {"text = '{0}', mode = 'Damage', value = [60, 40], modifier = 'ScaleWithMaxMana'", "60%", "*<40%>"},
        {"text = '{0}', mode = 'AddMana', value = [-2, -1]", "2", "*[1]"},
        {"text = '{0}', mode = 'IncreaseCost', value = [1, 2]", "1", "*<2>"},
        {"text = '{0}', mode = 'CreateAstral', value = [1, 2]", "1 Astral card", "2 Astral cards+"},
        {"text = '{0} to {1}', mode = 'TransformID', value = 9001, card = 9002", "Ember to Ash", "Ember to Ash+"},
        {"text = '{0} {1}', mode = 'Summon', monster = 'dummy'", "1 Dummy", "1 Dummy"},
        {"text = '{0} {1}, {2}', effects = [{ mode = 'CreateAndDrawTemporary', card = 9001 }, { mode = 'Draw', value = "
         "3 }]",
         "1 Ember, 3", "1 Ember+, 3"},
    };
    for (const auto& [keys, plain, upgraded] : cases) {
        const CardData* card = DefineCard(fmt::format("id = 9000, {}", keys));
        EXPECT_EQ(card->GetDescription(), plain);
        EXPECT_EQ(Marked(card->GetDescription(nullptr, true, true)), upgraded);
    }
}

TEST_F(CardTextTest, ACardShowsItsLiveNumbers) {
    SetStat(Hero, Stat::DamageBonus, 2);
    SetStat(Hero, Stat::StrikeHitCount, 1);
    SetStat(Hero, Stat::StatusAppliedBonus, -1);
    Give(Monster, Status::Burn, 3);
    Give(Hero, Status::Growth);
    // The bonus of 2 is added to both ends of a random value, 3-7 becoming 5-9. A crit is (4 + 2)
    // * 1.5 = 9. Burn's 3 stacks give 2 * 3 + 2 = 8, and a doubling acts on the written 5 alone, 5
    // * 2 + 2 = 12. Where the total can't be known outside a fight, only the rate of 2 is shown,
    // without the bonus.
    const std::pair<const char*, const char*> cases[] = {
        {"mode = 'Damage', value = 5", "[7]"},
        {"mode = 'Damage', value = 5, type = 'Strike'", "[7]x2"},
        {"mode = 'ModifyStatus', status = 'Shock', value = 5", "<4>"},
        {"mode = 'Damage', value = 7, modifier = 'Random'", "[5]-[9]"},
        {"mode = 'Damage', value = 4, modifier = 'CritIfEffect', of = 'Burn'", "[9!]"},
        {"mode = 'Damage', value = 2, modifier = 'ScalePerEffect', of = 'Burn'", "2 ([[8]])"},
        {"mode = 'Damage', value = 2, modifier = 'ScalePerEnemy'", "2"},
        {"mode = 'Damage', value = 2, modifier = 'ScalePerDamageDealt'", "2"},
        {"mode = 'Damage', value = 50, modifier = 'ScaleWithMaxHealth'", "50% ([17])"},
        {"mode = 'Damage', value = 5, modifier = 'EffectDoubleDamage', of = 'Growth'", "[7] ([[12]])"},
        {"mode = 'Damage', value = 5, modifier = 'DoubleDamageEffectTarget', of = 'Burn'", "[7] ([[12]])"},
    };
    for (const auto& [keys, expected] : cases) {
        const CardPtr card = HerosCard(keys);
        // Conditions and scales on Burn are read from this entity, so it has to be set before the
        // text is made.
        card->Effects()[0].SetAffectedEntity(Monster);
        EXPECT_EQ(Marked(card->Effects()[0].GetEffectValueStr(card, true)), expected) << keys;
    }
}

TEST_F(CardTextTest, TheRateOfADamageLineCountsItsDamageDoublings) {
    for (const char* modifier : {"ScalePerEnemy", "ScalePerDamageDealt"}) {
        const CardPtr card = HerosCard(fmt::format("mode = 'Damage', value = 3, modifier = '{}'", modifier));
        // This counts doublings, so 1 means 3 * 2 = 6.
        card->DamageDoubledThisTurn = 1;
        EXPECT_EQ(card->Effects()[0].GetEffectValueStr(card, true), "6") << modifier;
    }
}

TEST_F(CardTextTest, KeywordsSurroundTheText) {
    const CardPtr card = HerosCard(
        "id = 9000, text = 'Draw {0}. ', mode = 'Draw', flags = ['Stasis', 'Legendary', 'Charred', 'Retained', "
        "'Removed']");
    // The keywords have a fixed order whatever the order of the flags: three go before the text
    // and two after it. The space that ends the written text must not show up twice.
    EXPECT_EQ(card->Description(), "Charred. Legendary. Stasis. Draw 1. Retained. Removed.");
    card->ForceTemporary();
    // Temporary takes the place of Removed at the end.
    EXPECT_THAT(card->Description(), testing::EndsWith("Retained. Temporary."));
}

TEST_F(CardTextTest, OnlyACardWithLinesNeedsAText) {
    EXPECT_EQ(DefineCard("id = 9003")->GetDescription(), "");
    // The definition without lines above must log nothing; only the one with a Draw line is
    // expected to raise this error.
    ExpectError("Card with ID 9003 has no description.");
    EXPECT_EQ(DefineCard("id = 9003, mode = 'Draw'")->GetDescription(), "");
}

TEST_F(CardTextTest, ATextThatAsksForMoreThanItsLinesGiveShowsNothing) {
    // One line fills one place, so {1} is left over. The whole text is then dropped instead of
    // being shown half filled.
    const CardData* card = DefineCard("id = 9004, text = 'Draw {0}, then {1}.', mode = 'Draw', value = 2");
    ExpectError("Card with ID 9004 has a place in its text that no line fills");
    EXPECT_EQ(card->GetDescription(), "");
}

} // namespace
} // namespace Vesk
