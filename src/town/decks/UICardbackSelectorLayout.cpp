/*
 * Builds the card back chooser on top of the shared Chooser, and its buy dialog. The widgets are
 * created once and stored in the selector's fields; their pictures, prices and visibility are
 * filled in later by RefreshCardbacks and ShowBuyPanel.
 */
#include "town/decks/Study.h"
#include "town/decks/UICardbackOption.h"
#include "town/decks/UICardbackSelector.h"
#include "ui/toolkit/effects/Switches.h"

namespace Vesk {
namespace {

// Also sets the paging, since RefreshCardbacks takes the number of tiles as its page size. In four
// columns the eight tiles make two rows.
constexpr int CardbacksPerPage = 8;
constexpr int Columns = 4;

} // namespace

void UICardbackSelector::BuildLayout() {
    const auto chooser =
        Chooser(*this, "Editor/Cardback_Title", [this](int pages) { TurnPage(pages); }, [this] { Close(); });
    _ChosenCardback = Picture(chooser.Showcase).Size(330, 462);
    _PreviousPageButton = chooser.Previous;
    _NextPageButton = chooser.Next;

    chooser.Page.Grid({176, 246}, {84, 42}, Columns).Padding(Insets{.Top = 24});
    for (int i = 0; i < CardbacksPerPage; ++i) {
        _Cardbacks.push_back(Make<UICardbackOption>(chooser.Page).Named(fmt::format("Cardback{}", i)));
    }

    // The hint is a child of the page, whose grid would otherwise give it a cell like a ninth
    // tile.
    _UnlockObject = Tile(chooser.Page).Named("UnlockHint").Size(420, 116).Anchor(BottomRight, 0, -122).OutsideLayout();
    _UnlockText = Paragraph(_UnlockObject).Fill(12);
    _UnlockToggle = _UnlockObject->Add<ToggleableObject>();
    PopsIn(_UnlockObject);

    CurrencyPill(*this, {Currency::Gold, Currency::AetherMat}).Anchor(TopRight, -Spacing::OptionsCorner, -26);
    BuildBuyPanel();
    StartParked(*this);
}

void UICardbackSelector::BuildBuyPanel() {
    const auto dialog = Dialog(*this, "Editor/Cardback_Buy", {820, 700}, [this] { HideBuyPanel(); });
    _BuyImage = Picture(dialog.Body).Size(310, 434).Anchor(Top, 0, -10);

    auto offers = Box(dialog.Body).Size(720, 90).Anchor(Bottom).Row(Spacing::Normal);
    // The buttons get no label of their own: the price texts placed on their faces below serve as
    // one, and ShowBuyPanel writes them for the card back on offer.
    _GoldBuyButton = Button(offers, {}, [this] { BuyCardbackGold(); }).Named("PayGold").Size(280, 90);
    Label(offers, "Editor/Cardback_Or").Width(70);
    _AetherBuyButton = Button(offers, {}, [this] { BuyCardbackAether(); }).Named("PayAether").Size(280, 90);
    _GoldText = Price(_GoldBuyButton->Face, Currency::Gold);
    _AetherText = Price(_AetherBuyButton->Face, Currency::AetherMat);

    _BuyObject = dialog.Root;
    StartParked(_BuyObject);
}

} // namespace Vesk
