/*
 * Keeps a node's looks in step with its state, and carries out the step when the player chooses
 * it. The state lives in the MapNode, not in the view: SetState writes it there and Refresh
 * redraws from it. A tap reaches NodeWasSelected, which opens a preview or confirms. Confirming
 * moves CurrentNode, closes the ways not taken, starts the routine that opens the ones ahead, and
 * hands over to the coordinator. Update deals with what changes between refreshes: the pulse, the
 * veil and the picture that the hero covers.
 */
#include "run/mapscreen/MapNodeScript.h"

#include "app/tutorials/TutorialManager.h"
#include "core/ExtensionMethods.h"
#include "core/events/AbstractScriptableEvent.h"
#include "core/settings/WorldMapSettings.h"
#include "engine/animation/Clip.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "run/map/MapCreator.h"
#include "run/mapscreen/MapFightPreviewManager.h"
#include "run/mapscreen/MapManager.h"
#include "run/mapscreen/MapTrail.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

namespace {

constexpr float PlainScale = 0.9f, EliteScale = 1, BossScale = 1.25f;
// Added to the scale of the kind: a plain node grows from 0.9 to 1.15 when it can be entered, a
// boss from 1.25 to 1.5.
constexpr float NextScaleBonus = 0.25f;
constexpr float PulseLagPerPosition = 0.15f;
constexpr float OpeningDelay = 0.125f;
constexpr float VeilSpeed = 4;

float ScaleOf(const MapNode& node) {
    if (node.IsBoss()) return BossScale;
    return node.Type == MapType::FightElite ? EliteScale : PlainScale;
}

// What waits at the heart of the Vortex is not given away.
bool ShowsPortrait(const MapNode& node) {
    return node.NodeEvent &&
           !(node.Type == MapType::End && GameplayCoordinator::Instance()->CurrentArea == AreaType::TheVortex);
}

} // namespace

void MapNodeScript::Start() {
    if (!WasLoaded) {
        const auto isStart = [](const MapNode* node) { return node->Layer == 0; };
        // On a fresh map, the nodes that follow the hidden start are the first choices. A loaded
        // node keeps the state it was saved with.
        if (std::ranges::any_of(_MapNodeData.PreviousNodes, isStart)) _MapNodeData.CurrentState = MapNodeState::Next;
    } else if (_MapNodeData.CurrentState == MapNodeState::PreviousHorizontalMovement) {
        SetupNodeForHorizontalMovement();
    }
    Refresh();
    // Set outright, so that nodes behind the hero do not fade when the map opens.
    _Veil->Alpha = LiesBehind() ? 1 : 0;
}

void MapNodeScript::Update() {
    // The preview goes before the invitation, so a node that is both shows the preview's pulse.
    if (MapFightPreviewManager::Instance()->PreviewedMapNodeScript == this) {
        EnableActiveSpyglassAnimation();
    } else if (IsNext()) {
        // Asks for this very clip: without the check it would restart every frame, and after a
        // preview the other clip may still be running.
        if (!_ActiveAnimation->IsPlaying(Inviting)) EnableStandardAnimation();
    } else if (_ActiveAnimation->IsPlaying()) {
        DisableAnimation();
    }
    _MainSprite->SetActive(CurrentNode != this); // the hero stands there instead
    // At a speed of 4 the veil takes a quarter of a second to come or go.
    _Veil->Alpha = MoveTowards(_Veil->Alpha, LiesBehind() ? 1 : 0, VeilSpeed * Time::Delta());
}

bool MapNodeScript::LiesBehind() const {
    // Includes the hero's own layer: with him on layer 3, a neighbour he passed by pales too,
    // unless a sideways move has made it a next node.
    return CurrentNode != this && !IsNext() && _MapNodeData.Layer <= GameplayCoordinator::Instance()->CurrentLayer();
}

// ---- Looks

void MapNodeScript::Refresh() {
    if (_MapNodeData.IsFight()) RefreshFight();
    RefreshArrows();
    // With a spyglass, nodes out of reach can be tapped as well, to preview them.
    NTButton->Interactable = IsNext() || MapFightPreviewManager::SpyglassLevel() > 0;
    _SelectedSprite->Color = IsNext() ? Colors::Gold : Colors::Ink;
    _Halo->SetActive(IsNext());
    _Model->SetScale(ScaleOf(_MapNodeData) + (IsNext() ? NextScaleBonus : 0));
    // Puts the pulse back to rest. If the node is a next one, Update starts it again.
    DisableAnimation();
}

void MapNodeScript::RefreshFight() {
    // Without a portrait, the emblem from the layout stays.
    if (const Sprite portrait = ShowsPortrait(_MapNodeData) ? _MapNodeData.NodeEvent->GetPortraitSprite() : Sprite()) {
        _MainSprite->Sprite = portrait;
        _MainSprite->Node().SizeDelta = {}; // a monster fills the disc; an icon keeps a margin
    }
    _MainSprite->Color = _MapNodeData.IsVeiled() ? Color::Black() : Color::White();

    const WeatherSettings* weather = _MapNodeData.Weather();
    // The parent is the medal around the picture. Hiding the picture alone would leave an empty
    // medal on the rim.
    _WeatherEffectImage->Node().Parent()->SetActive(weather != nullptr);
    if (weather) _WeatherEffectImage->Sprite = weather->WeatherSprite;
    RefreshIdols();
}

void MapNodeScript::RefreshIdols() {
    const auto idols = IdolsIn(_MapNodeData.Idols);
    for (std::size_t i = 0; i < _IdolImages.size(); ++i) {
        _IdolImages[i]->Node().Parent()->SetActive(i < idols.size());
        if (i < idols.size()) _IdolImages[i]->Sprite = idols[i]->IdolSprite;
    }
}

void MapNodeScript::RefreshArrows() {
    using enum MapTrail::Look;
    for (std::size_t i = 0; i < ForwardArrows.size(); ++i) {
        const MapNodeState target = _MapNodeData.NextNodes.at(i)->CurrentState;
        // From the current node each trail is lit. From a visited one only those are whose target
        // has a state, so a way not taken, which SetNodePrevious has reset to None, turns plain
        // again.
        const bool isLit = _MapNodeData.CurrentState == MapNodeState::Current ||
                           (_MapNodeData.WasVisited() && target != MapNodeState::None);
        ForwardArrows[i]->Show(!isLit ? Plain : CurrentNode == this ? Open : Walked);
    }
}

// The nodes of a layer pulse as a wave, from left to right.
void MapNodeScript::EnableStandardAnimation() {
    const float lag = PulseLagPerPosition * float(_MapNodeData.GenPositionInLayer);
    // Counted from the common clock, so nodes keep their wave whenever their clips start. At time
    // 10 with a clip of 1.4, position 0 is at 0.14 of its round and position 2, which lags by 0.3,
    // at 0.93. Taking off the floor also brings a negative count, early on, into the range from 0
    // to 1.
    const float rounds = (Time::Now() - lag) / _ActiveAnimation->Get(Inviting).Length;
    _ActiveAnimation->Restart(Inviting);
    _ActiveAnimation->SetNormalizedTime(rounds - std::floor(rounds));
}

void MapNodeScript::EnableActiveSpyglassAnimation() { _ActiveAnimation->Play(Previewed); }

void MapNodeScript::DisableAnimation() {
    _ActiveAnimation->Stop();
    // Inviting starts at scale 1 and Previewed at 1.1, so its first frame is the pose at rest
    // after either clip.
    _ActiveAnimation->Sample(Inviting, 0);
}

// ---- Walking

void MapNodeScript::SetState(MapNodeState state) {
    _MapNodeData.CurrentState = state;
    Refresh();
}

void MapNodeScript::NodeWasSelected() {
    if (TutorialManager::Instance()->IsActive()) return;
    // With a spyglass a tap only previews. Without one, Refresh has left just the next nodes
    // tappable, so the tap may enter directly.
    if (MapFightPreviewManager::SpyglassLevel() > 0) {
        MapFightPreviewManager::Instance()->ShowPreview(this);
    } else if (!NavManager::Instance()->MapPreviewIsHappening) {
        NodeWasSelectedConfirm();
    }
}

void MapNodeScript::NodeWasSelectedConfirm() {
    SetNodeCurrent();
    StartRoutine(RefreshSelectedNodesCoroutine());
    GameplayCoordinator::Instance()->MapTransition(this);
}

void MapNodeScript::SetNodeCurrent() {
    // CurrentNode moves first, because the refreshes below compare it with their own view. The new
    // node turns Current before the old one is closed: SetNodePrevious spares it for that state,
    // and the trail between them is drawn as walked.
    const Ref<MapNodeScript> previous = std::exchange(CurrentNode, this);
    SetState(MapNodeState::Current);
    if (previous && previous != this) previous->SetNodePrevious();
}

void MapNodeScript::SetNodePrevious() {
    for (const MapNode* next : _MapNodeData.NextNodes) {
        if (next->CurrentState != MapNodeState::Current) next->Script->SetNodeReset();
    }
    // A node left sideways keeps its own state, which bars the way back and lets a resumed map
    // draw its trails.
    SetState(_MapNodeData.CurrentState == MapNodeState::Current ? MapNodeState::Previous : _MapNodeData.CurrentState);
}

Routine MapNodeScript::RefreshSelectedNodesCoroutine() {
    co_await Wait(OpeningDelay);
    for (const MapNode* next : _MapNodeData.NextNodes) next->Script->SetNodeNext();
}

// The hero must stand on a node, as CurrentNode is used unchecked.
void MapNodeScript::SetupMapForHorizontalMovement() { CurrentNode->SetupNodeForHorizontalMovement(); }

// Also run for the nodes of a resumed map that were once left sideways, to draw their trails again.
void MapNodeScript::SetupNodeForHorizontalMovement() {
    // A copy, since the list is thinned out below and the map's own layer must stay whole.
    std::vector<MapNode*> beside = MapCreatorData::MapNodesByLayer[_MapNodeData.Layer];
    std::erase_if(beside, [this](const MapNode* node) { return !node->Script || node->Script == this; });
    // No way leads back, or two events that each grant a sideways move could be played in turn for ever.
    if (CurrentNode == this) {
        std::erase_if(
            beside, [](const MapNode* node) { return node->CurrentState == MapNodeState::PreviousHorizontalMovement; });
    }
    // With no neighbour left nothing changes, and the ways ahead stay as they were.
    if (beside.empty()) return;

    for (MapNode* node : beside) {
        // A neighbour that is already linked would otherwise get a second trail. Trail and link
        // are added in pairs to keep their indices equal.
        if (Contains(_MapNodeData.NextNodes, node)) continue;
        MapManager::Instance()->MakeAnArrow(_MapNodeData, *node);
        MapCreator::AttachNodes(_MapNodeData, *node);
    }
    if (CurrentNode == this) {
        for (const MapNode* next : _MapNodeData.NextNodes) {
            // Closes the ways ahead for this step: from layer 3, linked nodes on layer 3 open and
            // those on layer 4 close.
            next->Script->SetState(next->Layer == _MapNodeData.Layer ? MapNodeState::Next : MapNodeState::None);
        }
    }
    SetState(MapNodeState::PreviousHorizontalMovement);
}

} // namespace Vesk
