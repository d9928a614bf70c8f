// Pages through the whole catalogue as the game draws it. With PALVORIA_SHOTS, the pages are its contact sheets.
#include "CardViewFixture.h"
#include "engine/ui/Text.h"

namespace Vesk {
namespace {

constexpr int Columns = 8;
// Three rows of 8 make 24 views to a page.
constexpr int CardsPerPage = 3 * Columns;
constexpr float SmallestLegibleRules = 17;

using CatalogueSheets = CardViewFixture;

void ExpectLegible(UIDraggableCard& view) {
    SCOPED_TRACE(view.CurrentCard()->CardName());
    EXPECT_FALSE(view.Node().Find("Name")->Get<Text>()->Overflows());
    EXPECT_TRUE(view.Node().Find("Art")->Get<Image>()->Sprite);
    Text& rules = *view.Node().Find("Rules")->Get<Text>();
    // The rules text may shrink to 17 but no further, so words that would fit only in smaller
    // print count as overflowing. The setting stays on the view when it is used again.
    rules.Style.MinSize = SmallestLegibleRules;
    EXPECT_FALSE(rules.Overflows()) << "its text is too long";
}

TEST_F(CatalogueSheets, EveryCardHasAPictureAndRoomForItsWords) {
    std::vector<Ref<UIDraggableCard>> views;
    for (int slot = 0; slot < CardsPerPage; ++slot) {
        const int column = slot % Columns, row = slot / Columns;
        // Slot 0 lies at (-840, 355), and slot 23, which is column 7 of row 2, at (840, -355).
        const Vec2 position{-840 + 240 * float(column), 355 - 355 * float(row)};
        views.push_back(Show(Strike, DraggableCardMode::RewardCard, position));
    }

    std::vector<int> ids;
    for (const auto& [id, card] : Catalogue().CardData) {
        if (id < Strike && id != Shrine) ids.push_back(id); // not the fixture's own
    }
    for (const bool upgraded : {false, true}) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const CardPtr card = NewCard(ids[i]);
            card->SetIsUpgraded(upgraded);
            // The views are made once and handed new cards, so card 24 goes to slot 0 again.
            views[i % CardsPerPage]->SetCurrentCard(card);
            ExpectLegible(*views[i % CardsPerPage]);
            // The frame and the picture wait until a page is full or the ids run out: i = 23
            // completes page 0.
            if ((i + 1) % CardsPerPage != 0 && i + 1 != ids.size()) continue;
            Step();
            if (!upgraded) Screenshot(fmt::format("catalogue-{:02}", i / CardsPerPage));
        }
    }
}

} // namespace
} // namespace Vesk
