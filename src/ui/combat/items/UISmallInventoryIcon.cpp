/*
 * Shows one carried item, or the Time Rock, with a short drop-in animation and an optional circle
 * or counter read from the hero's state. The owner calls Activate first and then SetItem or
 * SetFeather, while DeActivate wipes the icon for its next use. SetItem runs RefreshUniqueItems,
 * which also decides through NeedsToBeRefreshed whether the grid must keep calling it.
 */
#include "ui/combat/items/UISmallInventoryIcon.h"

#include "combat/CombatManager.h"
#include "core/settings/UISettings.h"
#include "rewards/RunInventory.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

constexpr float FadeInDuration = 0.5f;
constexpr float BackCircleAlpha = 0.6f;

// The items with an indicator, by what their bonus waits for.
enum WatchedItem {
    // These values are compared with ItemId() in RefreshUniqueItems. An item that is not listed
    // here gets no indicator.
    EveryFewCardsTrinket = 40016,
    FirstStrikeItem = 30036,
    OtherFirstStrikeItem = 10035,
    FirstSpellItem = 30037,
    NoShieldItem = 30033,
    LowHealthItem = 30008,
    HighManaItem = 30025,
    NoLuckItem = 20004,
};

} // namespace

void UISmallInventoryIcon::BuildLayout() {
    IsPassiveInput = true;
    Self(*this).Size(56);
    _BackCircle = Make<Image>(*this, Sprite("ui/round")).Fill();
    _FrontCircle = Make<Image>(*this, Sprite("ui/ring")).Named("Indicator").Fill(-6);
    _Icon = Picture(*this).Fill(5);
    _Text = Number(*this, 24).Named("Counter").Size(32).Anchor(BottomRight, 8, -8);
    // This has to come last, since DeActivate uses _Text and _FrontCircle.
    DeActivate();
}

void UISmallInventoryIcon::Activate() {
    Activated = true;
    NeedsToBeRefreshed = false;
    _FadeInTimer = FadeInDuration;
    // Posing before the icon is shown keeps it from appearing for a moment at the scale and alpha
    // of its last use.
    Pose();
    SetActive(true);
}

void UISmallInventoryIcon::DeActivate() {
    CurrentItem = nullptr;
    Activated = IsFeather = NeedsToBeRefreshed = false;
    // The counter and circle are cleared here because SetItem leaves them alone for an item
    // without an indicator, which would otherwise inherit those of the item before.
    _Text->SetText("");
    _FrontCircle->SetActive(false);
    SetActive(false);
}

void UISmallInventoryIcon::SetItem(ItemPtr item) {
    if (!item) return;
    CurrentItem = std::move(item);
    _Icon->Sprite = CurrentItem->GetItemData()->Icon;
    RefreshUniqueItems();
}

void UISmallInventoryIcon::SetFeather() {
    IsFeather = true;
    _Icon->Sprite = UISettings::Instance()->MarketItemsSprites[MarketItem::TimeRock];
}

void UISmallInventoryIcon::Update() {
    if (_FadeInTimer <= 0) return;
    _FadeInTimer -= Time::Delta();
    Pose();
}

// It drops into place from twice its size.
void UISmallInventoryIcon::Pose() {
    // With 0.25 s left, progress is 0.5 and arrived 0.25, so the icon has alpha 0.25, the back
    // circle 0.15 and the scale is 1.75. The last step can take the timer below zero; the clamp
    // then holds the pose at full alpha and scale 1.
    const float progress = Clamp01(1 - _FadeInTimer / FadeInDuration);
    const float arrived = progress * progress;
    _Icon->SetAlpha(arrived);
    _BackCircle->SetAlpha(BackCircleAlpha * arrived);
    Node().SetScale(2 - arrived);
}

void UISmallInventoryIcon::RefreshUniqueItems() {
    if (!CurrentItem) return;
    const Entity& hero = *RunInventory::Instance()->CurrentPlayer;
    // Set ahead of the switch because the watched cases return straight out of it; the default
    // case takes it back. CurrentPlayer must exist by now, as it is dereferenced unchecked.
    NeedsToBeRefreshed = true;
    switch (CurrentItem->ItemId()) {
        case EveryFewCardsTrinket: return ShowCountToCritical(hero);
        case FirstStrikeItem:
        case OtherFirstStrikeItem: return ShowCircle(!hero.UsedStrikeThisTurn, Colors::Good);
        case FirstSpellItem: return ShowCircle(!hero.UsedSpellThisTurn, Colors::Good);
        case NoShieldItem: return ShowCircle(hero.CurrentShield() == 0, Colors::Good);
        case LowHealthItem: return ShowCircle(hero.IsOnLowHealth(), Colors::Good);
        case HighManaItem: return ShowCircle(hero.IsOnHighMana(), Colors::Good);
        case NoLuckItem:
            // The circle is a warning here: either chance above zero lights it in the bad colour.
            return ShowCircle(hero.GetAttributeValue(AttributeType::EvadeChance) > 0 ||
                                  hero.GetAttributeValue(AttributeType::CriticalChance) > 0,
                              Colors::Bad);
        default: NeedsToBeRefreshed = false;
    }
}

void UISmallInventoryIcon::ShowCircle(bool isLit, Color color) {
    _FrontCircle->SetActive(isLit);
    _FrontCircle->Color = color;
}

void UISmallInventoryIcon::ShowCountToCritical(const Entity& hero) {
    // The cast is to a reference, so an item with this id that is not a Trinket throws
    // std::bad_cast.
    const auto& bonuses = dynamic_cast<const Trinket&>(*CurrentItem).TrinketItemData->BonusAttributes;
    const auto every =
        std::ranges::find(bonuses, AttributeType::EveryXSpellOrStrikeIsACrit, &BonusAttribute::AttributeType);
    // Without that bonus there is no interval to count by, and the text and circle stay as they
    // are.
    if (every == bonuses.end()) return;

    const auto [isNext, count] = hero.IsEveryXSpellOrStrike(every->BonusValue());
    _Text->SetText(std::to_string(count));
    _Text->Color = isNext ? Colors::Good : Color::White();
    ShowCircle(isNext, Colors::Good);
}

void UISmallInventoryIcon::OnPointerEnter(Vec2 position) {
    // The Time Rock's icon has no item to describe, so hovering it opens no panel.
    if (!CurrentItem) return;
    TouchElement::OnPointerEnter(position);
    const CombatManager& combat = *CombatManager::Instance();
    combat.AppliedEffectKeywords->RefreshItemCombatEffect(CurrentItem);
    combat.UIPlayerEntity()->PlaceTooltip(*combat.AppliedEffectKeywords);
}

void UISmallInventoryIcon::OnPointerExit(Vec2 position) {
    TouchElement::OnPointerExit(position);
    CombatManager::Instance()->AppliedEffectKeywords->Hide();
}

} // namespace Vesk
