/*
 * Checks that enums convert by name and number, and that records read from JSON keep their
 * defaults where the text says nothing and reject what does not fit.
 */
#include <gmock/gmock.h>

#include "platform/records/RecordCodec.h"

using namespace Platform;

namespace Samples {

// Clubs follows Hearts and so is 3. COUNT closes the list and is not a member: it is neither
// listed nor parsed.
NAMED_ENUM(Suit, Spades = 7, Hearts = 2, Clubs, COUNT = 8);
NAMED_FLAGS(Sides, None = 0, Left = 2, Right = 4, Top = -2147483648);

struct Hand {
    Suit Trump = Suit::Spades;
    std::array<int, 2> Tricks{1, 2};
    std::optional<std::string> Bid;

    RECORD_FIELDS(Hand, Trump, Tricks, Bid);
};

Hand FromJson(std::string_view json) {
    Hand hand;
    RecordCodec().Read(ParseJson(json), hand);
    return hand;
}

} // namespace Samples

using namespace Samples;

TEST(NamedEnum, KnowsItsMembersByNumberAndNotByPosition) {
    EXPECT_THAT(MembersOf<Suit>(), testing::ElementsAre(Suit::Spades, Suit::Hearts, Suit::Clubs));
    EXPECT_EQ(NameOf(Suit(3)), "Clubs");
    EXPECT_EQ(NameOf(Suit(5)), "5");
    EXPECT_EQ(ParseEnum<Suit>("Spades"), Suit(7));
    EXPECT_EQ(ParseEnum<Suit>("COUNT"), std::nullopt);
}

TEST(NamedEnum, TheSignBitIsAFlagLikeAnyOther) {
    const Sides sides = Sides::Left | ParseEnum<Sides>("Top").value();
    EXPECT_TRUE(HasFlag(sides, Sides::Top));
    // Every flag asked for must be set, and Right is not.
    EXPECT_FALSE(HasFlag(sides, Sides::Top | Sides::Right));
    EXPECT_EQ(fmt::to_string(sides), "Left, Top");
}

TEST(RecordJson, KeepsTheDefaultOfWhatTheTextLacks) {
    const Hand hand = FromJson(R"({"Tricks": [9], "Trump": null, "Retired": 1})");
    // Null and absent fields leave the default, a short array replaces only its first elements,
    // and an unknown name is skipped.
    EXPECT_EQ(WriteJson(RecordCodec().Write(hand)), R"({"Trump":7,"Tricks":[9,2],"Bid":null})");
}

TEST(RecordJson, RefusesWhatDoesNotFit) {
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    for (const char* json : {"{", "[]", R"({"Bid": 3})", R"({"Tricks": [4294967296]})", deep.c_str()}) {
        EXPECT_THROW(FromJson(json), ParseError) << std::string_view(json).substr(0, 40);
    }
}
