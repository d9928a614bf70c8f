// The authored definition that a combatant is made from: what heroes and monsters have in common.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/content/Asset.h"
#include "core/enums/Enums.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "rules/combatants/EntityTrigger.h"
#include "rules/items/BonusAttribute.h"

namespace Vesk {

class UICardVFX;

class EntityStatBlock : public Asset {
public:
    AlternateArtTriggers AltArtTrigger = AlternateArtTriggers::NONE;
    std::string AltArtParticles; // The name of a particle template; empty for none.
    AudioClip AltArtSoundLoop;
    float AltArtSoundLoopPitch = 1;
    bool IsWideSprite = false;
    bool IsWideInPhase2 = false;
    bool IsTallSprite = false;
    bool IsFlying = false;
    int CombatWidth = 1;
    int BonusMaxFrost = 0;
    std::string PortraitImageLocation;
    const EntityStatBlock* RebornEntity = nullptr;
    int RebornVFXId = -1;
    bool StunOnRebirth = false;
    std::vector<EntityTrigger> Triggers;

    virtual std::string GetName() const = 0;
    virtual std::vector<CardData*> GetCards(int effectiveDepth, int currentDepth) const = 0;
    virtual bool IsRandomDeck() const = 0;
    virtual std::vector<BonusAttribute> GetStartingAttributes() const = 0;

    Sprite PortraitImage() const;
    const UICardVFX* RebornVFX() const;

protected:
    void ReadContent(ContentTable& table); // CombatantNotation.cpp
};

} // namespace Vesk
