// The portal's panel that tells what an area holds.
#include "core/ExtensionMethods.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/WorldMapSettings.h"
#include "engine/ui/Text.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "run/portal/PortalParts.h"
#include "run/portal/UIPortalMapRings.h"
#include "run/portal/UIScrollerWorldMap.h"

namespace Vesk {
namespace {

// How many low bits of the Vortex's entry in BossIndexByArea are read, one for each elite.
constexpr int VortexElites = 5;
constexpr int IdolsForLastVortexBoss = 3;

// An index outside the list gives null, which ShowEncounter skips.
const CombatEvent* EncounterAt(const std::vector<CombatEvent*>& encounters, int index) {
    return index >= 0 && index < std::ssize(encounters) ? encounters[index] : nullptr;
}

// The running adventure's own boss comes first, but only for areas of the current depth. Other
// areas use the index that was rolled. The Vortex cannot, since its entry holds elite bits, so
// there the consecutive wins choose the boss.
const CombatEvent* EndBossOf(AreaType area, const AreaEventSettings& settings) {
    const SaveData& profile = SaveLoad::Data();
    const AdventureData* adventure = AdventureSettings::Instance()->CurrentAdventure();
    if (adventure && adventure->FinalBossOverride && GetLevel(area) == profile.CurrentDepth) {
        return adventure->FinalBossOverride;
    }
    if (area != AreaType::TheVortex) {
        return EncounterAt(settings.BossEncounters, profile.PortalMapData->BossIndexByArea[GetIndex(area)]);
    }
    // With five wins, two idols give index 2 and three idols give index 3.
    const int lastRevealed = std::ssize(profile.ActivatedIdols) >= IdolsForLastVortexBoss ? 3 : 2;
    return EncounterAt(settings.BossEncounters, std::clamp(profile.ConsecutiveD4Wins, 0, lastRevealed));
}

} // namespace

// Only the first two depths have a dial to read; the areas of the deeper ones are fixed.
AreaType UIPortalMapRings::AreaAtDepth(int depth) const {
    if (depth == 1) return ScrollerDepth1->GetCurrentAreaAlignment();
    if (depth == 2) return ScrollerDepth2->GetCurrentAreaAlignment();
    return depth == 3 ? AreaType::FetidMarsh : AreaType::TheVortex;
}

void UIPortalMapRings::SetMapPanelNoSelection() {
    // At depth 0 the panel stays hidden, as DepthChanged has just left it.
    if (SaveLoad::Data().CurrentDepth > 0) ClearMapPanel(false);
}

void UIPortalMapRings::ClearMapPanel(bool hasSelection) {
    _MapDetailsContainer->SetActive(true);
    _MapDetailsContainerTitle->SetActive(hasSelection);
    _MapDetailsNoSelectionRow->SetActive(!hasSelection);
    // Rows are only ever switched on by Show, so those of the area shown before have to be cleared
    // here.
    for (const auto& line : _MapDetailsContainerIcons) line->SetActive(false);
}

void UIPortalMapRings::ShowMapPanel(int depth) {
    const SaveData& profile = SaveLoad::Data();
    // The lower bound also covers RefreshMapPanel before any depth has been shown, when the
    // remembered depth is still 0.
    if (depth < 1 || depth > profile.CurrentDepth || !IsShown || profile.RushMode) return;
    _MostRecentDepthShown = depth;

    const AreaType area = AreaAtDepth(depth);
    ClearMapPanel(true);
    _MapDetailsContainerTitle->SetTerm(area == AreaType::None ? "UI/Map_Random" : "UI/Map_" + NameOf(area));
    // A dial left on random has no area to look up, so the title stands alone.
    if (area == AreaType::None) return;
    ShowEnemies(area);
    ShowWeathersAndIdols(area);
}

void UIPortalMapRings::ShowEnemies(AreaType area) {
    const AreaEventSettings* settings = GameplayEventSettings::Instance()->GetAreaSetting(area);
    if (!settings) return;
    ShowEncounter(0, EndBossOf(area, *settings));
    if (area != AreaType::TheVortex) return;

    const int eliteBits = SaveLoad::Data().PortalMapData->BossIndexByArea[GetIndex(area)];
    for (int elite = 0, line = 1; elite < VortexElites && line < EnemyLines; ++elite) {
        if (eliteBits >> elite & 1) ShowEncounter(line++, EncounterAt(settings->EliteEncounters, elite));
    }
}

void UIPortalMapRings::ShowEncounter(int line, const CombatEvent* encounter) {
    if (!encounter || !encounter->MainEnemy()) return;
    _MapDetailsContainerIcons.at(line)->Show(encounter->GetPortraitSprite(), encounter->MainEnemy()->GetName());
}

void UIPortalMapRings::ShowWeathersAndIdols(AreaType area) {
    const PortalMap& portal = *SaveLoad::Data().PortalMapData;
    const WorldMapSettings& world = *WorldMapSettings::Instance();
    int line = EnemyLines;
    for (const WeatherType type : portal.WeatherTypesByAreaB[GetIndex(area)].WeatherTypes) {
        const WeatherSettings* weather = world.FindWeather(type);
        if (weather) _MapDetailsContainerIcons.at(line++)->Show(weather->WeatherSprite, weather->GetWeatherName(type));
    }
    for (const IdolType type : portal.IdolTypesByAreaB[GetIndex(area)].IdolTypes) {
        const IdolSettings* idol = world.FindIdol(type);
        if (idol) _MapDetailsContainerIcons.at(line++)->Show(idol->IdolSprite, idol->GetIdolName(type));
    }
}

} // namespace Vesk
