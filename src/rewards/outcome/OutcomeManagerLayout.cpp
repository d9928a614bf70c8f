/*
 * Builds the widgets of the reward screen: a backdrop and four pages for the recap, the card
 * offer, the item offer and the swap. Each page builder stores the widgets that change later in
 * the manager's visual references, through which the rest of the class fills, shows and hides
 * them. Input goes the other way: the buttons hold a reference to the manager and call its public
 * methods, often with the index of the slot pressed. The order of creation matters, since later
 * widgets are drawn over earlier ones and the index in a list is the index handed back.
 */
#include "core/Utils.h"
#include "core/settings/UISettings.h"
#include "rewards/RunInventory.h"
#include "rewards/Scenery.h"
#include "rewards/outcome/OutcomeManager.h"
#include "rewards/outcome/UIDraggableDiscardItem.h"
#include "ui/combat/cards/UICardBack.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIHealthBar.h"
#include "ui/combat/items/UIItemDescriptionPanel.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Motions.h"
#include "ui/toolkit/effects/Scalers.h"
#include "ui/toolkit/effects/UITextNumberChanger.h"

namespace Vesk {
namespace {

// Sets the length of the card list and of the three border lists, so CardChoice is called with 0
// to 3.
constexpr int CardSlots = 4;
constexpr int ItemPanels = 3;
// Also the limit on how many idol rewards GiveIdolReward can put into words; it compares its row
// counter with the list built from this.
constexpr int IdolRows = 4;

constexpr Vec2 PrizeSize{400, 480};
constexpr Vec2 RowSize{640, 88};
constexpr float OfferedCardScale = 1.45f;
constexpr float OfferedCardGap = 50; // any wider, and the outer two of four would zoom off a phone's screen
constexpr float LargeInterfaceScale = 1.08f;
constexpr float SocketSize = 132;
constexpr float CountingSeconds = 1.2f;
constexpr float TitleY = 350;
constexpr float ButtonsY = -450;

Widget<Node> Page(Parent screen, std::string name) {
    auto page = Box(screen, std::move(name)).Fill();
    PopsIn(page);
    // Pages start out of view, and ShowPage brings in the one that is wanted.
    StartParked(page);
    return page;
}

void PageTitle(Parent page, std::string_view term) { Banner(Box(page).Size(0).At(0, TitleY), term); }

Widget<Node> ButtonRow(Parent page) { return Box(page, "Buttons").At(0, ButtonsY).Row(Spacing::Loose).FitContent(); }

Widget<NativeTouchButton> RerollButton(Parent row, Action onClick) {
    auto button = Button(row, "UI/Outcome_UI_Reroll", std::move(onClick));
    Picture(button->Face, UISettings::Instance()->MarketItemsSprites[MarketItem::Reroller])
        .Size(52)
        .Anchor(Left, 20, 3);
    button->Clip = AudioClip("effects/card-shuffle");
    Tooltip(button, "UI/Outcome_UI_RerollTip");
    return button;
}

// ---- The recap

// Shrinks its one child when a reward has more rows than the screen has room for.
class KeptBetweenBarAndButtons : public Component {
protected:
    void LateUpdate() override {
        constexpr float Room = 770;
        // Expects a first child at all times, so the panel has to be created inside this node as
        // soon as the component is added.
        const Engine::Node& panel = *Node().Children().front();
        // Takes in the parent's scale, which enlarges the panel too, but not this node's own. With
        // its own scale included, each frame's result would feed into the next one.
        const float height = panel.Size().Y * panel.Scale.Y * Node().Parent()->Scale.Y;
        // The larger of the two values keeps the scale from going above 1. A height of 600 gives
        // 770 / 770 = 1, while 1100 gives 770 / 1100 = 0.7.
        Node().SetScale(Room / std::max(Room, height));
    }
};

// The pieces of a row that a caller may want to keep, so that the recap can change them after the
// layout is built.
struct RowParts {
    Widget<Image> Root;
    Widget<Image> Emblem;
    Widget<Text> Words;
};

RowParts RewardRow(Parent list, Sprite icon = {}, std::string_view term = {}) {
    auto row = Tile(list).Size(RowSize);
    auto emblem = Picture(row, icon).Size(68).Anchor(Left, Spacing::Normal);
    // The words start at 100 to stay clear of the emblem, which is 68 wide.
    return {row, emblem, Label(row, term, Left).Fill({.Left = 100, .Right = Spacing::Normal})};
}

// Moves the row's words up, to make room for an explanation.
Widget<Text> Explanation(const RowParts& row) {
    row.Root.Height(112);
    // The insets split the height of 112: the words get 8 to 48 from the top, which is 40, and the
    // explanation gets 48 to 106, which is 58. A change to one number has to be matched in the
    // others.
    row.Words.Fill({.Left = 100, .Bottom = 64, .Right = Spacing::Normal, .Top = 8});
    auto words = Caption(row.Root, {}, TopLeft).Fill({.Left = 100, .Bottom = 6, .Right = Spacing::Normal, .Top = 48});
    words->Style.Wraps = true;
    words->Style.Size = 24;
    return words;
}

Widget<NativeTouchButton> ActionRow(Parent list, std::string name, Sprite icon, Action onClick) {
    // Made without a term, because the wording changes with the count; the caller keeps the
    // button's label for that.
    auto button = Button(list, {}, std::move(onClick)).Named(std::move(name)).Size(RowSize);
    button->Picture->Sprite = Sprite("rewards/special-choice");
    Picture(button->Face, icon).Size(64).Anchor(Left, 20, 3);
    return button;
}

void BuildCardPrize(OutcomeManager& screen, Parent row) {
    auto& refs = screen.MainOutcomeVisualRefs;
    auto prize = Well(row).Size(PrizeSize);
    refs.ChooseCardObject = prize;
    refs.ChooseCardGlow = Sunburst(prize, Colors::Aether, 480).At(0, 36);
    refs.ChosenCard = Make<UIDraggableCard>(prize, DraggableCardMode::RewardCard).Scale(1.2f);

    // Lies over the chosen card and fills the whole well, so while it is shown a press anywhere on
    // the prize opens the card page.
    auto button = Pressable(prize, "ChooseCard", [&screen] { screen.ShowChooseCard(); }).Fill();
    auto fan = Box(button->Face).At(0, 36).With<Hover>(6.0f, 2.0f);
    // The middle card comes last so that it lies on top of the other two.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        // Squaring the side lowers both outer cards alike: -1 gives (-56, -12), 1 gives (56, -12)
        // and 0 stays at the centre. The turn below keeps its sign, so the outer cards lean apart.
        auto back = Make<Image>(fan).Size(UIDraggableCard::CardSize * 0.82f).At(side * 56, -12 * side * side);
        back.Rotate(side * -12).With<UICardBack>();
    }
    button->Clip = AudioClip("effects/card-flip");
    refs.ChooseCardButton = button;
    refs.ChooseCardText = Heading(button->Face).Size(370, 56).Anchor(Bottom, 0, 26);
}

void BuildItemPrize(OutcomeManager& screen, Parent row) {
    auto& refs = screen.MainOutcomeVisualRefs;
    auto prize = Well(row).Size(PrizeSize);
    refs.ChooseItemObject = prize;
    refs.ChooseItemGlow = Sunburst(prize, Colors::Gold, 480).At(0, 50);
    // The three chests share one spot, and each is kept on its own so that the recap can swap
    // them.
    refs.ChooseItemIcon_1 = Picture(prize, Sprite("rewards/chest-shut")).At(0, 70);
    refs.ChooseItemIcon_2 =
        Picture(prize, Sprite("rewards/chest-stirring")).At(0, 70).With<UILanternSwinger>(5.0f, 1.5f);

    // The whole box opens the chest: its full bar, which says to choose an item, looks pressable too.
    auto button = Pressable(prize, "ChooseItem", [&screen] { screen.ShowChooseItem(); }).Fill();
    // Belongs to the button's face, unlike the other two chests, so it comes and goes with the
    // button.
    refs.ChooseItemIcon_3 = Picture(button->Face, Sprite("rewards/chest-open")).At(0, 73).With<Hover>(5.0f, 2.0f);
    Heading(button->Face, "UI/Outcome_UI_OpenChest").Size(370, 48).Anchor(Bottom, 0, 124);
    button->Clip = AudioClip("effects/chest");
    refs.ChooseItemButton = button;

    // Pill and bar are centred on the same height: the pill reaches from 63 to 119 and the bar
    // from 72 to 110, which leaves a rim of 9 above and below. Both come after the button, so they
    // are drawn over it.
    Pill(prize).Size(340, 56).Anchor(Bottom, 0, 63);
    refs.EnergyBar = Make<UIHealthBar>(prize, HealthBarMode::Energy).Size(320, 38).Anchor(Bottom, 0, 72);
    refs.EnergyText = Number(prize, 30).Size(340, 44).Anchor(Bottom, 0, 14).Tint(Colors::Gold);
}

void BuildIdolRows(OutcomeRecapMainVisualReferences& refs, Parent list) {
    auto block = Tile(list).Width(RowSize.X).Column(0, Left).FitHeight();
    block.Padding({.Left = 100, .Bottom = 12, .Right = Spacing::Normal, .Top = 10});
    refs.IdolRewardObject = block;
    // Kept out of the column, where it would take up a line and push the words down.
    Picture(block, UISettings::Instance()->ShrineIcon).Size(68).Anchor(Left, Spacing::Normal).OutsideLayout();
    Label(block, "UI/Outcome_UI_IdolReward", Left).Size(520, 38).Tint(Colors::Gold);
    for (int i = 0; i < IdolRows; ++i) {
        auto line = Paragraph(block, {}, Left).Size(520, 36);
        // The same line is stored twice, here as a node to show or hide and below as the text to
        // write. Both lists run from top to bottom, the order in which GiveIdolReward fills them.
        refs.IdolRewardSubObject.push_back(line);
        refs.IdolRewardTexts.push_back(line);
    }
}

void BuildRewardRows(OutcomeManager& screen, Parent list) {
    auto& refs = screen.MainOutcomeVisualRefs;
    // The column stacks the rows in the order they are made, so moving a block here moves it on
    // the screen.
    auto upgrade = ActionRow(list, "UpgradeCard", Icon("anvil-impact", "gold"), [&screen] { screen.UpgradeCard(); });
    refs.UpgradeCardObject = upgrade;
    refs.UpgradeRewardText = upgrade->Label;
    auto removal = ActionRow(list, "RemoveCard", Icon("card-burn", "ember"), [&screen] { screen.RemoveCard(); });
    refs.RemoveCardObject = removal;
    refs.RemoveRewardText = removal->Label;
    BuildIdolRows(refs, list);

    // The status and market rows start with neither icon nor words, as both depend on the award.
    // Health and mana have a fixed icon and a changing text. The map row is fixed altogether, so
    // only its root is kept.
    const RowParts status = RewardRow(list);
    refs.BuffRewardObject = status.Root;
    refs.BuffRewardImage = status.Emblem;
    refs.BuffRewardText = status.Words;
    refs.BuffRewardTooltip = Explanation(status);

    const RowParts market = RewardRow(list);
    refs.MarketRewardObject = market.Root;
    refs.MarketRewardImage = market.Emblem;
    refs.MarketRewardText = market.Words;
    refs.MarketRewardTooltip = Explanation(market);

    const RowParts health = RewardRow(list, Icon("heart-plus", "red"));
    refs.HPReward = health.Root;
    refs.HPRewardText = health.Words;
    const RowParts mana = RewardRow(list, Icon("water-drop", "mana"));
    refs.ManaReward = mana.Root;
    refs.ManaRewardText = mana.Words;
    refs.MapReward = RewardRow(list, Icon("treasure-map", "parchment"), "UI/Outcome_UI_MapHorizontalReward").Root;
}

OutcomeCurrencyVisualReferences Counter(Parent row, Currency currency) {
    auto pill = Pill(row).Size(230, 76);
    Picture(pill, CurrencyIcon(currency)).Size(76).Anchor(Left, 10, 4);
    // The number changer sits on the text itself and counts up to a new amount over
    // CountingSeconds instead of jumping to it.
    auto number = Number(pill, 40).Fill({.Left = 84, .Right = 24}).Add<UITextNumberChanger>(CountingSeconds);
    return {pill, number};
}

void BuildConfirmation(OutcomeManager& screen, Parent page) {
    const auto dialog = Dialog(page, "UI/Outcome_UI_ConfirmTitle", {860, 420});
    auto answers = Box(dialog.Body).Anchor(Bottom).Row(Spacing::Loose).FitContent();
    // Captures the node and not `dialog`, which is a local and gone by the time the button is
    // pressed. Cancelling only hides the dialog, so the recap stays as it was.
    Button(answers, "UI/Global_Cancel", [&root = *dialog.Root] { HideOffscreen(root); });
    Button(answers, "UI/Global_Confirm", [&screen] { screen.ConfirmContinue(); });
    screen.MainOutcomeVisualRefs.ConfirmContinuePanel = dialog.Root;
    screen.MainOutcomeVisualRefs.ConfirmContinuePanelText = Paragraph(dialog.Body).Fill({.Bottom = 100});
    StartParked(dialog.Root);
}

void BuildRecapPage(OutcomeManager& screen) {
    constexpr float LeastWidth = 720;
    auto& refs = screen.MainOutcomeVisualRefs;
    auto page = Page(screen, "RecapPage");
    refs.SetActiveContainer = page;
    Sunburst(page, Colors::Gold.WithAlpha(0.3f), 1700);

    // The stage carries the platform's scale and the box inside it carries the shrinking. They
    // must stay two nodes, parent and child, because KeptBetweenBarAndButtons sets its own scale
    // and reads its parent's.
    auto stage = Box(page).At(0, -10).With<ScalingChangerPerPlatform>(1.0f, LargeInterfaceScale);
    auto panel = Panel(Box(stage).With<KeptBetweenBarAndButtons>()).Column(Spacing::Normal).FitContent();
    panel.Padding({.Left = 48, .Bottom = 24, .Right = 48, .Top = 76});
    refs.RewardsPanel = panel;
    Banner(panel, "UI/Outcome_UI_Title");
    auto prizes = Box(panel, "Prizes").Row(Spacing::Normal).FitContent();
    BuildCardPrize(screen, prizes);
    BuildItemPrize(screen, prizes);
    BuildRewardRows(screen, Box(prizes, "Rows").Column(Spacing::Tight).FitContent());

    auto currencies = Box(panel, "Currencies").Row(Spacing::Normal).FitContent();
    // The row is kept as a whole next to its counters, so that it can be hidden in one step.
    refs.CurrencyGroup = currencies;
    refs.CurrencyGold = Counter(currencies, Currency::Gold);
    refs.CurrencyAetherMat = Counter(currencies, Currency::AetherMat);
    refs.CurrencyExp = Counter(currencies, Currency::Experience);
    // An empty strip with no height that keeps the panel from getting narrow when few rewards are
    // shown. With 48 of padding on each side, the panel is at least 816 wide.
    Box(panel).Size(LeastWidth, 0);

    // Hangs on the page and not in the panel, so it keeps its size and place when the panel
    // shrinks.
    refs.ContinueButton = MainButton(page, "UI/Global_Continue", [&screen] { screen.MainContinue(); }).At(0, ButtonsY);
    // Built last so that the dialog covers the rest of the page.
    BuildConfirmation(screen, page);
}

// ---- The offers

Widget<Node> SpecialBorder(Parent slot, Color color, Sprite icon, std::string_view term) {
    // Has the size and scale of the offered card, so the insets below are measured from the card's
    // edge. Negative ones reach outwards: 110 for the glow and 12 for the frame, each enlarged by
    // the scale.
    auto border = Box(slot).Size(UIDraggableCard::CardSize).Scale(OfferedCardScale);
    Glow(border, color.WithAlpha(0.8f)).Fill(-110);
    Make<Image>(border, Sprite("rewards/special-border")).Fill(-12).Tint(color);
    // With a height of 40 and an offset of -58, the tag's upper edge lies 18 below the card and so
    // 6 below the frame.
    auto tag = Pill(border).Size(190, 40).Anchor(Bottom, 0, -58);
    Picture(tag, icon).Size(44).Anchor(Left, 2);
    Label(tag, term).Fill({.Left = 44, .Right = 14})->Style.Size = 20;
    return border;
}

void BuildCardPage(OutcomeManager& screen) {
    auto& refs = screen.CardVisualRefs;
    auto page = Page(screen, "CardPage");
    refs.SetActiveContainer = page;
    Sunburst(page, Colors::Aether.WithAlpha(0.4f), 1800);
    PageTitle(page, "UI/Outcome_UI_ChooseCard");

    auto offer = Box(page, "Offer").At(0, -10).Row(OfferedCardGap).FitContent();
    offer.With<ScalingChangerPerPlatform>(1.0f, LargeInterfaceScale);
    for (int i = 0; i < CardSlots; ++i) {
        // The slot has the enlarged size itself, since the card inside is enlarged by its scale,
        // which does not change its size. This way the row spaces the cards as they are seen.
        auto slot = Box(offer, fmt::format("Card{}", i)).Size(UIDraggableCard::CardSize * OfferedCardScale);
        // The index is captured by value, because the loop variable is gone when the press comes.
        auto pick = slot.Add<NativeTouchButton>([&screen, i] { screen.CardChoice(i); });
        pick->Clip = AudioClip("effects/card-pick");
        pick->IsPassiveInput = Utils::IsMobile(); // a finger that stays on a card is only reading it
        // Each slot gets all three borders, and the lists share its index, so entry 2 of any of
        // them belongs to card 2. They are made before the card and therefore lie behind it.
        refs.MonsterBorders.push_back(
            SpecialBorder(slot, Colors::Bad, Icon("fangs", "red"), "UI/Outcome_UI_MonsterCard"));
        refs.WeatherBorders.push_back(
            SpecialBorder(slot, Colors::Teal, Icon("raining", "teal"), "UI/Outcome_UI_WeatherCard"));
        refs.ShrineBorders.push_back(
            SpecialBorder(slot, Colors::Aether, UISettings::Instance()->ShrineIcon, "UI/Outcome_UI_IdolCard"));
        // A view that is large itself zooms less.
        refs.Cards.push_back(Make<UIDraggableCard>(slot, DraggableCardMode::RewardCard).Scale(OfferedCardScale));
        refs.Cards.back()->IsPassiveInput = !pick->IsPassiveInput; // so that both get the press
    }

    auto buttons = ButtonRow(page);
    Button(buttons, "UI/Global_Back", [&screen] { screen.CardContinue(); });
    auto preview = Pill(buttons).Size(360, 76);
    // The new state is not passed on, as the handler takes no argument; the toggle itself is kept
    // in the references.
    refs.UpgradeButton =
        Toggle(preview, "UI/Outcome_UI_ShowUpgraded", [&screen](bool) { screen.OnShowUpgradedToggled(); }).Width(300);
    refs.RerollButton = RerollButton(buttons, [&screen] { screen.RerollCards(); });
}

void BuildItemPage(OutcomeManager& screen) {
    auto& refs = screen.ChooseItemVisualRefs;
    auto page = Page(screen, "ItemPage");
    refs.SetActiveContainer = page;
    Sunburst(page, Colors::Gold.WithAlpha(0.45f), 1800);
    PageTitle(page, "UI/Outcome_UI_ChooseItem");

    auto offer = Box(page, "Offer").At(0, 6).Row(56).FitContent();
    for (int i = 0; i < ItemPanels; ++i) {
        auto panel = Make<UIItemDescriptionPanel>(offer);
        auto take = MainButton(panel, "UI/Outcome_UI_TakeItem", [&screen, i] { screen.ItemChoice(i); });
        // A child of the panel, so it is hidden along with it, but outside its layout, so it does
        // not stretch it. At a height of 84 and an offset of -100, it hangs 16 below the panel.
        take.Named(fmt::format("TakeItem{}", i)).Size(280, 84).Anchor(Bottom, 0, -100).OutsideLayout();
        refs.ItemPanels.push_back(panel);
    }

    auto buttons = ButtonRow(page);
    Button(buttons, "UI/Outcome_UI_SkipItem", [&screen] { screen.SkipItem(); }).Width(420);
    refs.RerollButton = RerollButton(buttons, [&screen] { screen.RerollItems(); });
}

// ---- The swap

MultiSwapDraggableItemReferences Handle(Parent parent, std::string name, int index) {
    // The socket stays in place while the tile inside it is dragged. The tile is a little smaller,
    // so the rim of the socket shows around it.
    auto socket = Well(parent).Size(SocketSize);
    auto handle = Tile(socket).Named(std::move(name)).Size(SocketSize - Spacing::Tight);
    auto picture = Picture(handle).Fill(12);
    // The index tells the drag component which item it stands for, in the numbering that
    // MultiSwapDragDropItem takes.
    return {socket, picture, handle.Add<UIDraggableDiscardItem>(index)};
}

void BuildDiscardArea(OutcomeManager& screen, Parent row) {
    auto& refs = screen.MultiSwapVisualRefs;
    auto area = Panel(row).Size(860, 660);
    refs.DragAvailableContainer = area;
    Paragraph(area, "UI/Outcome_UI_DiscardMaxItems").Size(760, 80).Anchor(Top, 0, -28);

    // The box comes first, so that the handles are drawn over it.
    auto box = Picture(area, Sprite("rewards/discard")).Named("DiscardBox").At(190, -150);
    refs.DiscardTargetContainer = box;
    Heading(area, "UI/Outcome_UI_GiveUp").Size(300, 44).At(190, -286).Tint(Colors::Bad);
    Heading(area, "UI/Outcome_UI_Carried").Size(400, 44).At(0, 188);
    Heading(area, "UI/Outcome_UI_NewItem").Size(300, 44).At(-190, -50);
    refs.ReplaceButton = Button(area, "UI/Outcome_UI_Replace", [&screen] { screen.MultiSwapHideDiscard(); })
                             .Size(260, 64)
                             .At(-190, -266);

    // Shares its centre with the new item's handle and is made first, so that it shines from
    // behind.
    Glow(area, Colors::Gold.WithAlpha(0.6f), 280).At(-190, -150);
    // Uses -1 as its index, so it cannot be mistaken for a held item, whose indices start at 0.
    refs.DiscardNewItem = Handle(Box(area).At(-190, -150), "NewItem", OutcomeManager::GiveUpNewItem);
    auto carried = Box(area, "Carried").At(0, 90).Row(Spacing::Normal).FitContent();
    // One handle for each trinket slot of the run, so the index of a handle is also the slot that
    // its item would free.
    for (int i = 0; i < RunInventory::TrinketSlots; ++i)
        refs.DiscardListCurrentItems.push_back(Handle(carried, fmt::format("HeldItem{}", i), i));
}

void BuildSwapPage(OutcomeManager& screen) {
    auto& refs = screen.MultiSwapVisualRefs;
    auto page = Page(screen, "SwapPage");
    refs.SetActiveContainer = page;
    PageTitle(page, "UI/Outcome_UI_SwapItem");

    auto row = Box(page).At(0, -50).Row(56).FitContent();
    // The new item's description stands to the left of the discard area, since the row places its
    // children in the order they are made.
    refs.ItemDescriptionPanel = Make<UIItemDescriptionPanel>(row);
    BuildDiscardArea(screen, row);

    auto buttons = ButtonRow(page);
    Button(buttons, "UI/Global_Back", [&screen] { screen.MultiSwapBack(); });
    refs.DiscardButton = Button(buttons, "UI/Outcome_UI_SkipItem", [&screen] { screen.SkipItem(); }).Width(420);
    // Passes true to keep the new item; turning it down goes through SkipItem on the button
    // before.
    refs.ContinueButton = MainButton(buttons, "UI/Global_Continue", [&screen] { screen.MultiSwapContinue(true); });
}

} // namespace

void OutcomeManager::BuildLayout() {
    // Made first so that it lies behind all four pages.
    Make<AreaBackdrop>(*this);
    BuildRecapPage(*this);
    BuildCardPage(*this);
    BuildItemPage(*this);
    BuildSwapPage(*this);
    // The screen as a whole starts out of view as well. OpenAsPopup, for one, brings it in before
    // a page is chosen, so both the screen and one of its pages must be shown for anything to
    // appear.
    StartParked(*this);
}

} // namespace Vesk
