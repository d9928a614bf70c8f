// Short cuts for developers, set from a test or a debugger. Each acts once, in the next frame, and clears itself.
#pragma once

namespace Vesk {

struct DeveloperSwitches {
    bool GimmeGold = false;
    bool FullQuestRerolls = false;
    bool CompleteBounties = false;
    bool MaxHeroes = false;
    bool UnlockHeroes = false;
    bool LevelUpHeroes = false;
    int SetHeroLevel = 0;
    bool UnlockAllCards = false;
    int SetConsecutiveWins = -1;
    bool RerollMarket = false;
    bool RerollMapPortal = false;
    bool ManyLuckyCharms = false;
    int SetAllCurrencies = 0;
    bool ResetAdventures = false;
    bool CompleteAdventures = false;
    bool CompleteCurrentAdventureStep = false;

    void Apply();
};

} // namespace Vesk
