/*
 * Checks the text form of a deck list in both directions, and how the reader treats text that
 * people have edited or mangled. Everything goes through Read, which fixes the limits and the
 * cards on offer, so no game content is needed. The fixture is SceneTest because malformed input
 * is reported as logged errors, which a test has to announce.
 */
#include "support/SceneTest.h"
#include "town/decks/DeckListText.h"

using namespace Vesk;
using Ids = std::vector<int>;

namespace {

using DeckListTextTest = SceneTest;

// Cards below 100 are common, those below 200 epic, 230 is rare and 1040 common; no other is on offer.
std::optional<Rarity> RarityOf(int id) {
    if (id < 100 || id == 1040) return Rarity::Common;
    if (id < 200) return Rarity::Epic;
    return id == 230 ? std::optional(Rarity::Rare) : std::nullopt;
}

// Small limits that a short list can exceed: names of 5 characters, a pool of 3 cards and 1 epic
// in it.
std::optional<SavedCardSet> Read(std::string_view text) {
    return DeckListText::Read(text, {.RarityOf = RarityOf, .NameLength = 5, .PoolSize = 3, .Epics = 1});
}

TEST_F(DeckListTextTest, WritesTheExactTextAndReadsItBack) {
    const std::string text = DeckListText::Write({.Name = "Fire",
                                                  .IconId = 12,
                                                  .HeroName = "Mira",
                                                  .Deck = {{7, 2, "Spark"}, {1040, 1, "Blaze"}},
                                                  .Pool = {{230, 1, "Ember"}}});
    // Blaze is written first although it was given second, and ids are padded to four digits.
    // Reading keeps the order of the text, hence 1040 before the two 7s.
    EXPECT_EQ(text, "#Fire\n12\nMira\n\n#STARTING DECK#\nx1 (1040) Blaze\nx2 (0007) Spark\n\n#POOL#\nx1 (0230) Ember");

    const SavedCardSet set = Read(text).value();
    EXPECT_EQ(set.DeckName, "Fire");
    EXPECT_EQ(set.SpriteId, 12);
    EXPECT_EQ(set.DeckListIDs, (Ids{1040, 7, 7}));
    EXPECT_EQ(set.PoolListIDs, Ids{230});
}

TEST_F(DeckListTextTest, KeepsToTheLimits) {
    const struct {
        const char* Cards;
        // In the first case five copies of card 7 shrink to two, and x0 still counts as one card.
        // In the second, the card before any # line is dropped, and so is 999, which is not on
        // offer. In the third, the second # starts the pool: 100 enters once, 101 would be a
        // second epic, 1 enters once, 230 fills the third place and 2 comes too late.
        Ids Deck, Pool;
    } cases[]{
        {"#\nx3 (0007)\nx2 (0007)\nx0 (0008)", {7, 7, 8}, {}},
        {"x1 (0001)\r\n#\rx1 (0230)\r\nx1 (0999)\nx1 ( +2 )", {2}, {}},
        {"#\n#\nx2 (0100)\nx1 (0101)\nx1 (0001)\nx1 (0001)\n#\nx1 (0230)\nx1 (0002)", {}, {100, 1, 230}},
    };
    for (const auto& [cards, deck, pool] : cases) {
        const SavedCardSet set = Read(std::string("#Name\n1\n") + cards).value();
        EXPECT_EQ(set.DeckListIDs, deck) << cards;
        EXPECT_EQ(set.PoolListIDs, pool) << cards;
    }
}

TEST_F(DeckListTextTest, SkipsTenLinesOfChatAndCutsTheNameByCharacters) {
    std::string chat;
    for (int line = 0; line < 10; ++line) chat += "look at this\n";
    // Five characters are kept, not five bytes: Æ and ø take two bytes each in UTF-8.
    EXPECT_EQ(Read(chat + "#Ærøskøbing\n1\n#\nx1 (0001)")->DeckName, "Ærøsk");
    // The eleventh line is taken as the name even without a #, and its first character is dropped
    // whole, although é has two bytes.
    EXPECT_EQ(Read(chat + "émore\n1\n#\nx1 (0001)")->DeckName, "more");
}

TEST_F(DeckListTextTest, LogsWhatIsMalformedAndReadsOn) {
    ExpectError("Clipboard contains invalid lines.");
    ExpectError("icon");
    // The id must fill four places between the brackets, so "(7)" is refused while "( +2 )" passes
    // above.
    for (const char* line : {"x", "x1", "x1 (7) Spark", "x1 (007", "xx (0007)", "x1 (+-07)", "x1 (    )"}) {
        EXPECT_FALSE(DeckListText::ParseStringToCard(line)) << line;
    }
    const SavedCardSet set = Read("#Name\n12th\n#\nx1 (7)\nx1 (0008)").value();
    // An icon that is not purely a number becomes 0, and the bad card line is skipped without
    // losing the next one.
    EXPECT_EQ(set.SpriteId, 0);
    EXPECT_EQ(set.DeckListIDs, Ids{8});

    for (const char* text : {"", "hello", "#Name", "#Name\n1\n#\nx1 (0999)"}) EXPECT_FALSE(Read(text)) << text;
}

} // namespace
