/*
 * Sounds on the press and flips on the release, if that is still on the toggle. User input and
 * SetIsOn both end in Set, which keeps a group to one lit toggle and raises the events.
 */
#include "ui/toolkit/controls/NativeTouchToggle.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"

namespace Vesk {

NativeTouchToggle::NativeTouchToggle(std::function<void(bool)> onValueChanged) {
    if (onValueChanged) OnValueChanged.Add(std::move(onValueChanged));
}

void NativeTouchToggle::OnPointerDown(Vec2 position, PointerButton) {
    if (!Interactable || !Covers(position)) return;
    _Down = true;
    if (!MuteButtonInvertVolume) return PlaySound();
    if (const auto& audio = AudioManager::Instance(); audio && !Silent) {
        // Louder as the sound volume is lower: at 0.25, a ClipVolume of 0.8 gives 0.6; at 1 it is
        // silent.
        audio->UIAudioSource->PlayOneShot(Sound(), ClipVolume * (1 - audio->CurrentSoundVolume));
    }
}

void NativeTouchToggle::OnDrag(Vec2 position) {
    if (!Covers(position)) _Down = false;
}

void NativeTouchToggle::OnEndDrag(Vec2 position) {
    if (!Release(position) || !Interactable) return;
    const auto* group = Node().GetInParents<ToggleGroup>();
    if (!_IsOn || !group || group->AllowSwitchOff) SetIsOn(!_IsOn);
}

void NativeTouchToggle::Set(bool isOn, bool notify) {
    // Stored before the others are switched off. They get false, so they never enter the group
    // branch and the recursion stops there, and their events come before this one's.
    if (std::exchange(_IsOn, isOn) == isOn) return;
    if (const auto* group = Node().GetInParents<ToggleGroup>(); group && isOn) {
        for (const auto& other : group->Node().GetAllInChildren<NativeTouchToggle>(Search::IncludeInactive)) {
            if (other != this) other->Set(false, notify);
        }
    }
    if (notify) OnValueChanged.Invoke(isOn);
}

} // namespace Vesk
