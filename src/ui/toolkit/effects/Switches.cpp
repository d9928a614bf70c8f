/*
 * Decides whether nodes are active: by chance, by platform and depth, by a toggle call, or by
 * enabling the children of a node.
 */
#include "ui/toolkit/effects/Switches.h"

#include "core/Utils.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "engine/base/CosmeticRandom.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

void UIChanceToDisable::Awake() {
    if (CosmeticRandom::Value() < _ChanceToDisable) SetActive(false);
}

void EnableChildOnAwake::OnEnable() {
    for (int i = 0; i < Node().ChildCount(); ++i) Node().Child(i).SetActive(true);
}

void UIToggleableElement::ToggleActive() {
    // The qualified name reaches the free function; the bare one would find this method.
    if (!_OnlyOnMobile || Utils::IsMobile()) Vesk::ToggleActive(*this);
}

bool DisableOnPlatform::IsWanted() const {
    // iOS is asked first, so that a device IsMobile may also cover takes the iOS setting.
    if (Utils::IsIOS()) return !_Settings.DisableOnIOS;
    if (Utils::IsAndroid() || Utils::IsMobile()) return !_Settings.DisableOnAndroid;
    if (_Settings.RequiredDepth > 0) return SaveLoad::Data().CurrentDepth >= _Settings.RequiredDepth;
    return !_Settings.DisableOnPC;
}

} // namespace Vesk
