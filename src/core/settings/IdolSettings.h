// One idol: the cards that it plays in a fight, the statuses that it grants, the cards that it rewards, and its look.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/WorldEnums.h"
#include "core/settings/StartingAppliedEffect.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

class CardData;

struct IdolSettings {
    static std::string GetIdolName(Vesk::IdolType idolType);
    static std::string GetIdolCombatDescription(Vesk::IdolType idolType);
    // The idol whose family of cards holds that id; NONE for any other card.
    static Vesk::IdolType GetIdolOfCard(int cardID);
    // The cards of one family share a picture.
    static Sprite GetShrineCardSprite(int cardID);

    Vesk::IdolType IdolType = IdolType::NONE;
    std::string ParticleSystemPrefab; // the name of its particles on the map
    std::vector<CardData*> IdolCardSet;
    std::vector<CardData*> IdolCardRewards;
    std::vector<StartingAppliedEffect> AppliedEffects;
    Sprite IdolSprite;
    Color GlowColor{1, 1, 1, 1};

    RECORD_FIELDS(IdolSettings, IdolType, ParticleSystemPrefab, IdolCardSet, IdolCardRewards, AppliedEffects,
                  IdolSprite, GlowColor);
};

} // namespace Vesk
