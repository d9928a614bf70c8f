// How a run goes from one screen to the next.
#include "app/SceneCoordinator.h"
#include "app/audio/AudioManager.h"
#include "app/options/SettingsManager.h"
#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/Utils.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/WorldMapSettings.h"
#include "rewards/RunInventory.h"
#include "rewards/events/EndOfRunEvent.h"
#include "rewards/events/NCEManager.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rewards/outcome/OutcomeManager.h"
#include "rewards/recap/UIEndOfRunPanel.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "run/mapscreen/MapFightPreviewManager.h"
#include "run/mapscreen/MapIconsManager.h"
#include "run/mapscreen/MapManager.h"
#include "run/mapscreen/MapNodeScript.h"
#include "ui/combat/backdrop/UICombatBackgroundManager.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

namespace {

constexpr float TransitionDuration = 0.15f;
constexpr float MapFadeDuration = 0.5f;

// Places in an area's list of soundtracks. Where two follow each other, a coin decides.
constexpr int FightTrack = 1, EliteTrack = 3, BossTrack = 4, FinalBossTrack = 5;

Routine FadeOut(float duration) { return SceneCoordinator::Instance()->FadeOut(duration, false, false); }
Routine FadeIn(float duration) { return SceneCoordinator::Instance()->FadeIn(duration, false, false); }

// Shows these and parks the run's other screens.
void ShowOnly(std::initializer_list<const Component*> shown) {
    // These are the screens that get parked. A new one must be added here, or it would stay up
    // beside the others. An instance that does not exist is null and is skipped.
    const Component* screens[]{MapManager::Instance(), NavManager::Instance(),     CombatManager::Instance(),
                               NCEManager::Instance(), OutcomeManager::Instance(), UIEndOfRunPanel::Instance()};
    for (const Component* screen : shown) {
        if (screen) ShowCenterScreen(*screen);
    }
    for (const Component* screen : screens) {
        if (screen && !Contains(shown, screen)) HideOffscreen(*screen);
    }
}

AreaType AreaAfter(AreaType area, AreaType forceArea) {
    const SaveData& profile = SaveLoad::Data();
    // Rush mode wins even over a forced area. Without either, an area whose level is not 1 to 3 is
    // followed by itself.
    if (profile.RushMode) return AreaType::TheVortex;
    if (forceArea != AreaType::None) return forceArea;
    switch (GetLevel(area)) {
        case 1: return profile.PortalMapData ? profile.PortalMapData->ChosenSecondArea : AreaType::MonsterPrairie;
        case 2: return AreaType::FetidMarsh;
        case 3: return AreaType::TheVortex;
        default: return area;
    }
}

std::optional<int> VortexTrackFor(MapType encounter) {
    if (encounter == MapType::MiddleBoss) return BossTrack;
    if (encounter != MapType::End) return {};
    const SaveData& profile = SaveLoad::Data();
    // The streak picks the track: 4 wins with 3 idols are held to 3, giving 5 + 3 = 8, while with
    // 2 idols they are held to 2, giving 7. The area's list must reach that far, as PlayAreaTrack
    // uses at().
    const int longestStreak = profile.ActivatedIdols.size() > 2 ? 3 : 2;
    return FinalBossTrack + std::clamp(profile.ConsecutiveD4Wins, 0, longestStreak);
}

std::optional<int> TrackFor(MapType encounter) {
    switch (encounter) {
        case MapType::FightNormal: return Utils::FlipCoin() ? FightTrack : FightTrack + 1;
        case MapType::FightElite: return EliteTrack;
        case MapType::MiddleBoss:
        case MapType::End: return Utils::FlipCoin() ? BossTrack : BossTrack + 1;
        // No track means that CombatStart leaves the music as it is.
        default: return {};
    }
}

void AddIdols(CombatEvent& fight, IdolType idols) {
    // Adding once lets callers combine sources that overlap, as SetForcedConditions does with
    // portal and forced idols.
    for (const IdolSettings* idol : IdolsIn(idols)) AddOnce(fight.IdolData, idol);
}

// Encounters are shared, so whatever an earlier fight left on this one is overwritten.
void SetConditions(CombatEvent& fight, const WeatherSettings* weather, IdolType idols) {
    fight.WeatherData = weather;
    fight.IdolData.clear();
    AddIdols(fight, idols);
}

// A fight that stands on no node has only the weather and the idols that it asks for.
void SetForcedConditions(CombatEvent& fight, AreaType area) {
    const bool hasWeather = fight.ForcedWeather != WeatherType::None;
    SetConditions(fight, hasWeather ? WorldMapSettings::Instance()->FindWeather(fight.ForcedWeather) : nullptr,
                  fight.ForceIdols ? Combined(PortalIdolsOf(area)) : IdolType::NONE);
    AddIdols(fight, fight.ForcedIdols);
}

// False when there is no adventure or it asks for no detector, so only a needed but missing one
// leads to NoDetectorEvent. Empty trinket slots are null and do not match.
bool LacksDetector() {
    const AdventureData* adventure = AdventureSettings::Instance()->CurrentAdventure();
    if (!adventure || adventure->DetectorItemId <= 0) return false;
    return std::ranges::none_of(RunInventory::Instance()->Trinkets, [&](const TrinketPtr& trinket) {
        return trinket && trinket->ItemId() == adventure->DetectorItemId;
    });
}

AbstractScriptableEvent* EventOf(const MapNode& node) {
    // A rest gets its event when the node is entered, from the current area's settings, and not
    // from the node.
    if (node.Type == MapType::Rest)
        return GameplayEventSettings::Instance()->CurrentAreaSettings()->GetRandomRestEvent();
    if (node.Type == MapType::Adventure && LacksDetector()) return AdventureSettings::Instance()->NoDetectorEvent;
    return node.NodeEvent;
}

} // namespace

Routine GameplayCoordinator::Transition(AbstractScriptableEvent* nextEvent, int combatSeed, int combatMonsterSeed,
                                        int combatWeatherSeed, int combatCreationSeed, AreaType forceArea) {
    if (!nextEvent) throw std::invalid_argument("The run was sent on to no event");
    if (const auto keywords = UIKeywordDescriptionPanel::Instance()) keywords->Hide();
    // The new event becomes current before anything is shown, since the methods below read
    // _CurrentEvent. The previous one may be null, and ReturnToMap then neither fades nor touches
    // the restart count.
    AbstractScriptableEvent* previous = std::exchange(_CurrentEvent, nextEvent);
    auto* previousFight = dynamic_cast<CombatEvent*>(previous);
    // After a fight the screen goes dark before the sprites are unloaded, so they do not vanish in
    // view.
    if (previousFight) {
        co_await FadeOut(TransitionDuration);
        ResourcesManager::UnloadAllEntitySprites();
    }

    switch (nextEvent->GetEventType()) {
        case ScreenType::Map:
            // The map is the run's checkpoint, and no run may be saved, nor resumed, with a dead hero.
            if (EndRunIfHeroIsDead()) break;
            co_await ReturnToMap(previous != nullptr,
                                 {combatSeed, combatMonsterSeed, combatWeatherSeed, combatCreationSeed}, forceArea);
            break;
        case ScreenType::Combat: co_await EnterFight(previousFight != nullptr); break;
        case ScreenType::NonCombatEvent: EventStart(); break;
        case ScreenType::Outcome: RewardStart(previousFight); break;
        case ScreenType::EndOfRun: EndOfRunStart(); break;
        default: break;
    }

    if (previousFight) co_await FadeIn(TransitionDuration);
}

Routine GameplayCoordinator::ReturnToMap(bool fades, FightSeeds seeds, AreaType forceArea) {
    if (fades) {
        co_await FadeOut(MapFadeDuration);
        // Takes back the 1 that EnterNode added, so a node seen through leaves the count as it
        // was. With 2 saved, entering writes 3 and returning writes 2; breaking off inside the
        // node leaves 3 for the resumed run. On the way from the starting reward to a first map
        // there is no saved run, and nothing to take back.
        if (SaveLoad::Data().OngoingRun) --Restarts;
    }
    if (CardDisplayer) CardDisplayer->Deactivate();
    // A new area is set up before MapStart, which refreshes and positions the map that exists by
    // then.
    if (const auto* event = dynamic_cast<MapEvent*>(_CurrentEvent); event && event->NextArea) MoveToNextArea(forceArea);
    MapStart();
    NavManager::Instance()->RefreshDepthTooltips();

    // The views of a new map open its first nodes as they start, and the checkpoint must hold that.
    co_await EndOfFrame();
    co_await EndOfFrame();
    SaveOngoingRun(seeds);
    if (fades) co_await FadeIn(MapFadeDuration);
}

void GameplayCoordinator::MoveToNextArea(AreaType forceArea) {
    // Must come before CurrentArea changes. The flag reaches the profile's next write with the
    // checkpoint that ReturnToMap saves afterwards.
    SaveLoad::Data().DefeatedAreas |= CurrentArea;
    CurrentArea = AreaAfter(CurrentArea, forceArea);
    if (const auto& fight = CombatManager::Instance()) fight->CombatBackgroundManager->Unload();
    MapManager::Instance()->ClearMap();
    MapManager::Instance()->InitializeMap(FreshSeed);
    PlayAreaTrack(MapTrack);
}

Routine GameplayCoordinator::EnterFight(bool followsFight) {
    if (followsFight) {
        // Two fights in a row share one checkpoint, so the second needs seeds of its own.
        // Transition has already darkened the screen in that case and will light it again, which
        // is why both fades here are skipped.
        RerollSeeds();
    } else {
        co_await FadeOut(TransitionDuration);
    }
    SetForcedConditions(dynamic_cast<CombatEvent&>(*_CurrentEvent), CurrentArea);
    CombatStart();
    if (!followsFight) co_await FadeIn(TransitionDuration);
}

void GameplayCoordinator::MapTransition(Ref<MapNodeScript> currentNode) { StartRoutine(EnterNode(currentNode)); }

// This leads from a map node into its event without going through Transition, so it sets
// _CurrentEvent itself. The work is done while the screen is dark: previews and sprites go, a
// fight gets the node's weather and idols, and only then does its screen start.
Routine GameplayCoordinator::EnterNode(Ref<MapNodeScript> view) {
    co_await FadeOut(TransitionDuration);
    MapIconsManager::Instance()->DismissRest();
    MapFightPreviewManager::Instance()->ForceHide();
    ResourcesManager::UnloadAllEntitySprites();

    const MapNode& node = view->MapNodeData();
    _CurrentEvent = EventOf(node);
    if (node.IsFight()) {
        SetConditions(node.Encounter(), node.Weather(), node.Idols);
        CombatStart();
    } else if (IsAnyOf(node.Type, MapType::Rest, MapType::RandomEvent, MapType::Adventure)) {
        EventStart();
    }
    co_await FadeIn(TransitionDuration);

    // The count is raised in the profile so that it is written now, and in memory so that
    // ReturnToMap can lower it before the next checkpoint. The rest of the saved run stays as it
    // was at the map.
    if (auto& saved = SaveLoad::Data().OngoingRun) {
        ++Restarts;
        ++saved->Restarts;
        SaveLoad::Save();
    }
}

void GameplayCoordinator::MapStart() {
    ShowOnly({MapManager::Instance(), NavManager::Instance()});
    // Also ends a running preview, now that the map is the screen itself.
    NavManager::Instance()->DisallowMapPreview();
    MapIconsManager::Instance()->Refresh();
    MapManager::Instance()->RefreshMapPosition();
}

void GameplayCoordinator::CombatStart() {
    ShowOnly({CombatManager::Instance()});
    // The cast to a reference throws if the current event is not a fight, and value() below throws
    // if no checkpoint has been written.
    auto& fight = dynamic_cast<CombatEvent&>(*_CurrentEvent);
    const SavedRun saved = SaveLoad::Data().OngoingRun.value();
    CombatManager::Instance()->Initialize(&fight, saved.CombatSeed, saved.CombatMonsterSeed, saved.CombatWeatherSeed,
                                          saved.CombatCreationSeed);
    const bool inVortex = CurrentArea == AreaType::TheVortex;
    if (const auto track = inVortex ? VortexTrackFor(fight.EncounterType) : TrackFor(fight.EncounterType)) {
        PlayAreaTrack(*track);
    }
}

// A fight can lead straight to an event or a reward, and a hero who died as it was being won must see neither.
void GameplayCoordinator::EventStart() {
    if (EndRunIfHeroIsDead()) return;
    ShowOnly({NCEManager::Instance(), NavManager::Instance()});
    NavManager::Instance()->AllowMapPreview(NCEManager::Instance()->Node());
    // The event gets the checkpoint's combat seed, so a resumed run passes in the same one again.
    NCEManager::Instance()->StartNCE(_CurrentEvent, SaveLoad::Data().OngoingRun.value().CombatSeed);
}

// The previous fight is null when the reward did not directly follow one, as with the starting
// reward.
void GameplayCoordinator::RewardStart(CombatEvent* previousEvent) {
    if (EndRunIfHeroIsDead()) return;
    ShowOnly({OutcomeManager::Instance(), NavManager::Instance()});
    NavManager::Instance()->AllowMapPreview(OutcomeManager::Instance()->Node());
    OutcomeManager::Instance()->StartOutcomeScreen(_CurrentEvent, previousEvent);
}

bool GameplayCoordinator::EndRunIfHeroIsDead() {
    const auto& hero = RunInventory::Instance()->CurrentPlayer;
    if (!hero || !hero->IsDead()) return false;
    // In a fight the hero's own death leads to the defeat; a second way there would end the run twice.
    const bool isEnding =
        Arena::IsShowing() || (_CurrentEvent && _CurrentEvent->GetEventType() == ScreenType::EndOfRun);
    if (!isEnding) CombatManager::Instance()->TransitionToDefeat();
    // True even when the end is already under way, so that callers stop and do not show their
    // screen.
    return true;
}

void GameplayCoordinator::EndOfRunStart() {
    ShowOnly({UIEndOfRunPanel::Instance()});
    HideOffscreen(SettingsManager::Instance());
    UIEndOfRunPanel::Instance()->Refresh(&dynamic_cast<EndOfRunEvent&>(*_CurrentEvent));
}

void GameplayCoordinator::PlayAreaTrack(int index) {
    // The index counts in the current area's list, so CurrentArea must be set before this runs;
    // at() throws if that list is too short.
    Soundtrack& track = GameplayEventSettings::Instance()->CurrentAreaSettings()->Soundtracks.at(index);
    StartRoutine(AudioManager::Instance()->StartSoundtrack(&track));
}

} // namespace Vesk
