/*
 * Checks the engine's basic pieces: seeded random numbers, rounding, smoothing and translated
 * text. The random sequences are compared with a reference file, each line of which names a seed,
 * a call and the expected draws; Draws turns the call's name into real calls. The other cases set
 * up their own values and look at limits and missing input.
 */
#include <fstream>
#include <numeric>

#include "engine/base/Random.h"
#include "engine/localization/Localization.h"
#include "support/SceneTest.h"
#include "support/TestFiles.h"

using namespace Engine;

namespace {

// Takes the generator by value, so the draws start from the state it was handed over in.
std::vector<int> Draws(SeededRandom random, const std::string& call) {
    if (call == "Next(0,0) Next(5,5) Next(1) Next()") {
        // Elements in a braced list are evaluated from left to right, so the draws come in the
        // order that the name gives.
        return {random.Next(0, 0), random.Next(5, 5), random.Next(1), random.Next()};
    }
    if (call == "10000th Next()") {
        for (int i = 1; i < 10000; ++i) random.Next();
        return {random.Next()};
    }
    if (call == "Shuffle") {
        std::vector<int> order(10);
        std::iota(order.begin(), order.end(), 0);
        // Shuffles from the end: each round swaps a place drawn below n with place n - 1, which
        // then stays as it is.
        for (int n = 10; n > 1; --n) std::swap(order[random.Next(n)], order[n - 1]);
        return order;
    }
    std::vector<int> draws(8);
    for (int& draw : draws) {
        // Names not handled before this end up as Next(-15,15), so a new kind of call in the
        // reference file needs its own branch.
        draw = call == "Next()" ? random.Next() : call == "Next(100)" ? random.Next(100) : random.Next(-15, 15);
    }
    return draws;
}

TEST(SeededRandom, MatchesTheReferenceSequences) {
    std::ifstream file(TestFile("engine/seeded-random.tsv"));
    int cases = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('#')) continue;
        const auto callStart = line.find('\t') + 1;
        const auto callEnd = line.rfind('\t');
        // Reading the seed stops at the first tab, so the whole line can be passed.
        const auto draws = Draws(SeededRandom(std::stoi(line)), line.substr(callStart, callEnd - callStart));
        EXPECT_EQ(fmt::format("{}", fmt::join(draws, " ")), line.substr(callEnd + 1)) << line;
        ++cases;
    }
    // A missing or empty file would skip the loop and pass without a single comparison.
    EXPECT_GT(cases, 0);
}

TEST(Math, RoundingGoesToEvenAndSaturates) {
    using Limits = std::numeric_limits<int>;
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond int stop at
    // its limits, and NAN becomes 0.
    const std::pair<float, int> cases[] = {
        {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.5001f, 3}, {3e9f, Limits::max()}, {-Infinity, Limits::min()}, {NAN, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(Math, SmoothingKeepsToItsSpeedCapAndArrivesWithoutOvershoot) {
    constexpr float MaxSpeed = 300;
    constexpr float Frame = 1.0f / 60;
    float position = 0;
    float velocity = 0;
    for (int i = 0; i < 600; ++i) {
        // The velocity is carried from one call to the next, so it has to live outside the loop.
        // At most 300 / 60 = 5 units are covered per frame.
        const float next = SmoothDamp(position, 1000, velocity, 0.25f, MaxSpeed, Frame);
        ASSERT_GE(next, position);
        ASSERT_LE(next - position, MaxSpeed * Frame);
        position = next;
    }
    EXPECT_NEAR(position, 1000, 0.01f);
}

using Terms = SceneTest;

TEST_F(Terms, FormatInAnyOrderAndReportWhatIsMissing) {
    // Inserted values are not searched again, so the "{0}" that comes in for {1} stays. The
    // unknown {x} stays too, and the surplus value is ignored.
    EXPECT_EQ(Format("{1} {x} {0}{1}", 7, "{0}", "surplus"), "{0} {x} 7{0}");
    ExpectError("No value for {2}");
    EXPECT_EQ(Format("{2}", 1), "{2}");
    ExpectError("no term \"Test/Absent\"");
    EXPECT_EQ(Translate("Test/Absent"), "Test/Absent");
}

TEST_F(Terms, FollowTheLanguageAndFallBackOnEnglish) {
    Localization::SetTerm("Test/Yes", "Yes");
    Localization::SetTerm("Test/No", "No");
    Localization::SetTerm("Test/Yes", "Oui", "French");
    int changes = 0;
    Localization::LanguageChangedEvent().Add([&changes] { ++changes; });
    Localization::SetLanguage("French");
    Localization::SetLanguage("Unheard-of");
    // Only the change to French counts; the unknown language leaves French in place, and its
    // missing "No" comes from English.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Translate("Test/Yes") + Translate("Test/No"), "OuiNo");
    EXPECT_EQ(*Localization::Find("Test/Yes", "English"), "Yes");
}

} // namespace
