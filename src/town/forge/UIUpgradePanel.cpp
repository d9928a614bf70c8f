/*
 * Fills and runs a row that sells upgrade levels for the forge, the market or the shrine. A
 * Refresh method records which upgrade the row stands for, and CurrentLadder then finds its level,
 * limit and costs, so display and sale share one path. A sale pays, raises the level in the
 * profile and raises OnUpgraded, on which the enabled rows update their prices. Call a Refresh
 * before using a row: until then it stands for the first forge upgrade.
 */
#include "town/forge/UIUpgradePanel.h"

#include "app/audio/AudioManager.h"
#include "core/Utils.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/UISettings.h"
#include "engine/ui/ParticleSystem.h"
#include "town/BuildingLooks.h"
#include "town/Purse.h"
#include "town/shrine/UIShrinePanel.h"

namespace Vesk {

Event<> UIUpgradePanel::OnUpgraded;

namespace {

constexpr int TapsToFindTheSecret = 10;

std::string Green(std::string_view text) { return Utils::ColorizeString(Colors::Good, text); }

// What a level gives, and what the next one would.
std::string Step(int level, bool isAtTop, int perLevel = 1) {
    // Level 2 with 5 per level gives "10 -> 15"; at the top it gives just "10".
    return Green(isAtTop ? std::to_string(level * perLevel)
                         : Format("{0} -> {1}", level * perLevel, (level + 1) * perLevel));
}

// The spyglass's second level adds a clause to its first. Whichever is for sale is green.
std::string DescribeSpyglass(const std::string& term, int level) {
    // The first text has a slot for the second. Level 0 leaves the slot empty and colours the
    // clause green, level 1 puts the green second clause in it, and from level 2 on nothing is
    // green.
    const std::string first = Translate(term + "_1"), second = Translate(term + "_2");
    if (level == 0) return Green(Format(first, ""));
    return Format(first, level == 1 ? Green(second) : second);
}

std::string Describe(ForgeUpgrade upgrade, int level, bool isAtTop) {
    const std::string term = Format("UI Town/Forge_Upgrade_{0}_Description", NameOf(upgrade));
    if (upgrade == ForgeUpgrade::Spyglass) return DescribeSpyglass(term, level);
    const int effect = ProgressionSettings::Instance()->ForgeUpgradesEffects[upgrade];
    // These two upgrades count one more than their level: with an effect of 1, level 0 reads "1 ->
    // 2". The bare level goes along as a second argument, here "0 -> 1".
    const int freeLevels = IsAnyOf(upgrade, ForgeUpgrade::ItemChoices, ForgeUpgrade::RestSupplies) ? 1 : 0;
    return Translate(term, Step(freeLevels + level, isAtTop, effect), Step(level, isAtTop));
}

} // namespace

void UIUpgradePanel::BuildLayout() {
    constexpr float textLeft = 128, textRight = 232;
    auto row = Self(*this).With<Image>(Sprite("ui/tile"));
    auto socket = Well(row).Size(96).Anchor(Left, 16);
    _UpgradeIcon = Picture(socket).Fill(Spacing::Tight);
    // The level bar covers 240 to 400 from the right edge, so the name stops at 232 + 190 = 422.
    _NameText = Heading(row).Span(TopLeft, TopRight, {.Left = textLeft, .Right = textRight + 190}).Height(38);
    // At sets both coordinates, so the X that Span gave is passed back in.
    Self(_NameText).Pivot(Top).At(_NameText->Node().AnchoredPosition.X, -9);
    _NameText->Style.Align = Left;
    _NameText->Style.Size = 28;
    _DescriptionText = Paragraph(row, {}, Left).Fill({textLeft, 8, textRight, 46});
    _DescriptionText->Style.Size = 24;

    const auto level = Bar(row, Colors::Ember, {160, 32});
    level.Track.Anchor(TopRight, -textRight - 8, -13);
    _ProgressBar = level.Fill;
    _ProgressText = level.Value;

    _Button = PriceButton(row, "Upgrade", _CostText, [this] { HandleUpgradeButtonDown(); }).Anchor(Right, -18, -2);
    _MasteredText = Label(row, "UI Town/Upgrade_Mastered").Width(200).Anchor(Right, -18).Tint(Colors::Gold);
    // Starts hidden, and only the forge's Refresh can show it.
    auto ribbon = Pill(row).Size(184, 34).Anchor(TopRight, -26, 10).Inactive();
    Label(ribbon, "UI Town/Upgrade_Recommended").Fill().Tint(Colors::Good)->Style.Size = 20;
    _RecommendedText = ribbon;

    // Lies over the icon and stays off unless RefreshShrine finds the shrine at its top level.
    auto secret = Pressable(socket, "SecretShrineButton", [this] { SecretShrineButtonTapped(); }).Fill().Inactive();
    _SecretShrineButton = secret;
    _Sparks = StarBurst(socket, Colors::Ember);
}

void UIUpgradePanel::OnEnable() {
    // A sale in one row can leave too little for another, so each enabled row checks its price
    // again.
    OnUpgraded.Add(this, [this] { RefreshCost(); });
}

// Level refers to the profile itself, so raising it through the result changes the saved data. Get
// a new ladder for each use instead of keeping one.
UIUpgradePanel::Ladder UIUpgradePanel::CurrentLadder() const {
    SaveData& profile = SaveLoad::Data();
    const ProgressionSettings& settings = *ProgressionSettings::Instance();
    if (const auto* forge = std::get_if<ForgeUpgrade>(&_Upgrade)) {
        return {profile.ForgeUpgrades[Index(*forge)], settings.ForgeUpgradesMaxValue[*forge],
                settings.ForgeUpgradesCost[*forge]};
    }
    if (const auto* market = std::get_if<MarketUpgrade>(&_Upgrade)) {
        return {profile.MarketUpgrades[Index(*market)], settings.MarketUpgradesMaxValue[*market],
                settings.MarketUpgradesCost[*market]};
    }
    return {profile.ShrineUpgrades, settings.GetMaxShrineLevel(), settings.ShrineUpgradeCost};
}

void UIUpgradePanel::Refresh(ForgeUpgrade upgrade) {
    _Upgrade = upgrade;
    const Ladder ladder = CurrentLadder();
    // Recommended until its first level is bought.
    _RecommendedText->SetActive(upgrade == ForgeUpgrade::RestSupplies && ladder.Level == 0);
    Show(UISettings::Instance()->ForgeUpgradeSprites[upgrade],
         Format("UI Town/Forge_Upgrade_{0}_Name", NameOf(upgrade)), Describe(upgrade, ladder.Level, ladder.IsAtTop()));
}

void UIUpgradePanel::Refresh(MarketUpgrade upgrade) {
    _Upgrade = upgrade;
    const Ladder ladder = CurrentLadder();
    // A finished market row disappears, while a forge row stays and shows that it is mastered.
    SetActive(!ladder.IsAtTop());
    const std::string term = Format("UI Town/Market_Upgrade_{0}", NameOf(upgrade));
    const int effect = ProgressionSettings::Instance()->MarketUpgradesEffects[upgrade];
    Show(UISettings::Instance()->MarketUpgradeSprites[upgrade], term + "_Name",
         Translate(term + "_Description", Step(ladder.Level, ladder.IsAtTop(), effect)));
}

void UIUpgradePanel::RefreshShrine() {
    _Upgrade = ShrineLevel{};
    // The count starts over with each refresh, so taps from before it don't add up.
    _SecretTaps = 0;
    const Ladder ladder = CurrentLadder();
    // At its top level the row stays as long as the shrine isn't uncapped, since it holds the
    // secret button.
    SetActive(!ladder.IsAtTop() || !SaveLoad::Data().UncappedShrine);
    _SecretShrineButton->SetActive(ladder.IsAtTop());
    Show(UISettings::Instance()->ShrineUpgradeSprite, "UI Town/Shrine_Upgrade_Name",
         Translate("UI Town/Shrine_Upgrade_Description", Step(ladder.Level, ladder.IsAtTop())));
}

// The name comes as a term to translate, the description as finished text.
void UIUpgradePanel::Show(Sprite icon, std::string_view nameTerm, std::string_view description) {
    const Ladder ladder = CurrentLadder();
    _UpgradeIcon->Sprite = icon;
    _NameText->SetTerm(nameTerm);
    _DescriptionText->SetText(description);
    _ProgressText->SetText(Format("{0} / {1}", ladder.Level, ladder.MaxLevel));
    _ProgressBar->FillAmount = InverseLerp(0, ladder.MaxLevel, ladder.Level);
    RefreshCost();
}

void UIUpgradePanel::RefreshCost() {
    const Ladder ladder = CurrentLadder();
    _Button->SetActive(!ladder.IsAtTop());
    _MasteredText->SetActive(ladder.IsAtTop());
    // Stops before NextCost, which reads the cost at the current level: with three costs, level 3
    // has no entry and at() would throw.
    if (ladder.IsAtTop()) return;
    ShowPrice(*_CostText, ladder.NextCost());
    _Button->Interactable = CanAfford(ladder.NextCost());
}

void UIUpgradePanel::HandleUpgradeButtonDown() {
    const Ladder ladder = CurrentLadder();
    // The order matters: a row at its top must not look up a price, and the level rises only once
    // the payment has gone through.
    if (ladder.IsAtTop() || !TryPay(ladder.NextCost())) return;
    ++ladder.Level;
    _Sparks->Restart();
    // The market and the shrine refresh their rows as they hear of the sale.
    const auto* forge = std::get_if<ForgeUpgrade>(&_Upgrade);
    if (forge) Refresh(*forge);
    PlayUISound(forge ? AudioClip("effects/anvil") : AudioClip("effects/build"));
    // Raised last, so that listeners see the new level and what is left after paying.
    OnUpgraded.Invoke();
}

void UIUpgradePanel::SecretShrineButtonTapped() {
    // Nine taps do nothing; the tenth opens the secret panel and hides this button until a refresh
    // shows it again.
    if (++_SecretTaps < TapsToFindTheSecret) return;
    UIShrinePanel::Instance()->ShowSecretPanel();
    _SecretShrineButton->SetActive(false);
}

} // namespace Vesk
