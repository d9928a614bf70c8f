// Visual effects are copied from their templates once, and reused whenever a copy is idle.
#include "combat/CombatTools.h"
#include "core/ResourcesManager.h"
#include "ui/combat/cards/UICardVFX.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

constexpr float LiftOverView = 0.25f; // of the view's height

} // namespace

void CombatManager::PlayVFX(const UICardVFX* vfx, Ref<UIEntity> view, const AudioClip& sound, const CardPtr& card) {
    // Without a view there is no place to play at, so the call does nothing.
    if (view) PlayVFX(vfx, view->Node().Position(), view->Node().Size().Y * LiftOverView, sound, card);
}

void CombatManager::PlayVFX(const UICardVFX* vfx, Vec2 position, float lift, const AudioClip& sound,
                            const CardPtr& card) {
    if (!vfx) return;

    // A copy that is still playing is passed over. Two overlapping plays of one effect therefore
    // need two copies, and the pool grows to as many as have run at once.
    const auto idle = std::ranges::find_if(
        _CardVFXs, [&](const auto& copy) { return copy->ID() == vfx->ID() && !copy->IsPlaying(); });
    const Ref<UICardVFX> instance =
        idle != _CardVFXs.end() ? *idle : _CardVFXs.emplace_back(vfx->CopyInto(*_VFXParent));

    Engine::Node& node = instance->Node();
    // Sets the sign and keeps the size. Multiplying by -1 instead would turn a reused copy back
    // round on every second play.
    node.Scale.X = std::copysign(node.Scale.X, HasWeather(WeatherType::MirrorMist) ? -1.0f : 1.0f);
    // The position is set anew before the lift is added, so lifts do not pile up on a reused copy.
    node.SetPosition(position);
    node.AnchoredPosition.Y += lift;
    instance->OriginalCard = card;
    instance->Play(sound);
}

Routine CombatManager::PlayVFXOnce(const UICardVFX* vfx, Ref<UIEntity> view, CardPtr card) {
    // A play-once effect already running for this card is skipped along with its delay.
    if (!vfx || (vfx->PlayOnce() && IsVFXActive(vfx, card))) co_return;
    PlayVFX(vfx, view, {}, card);
    if (vfx->EffectDelay() > 0) co_await Wait(vfx->EffectDelay());
}

bool CombatManager::IsVFXActive(const UICardVFX* vfx, const CardPtr& card) const {
    return std::ranges::any_of(_CardVFXs, [&](const auto& copy) {
        // A null card matches a playing copy whichever card it belongs to.
        return copy->ID() == vfx->ID() && copy->IsPlaying() && (!card || copy->OriginalCard == card);
    });
}

// Makes the copies ahead of time, so that the first play of a card need not. Inactive views are
// included, but those without an entity have no deck to read.
void CombatManager::CacheVFXs() {
    for (const auto& view : BattlefieldPositions->IterateAllEvenInactive()) {
        if (!view->Entity) continue;
        for (const CardPtr& card : view->Entity->Deck) {
            for (const CardEffect& effect : card->Effects()) CacheFX(effect.VFXPrefab());
        }
    }
}

void CombatManager::CacheFX(const UICardVFX* vfx) {
    if (vfx && std::ranges::none_of(_CardVFXs, [&](const auto& copy) { return copy->ID() == vfx->ID(); })) {
        _CardVFXs.push_back(vfx->CopyInto(*_VFXParent));
    }
}

void CombatManager::ClearVFXCache() {
    // The list is emptied before the nodes go, so no destroyed copy can be picked from it. The
    // resources are unloaded last, once the copies made from them are done with.
    for (const auto& copy : std::exchange(_CardVFXs, {})) copy->Node().Destroy();
    ResourcesManager::UnloadAllCardsVFX();
}

} // namespace Vesk
