/*
 * Fills and drives the panels around the map: the camp with its rest offer, the objectives of the
 * adventure and the icons of the lasting effects. Refresh derives what they show from the
 * inventory, the profile and the settings, so it has to be called again after those change. A rest
 * runs from ClickOnRest, which opens the offer, to ConfirmRest, which spends it and sends the run
 * to an event. RemainingRests is the state they share: the count, the button and the glow follow
 * from it.
 */
#include "run/mapscreen/MapIconsManager.h"

#include "app/audio/AudioManager.h"
#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/GameplayEventSettings.h"
#include "engine/animation/Clip.h"
#include "rewards/RunInventory.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rules/combatants/HitResult.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "run/map/MapCreatorConfiguration.h"
#include "run/mapscreen/MapFightPreviewManager.h"
#include "run/mapscreen/MapManager.h"
#include "run/mapscreen/MapNodeScript.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

namespace {

constexpr float LowHealthRatio = 0.4f;
constexpr float FoldedObjectivesY = 155;
constexpr float FooterSpeed = 2400;
constexpr int LastRushStop = 6, LastShortRushStop = 5;

// The next node holds the boss that the run is after.
bool IsOnFinalStretch() {
    // No map has been built yet, or ClearMap has just dropped the old one.
    if (!MapNodeScript::CurrentNode) return false;
    const GameplayCoordinator& run = *GameplayCoordinator::Instance();
    const SaveData& profile = SaveLoad::Data();
    if (profile.RushMode) {
        return run.CurrentLayer() == (profile.CurrentDepth < DeepestDepth ? LastRushStop : LastShortRushStop);
    }
    // Layers count from 0, so with 12 of them the last is layer 11, and this holds on layer 10: 10
    // + 2 == 12.
    return run.EffectiveDepth() == 0 && run.CurrentLayer() + 2 == MapManager::GetMapConfig().LayerCount;
}

std::string ObjectivesOf(const AdventureData& adventure) {
    const SaveData& profile = SaveLoad::Data();
    const int events = int(adventure.Events.size());
    // The progress is a fraction of the events. Rounding keeps an inexact one from losing a line:
    // 0.66 of 3 events is 1.98, which counts as 2 done.
    const int done = RoundToInt(profile.CurrentAdventureProgress * float(events));
    std::string lines;
    // An adventure without events still gets one line. It is not struck out, since done is 0 then.
    for (int i = 0; i < std::max(events, 1); ++i) {
        const std::string line = Translate(
            Format("Adventures/Adventure_Objective_{0}_{1}_{2}", int(adventure.Type), profile.CurrentAdventureStep, i));
        if (i > 0) lines += '\n';
        lines += i < done ? "<s>" + line + "</s>" : line;
    }
    return lines;
}

} // namespace

void MapIconsManager::NewMap() {
    SetMapButtonCount();
    DismissRest();
}

void MapIconsManager::Refresh() {
    const bool isHurt = RunInventory::Instance()->CurrentPlayer->CurrentHealthRatio() <= LowHealthRatio;
    // The glow needs a rest to spend. At a maximum health of 100, a player with 39 left is advised
    // to rest, one with 41 is not, unless the boss comes next.
    AdviseRest(RemainingRests > 0 && (isHurt || IsOnFinalStretch()));
    SetMapButtonCount();
    RefreshObjectives();
    RefreshEffects();
}

void MapIconsManager::Update() {
    const MapFightPreviewManager& spyglass = *MapFightPreviewManager::Instance();
    const bool isSpying = bool(spyglass.PreviewedMapNodeScript);
    float& y = _Footer->AnchoredPosition.Y;
    // The target is read anew each frame, so the footer follows the preview's height as it changes
    // and sinks back to 0 without it. At 60 frames a second it moves 40 units a frame.
    y = MoveTowards(y, isSpying ? spyglass.ShownHeight() : 0, FooterSpeed * Time::Delta());
}

// ---- Resting

void MapIconsManager::SetMapButtonCount() {
    RestCountText->SetText(Format("×{0}", RemainingRests));
    RestMapButton->Interactable = RemainingRests > 0;
}

void MapIconsManager::DismissRest() { RestConfirmContainer->SetActive(false); }

void MapIconsManager::AdviseRest(bool advises) {
    RestGlow->SetActive(advises);
    if (advises) return RestAnimation->Play();
    RestAnimation->Stop();
    // Stopping alone would leave the campfire at whatever size the clip had reached.
    RestAnimation->Sample({}, 0);
}

// The offer's text and the healing itself both take their numbers from here, so they agree. The
// amount is a share of the maximum, not of the health that is missing: a share of 0.3 with a
// maximum of 80 gives {30, 24, 80}.
MapIconsManager::RestHealing MapIconsManager::HealthToRestoreOnRest() {
    const int maxHealth = RunInventory::Instance()->CurrentPlayer->MaxHealth();
    const float share = GameplayEventSettings::Instance()->CurrentAreaSettings()->RestMaxHPHealPercentage;
    return {RoundToInt(share * 100), RoundToInt(share * float(maxHealth)), maxHealth};
}

void MapIconsManager::ClickOnRest() {
    if (NavManager::Instance()->MapPreviewIsHappening) return;
    // Any tap that gets this far puts the glow out, until the next Refresh judges the need again.
    AdviseRest(false);
    // The button works as a toggle: a second tap closes the open offer.
    if (RemainingRests <= 0 || RestConfirmContainer->IsActive()) return DismissRest();
    const RestHealing healing = HealthToRestoreOnRest();
    RestConfirmText->SetText(Translate("UI/Map_UI_RestText", healing.Percent, healing.Amount, healing.MaxHealth));
    RestConfirmContainer->SetActive(true);
    MapFightPreviewManager::Instance()->ForceHide();
}

void MapIconsManager::ConfirmRest() {
    DismissRest();
    // Checked again at the moment of spending, so that the count cannot drop below 0 here.
    if (RemainingRests <= 0) return;
    RunInventory& inventory = *RunInventory::Instance();
    inventory.CurrentPlayer->ModifyHealthDirectly(HealthToRestoreOnRest().Amount, HitResult::HealIgnoreRecovery);
    inventory.HasRested = true;
    --RemainingRests;
    // Has to follow the decrement. After the last rest it shows ×0 and disables the button.
    SetMapButtonCount();
    PlayUISound(AudioClip("effects/rest"));

    GameplayCoordinator& run = *GameplayCoordinator::Instance();
    ++run.Restarts; // the way back to the map takes it off again
    run.GoTo(GameplayEventSettings::Instance()->CurrentAreaSettings()->GetRandomRestEvent());
}

// ---- Reminders

void MapIconsManager::HandleQuestObjectiveTapped() {
    float& y = QuestHelperPanelImage->AnchoredPosition.Y;
    // Two positions take turns: 0 is open, FoldedObjectivesY is folded.
    y = y > 0 ? 0 : FoldedObjectivesY;
}

void MapIconsManager::RefreshObjectives() {
    const AdventureData* adventure = AdventureSettings::Instance()->CurrentAdventure();
    QuestHelperPanel->SetActive(adventure != nullptr);
    if (adventure) QuestTextList->SetText(ObjectivesOf(*adventure));
}

void MapIconsManager::RefreshEffects() {
    const auto& effects = RunInventory::Instance()->GlobalCombatAppliedEffects;
    // Runs over the fixed set of icons rather than the effects. With 3 effects the first three
    // icons are filled and the others hidden, and the check below keeps the index inside the list
    // of effects.
    for (std::size_t i = 0; i < MapEffectIcons.size(); ++i) {
        const MapEffectIcon& icon = MapEffectIcons[i];
        icon.MainObject->SetActive(i < effects.size());
        if (i >= effects.size()) continue;
        const AppliedEffectType type = effects[i].AppliedEffectType;
        const int value = AppliedEffectSettings::GetEffectValue(type, Faction::Player, 0);
        icon.EffectImage->Sprite = AppliedEffectSettings::GetData(type).Sprite;
        icon.EffectDuration->SetText(Format("x{0}", effects[i].CombatsDuration));
        // The description is a pattern, and the effect's value for the player's side is put into
        // it.
        icon.Description->SetTexts(AppliedEffectSettings::GetEffectName(type),
                                   Format(AppliedEffectSettings::GetEffectDescription(type), value));
    }
}

} // namespace Vesk
