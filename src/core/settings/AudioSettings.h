// The music outside runs, and the sounds that belong to no one card or screen.
#pragma once

#include "core/content/Asset.h"
#include "core/settings/Soundtrack.h"

namespace Vesk {

struct AudioSettings : Asset {
    static AudioSettings* Instance();

    Soundtrack MainMenuSoundtrack, TownSoundtrack;
    float SoundtrackFadeTime = 0.5f;
    AudioClip TownAmbience;
    AudioClip VictoryChime, DefeatChime;
    AudioClip DefaultUIClick, MainMenuClick;
    AudioClip CardDraw, CardDiscard, CardPick, CardUse, CardTear;
    AudioClip CardUpgradeWindUp, CardUpgradeCling, CardCombatUpgradeCling;
    AudioClip ZeroDamage, EvadeSound;
    AudioClip LevelUpSound;
    AudioClip QuestCompletedGameplaySound, QuestCompletedTownSound;
    AudioClip PackOpeningSound_2;
    AudioClip EmptyClip; // silence, for an effect that must not play its own sound

    RECORD_FIELDS(AudioSettings, MainMenuSoundtrack, TownSoundtrack, SoundtrackFadeTime, TownAmbience, VictoryChime,
                  DefeatChime, DefaultUIClick, MainMenuClick, CardDraw, CardDiscard, CardPick, CardUse, CardTear,
                  CardUpgradeWindUp, CardUpgradeCling, CardCombatUpgradeCling, ZeroDamage, EvadeSound, LevelUpSound,
                  QuestCompletedGameplaySound, QuestCompletedTownSound, PackOpeningSound_2, EmptyClip);
};

} // namespace Vesk
