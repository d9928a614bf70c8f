/*
 * Turns a stat block's stored portrait location and rebirth effect id into assets, loaded through
 * ResourcesManager on each call.
 */
#include "rules/combatants/EntityStatBlock.h"

#include "core/ResourcesManager.h"

namespace Vesk {

Sprite EntityStatBlock::PortraitImage() const { return ResourcesManager::LoadEntitySprite(PortraitImageLocation); }

const UICardVFX* EntityStatBlock::RebornVFX() const { return ResourcesManager::LoadCardVFX(RebornVFXId); }

} // namespace Vesk
