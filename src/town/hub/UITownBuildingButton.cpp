/*
 * Builds and drives one building on the town screen: a pressable picture with a name sign, a lock
 * laid over it while it is unavailable, a tick and sparkles. What it shows is worked out from the
 * saved profile, the settings and the current quests, not remembered in the button. OnShown works
 * out the tick and the sparkles and then calls Refresh for the lock and the greying, and it runs
 * again when the quest or guild panel closes. A press leads through HandleClicked to the panel
 * that belongs to the building's type.
 */
#include "town/hub/UITownBuildingButton.h"

#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "engine/ui/ParticleSystem.h"
#include "town/BuildingLooks.h"
#include "town/Purse.h"
#include "town/forge/UIForgePanel.h"
#include "town/guild/UIGuildPanel.h"
#include "town/hub/TownScreenCoordinator.h"
#include "town/market/UIMarketPanel.h"
#include "town/quests/QuestManager.h"
#include "town/quests/UIQuestPanel.h"
#include "town/shrine/UIShrinePanel.h"
#include "ui/toolkit/theme/Feedback.h"

namespace Vesk {

namespace {

// The name sign hangs below the picture, and is pressed like the building.
constexpr float SignReach = 75;

// The guild hall waits for the mushroom forest to be defeated and the shrine for its unlocking
// adventure. Any other building is open from the start.
bool IsAvailable(Building building) {
    const SaveData& profile = SaveLoad::Data();
    if (building == Building::GuildHall) return HasFlag(profile.DefeatedAreas, AreaType::MushroomForest);
    return building != Building::Shrine || profile.HasCompleted(AdventureType::ShrineUnlock);
}

// The tick and the sparkles of the guild hall both rest on this answer. A progress of 0 means the
// step is still open, and 1 or more counts as done.
bool IsAdventureStepDone() {
    return IsAvailable(Building::GuildHall) && SaveLoad::Data().CurrentAdventureProgress >= 1;
}

// A running adventure rules out a new one. Otherwise a single adventure is enough whose first
// step, number 0, has its condition met and whose type is not yet completed; later steps are
// passed over.
bool CanBeginNewAdventure() {
    const SaveData& profile = SaveLoad::Data();
    if (!IsAvailable(Building::GuildHall) || profile.CurrentAdventure != AdventureType::NONE) return false;
    return std::ranges::any_of(AdventureSettings::Instance()->AdventureData, [&](const AdventureData& step) {
        return step.StepNumber == 0 && step.IsConditionFulfilled() && !profile.HasCompleted(step.Type);
    });
}

// Looks at the first level alone. Once that is bought the forge stops asking for attention,
// however much the player can afford.
bool CanBuyFirstRestSupplies() {
    return SaveLoad::Data().ForgeUpgrades[Index(ForgeUpgrade::RestSupplies)] == 0 &&
           CanAfford(ProgressionSettings::Instance()->ForgeUpgradesCost[ForgeUpgrade::RestSupplies].at(0));
}

bool WantsAttention(Building building) {
    switch (building) {
        case Building::Board: return std::ranges::any_of(QuestManager::Instance()->CurrentQuests, &Quest::IsCompleted);
        case Building::Forge: return CanBuyFirstRestSupplies();
        case Building::GuildHall: return IsAdventureStepDone() || CanBeginNewAdventure();
        default: return false;
    }
}

} // namespace

void UITownBuildingButton::BuildLayout() {
    // The guild hall goes by a shorter name in the node and in the texts, so its term is "UI
    // Town/Building_Guild" and not one built from the enum name.
    const std::string name = _BuildingType == Building::GuildHall ? "Guild" : std::string(NameOf(_BuildingType));
    const std::string term = "UI Town/Building_" + name;
    const Sprite picture = PictureOf(_BuildingType);
    Self(*this).Named(name + "Plot").Size(picture.Size()).Pivot(Bottom);

    // The plot is as large as the picture, and the negative inset lets the press area reach 75
    // units below it, over the sign. The picture is then raised by the same 75 inside the button,
    // which puts its foot back on the plot's lower edge.
    auto button = Pressable(*this, name, [this] { HandleClicked(); }).Fill({.Bottom = -SignReach});
    Tooltip(button, term + "_Hint", term);
    _Button = button;
    // Not in the face, which turns see-through while the button cannot be used.
    _Image = Picture(button, picture).Anchor(Bottom, 0, SignReach);
    button.Node().Get<ControlFeedback>()->Moving = _Image->Node();

    auto sign = Pill(button).Size(220, 58).Anchor(Bottom, 0, SignReach - 46);
    Heading(sign, term).Fill({.Left = 24, .Right = 24}).Tint(Colors::Parchment)->Style.Size = 30;
    // The button does not answer while it is locked, so the lock tells why.
    auto lock = Pressable(*this, "Lock").Fill({.Bottom = -SignReach}).Z(1);
    lock->Clip = AudioClip("effects/error");
    lock->OnClick.Add([lock] { lock->HandleToggleTooltip(); });
    Tooltip(lock, term + "_Hint", term);
    Picture(lock->Face, Icon("padlock", "iron")).Size(56).Anchor(Bottom, -106, SignReach - 42);
    _Lock = lock;
    _CompletedMark = Picture(sign, Sprite("ui/tick")).Named("CompletedMark").Size(60).Anchor(Left, -22, 10);
    _Particles = Sparkles(*this, picture.Size() * 0.8f).Named("Attention");
    Badge(_Particles).Anchor(Center, 104, -picture.Size().Y / 2 + 6);
}

// The board opens its panel without hiding the buttons, so the closing of that panel is used as
// the signal to work out tick, sparkles and lock afresh.
void UITownBuildingButton::Start() {
    UIQuestPanel::Instance()->OnClosedEvent.Add(this, [this] { OnShown(); });
    UIGuildPanel::Instance()->OnClosedEvent.Add(this, [this] { OnShown(); });
}

void UITownBuildingButton::OnShown() {
    _CompletedMark->SetActive(_BuildingType == Building::GuildHall && IsAdventureStepDone());
    _Particles->SetActive(WantsAttention(_BuildingType));
    if (_Particles->IsActive()) _Particles->Play();
    Refresh();
}

void UITownBuildingButton::OnHidden() { _Particles->SetActive(false); }

// The button and the lock are switched in opposition, so just one of them answers a press: the
// button opens the panel, the lock toggles its hint.
void UITownBuildingButton::Refresh() {
    const bool isAvailable = IsAvailable(_BuildingType);
    _Button->Interactable = isAvailable;
    _Image->GreyAmount = isAvailable ? 0 : 1;
    _Image->Color = isAvailable ? Color::White() : Colors::Muted;
    _Lock->SetActive(!isAvailable);
}

void UITownBuildingButton::HandleClicked() {
    // The quest panel opens with the town's buttons still in place. For the other panels the
    // buttons go first, and UIMarketPanel::Close shows them again when the player is in town.
    if (_BuildingType != Building::Board) TownScreenCoordinator::Instance()->HideButtons();
    switch (_BuildingType) {
        case Building::GuildHall: return UIGuildPanel::Instance()->Open();
        case Building::Forge: return UIForgePanel::Instance()->Open();
        case Building::Board: return UIQuestPanel::Instance()->Open();
        case Building::Market: return UIMarketPanel::Instance()->Open();
        case Building::Shrine: return UIShrinePanel::Instance()->Open();
        case Building::NONE: return;
    }
}

} // namespace Vesk
