// The real town, entered as far as hero select, for the tests of the screens before a run.
#pragma once

#include "core/ResourcesManager.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "support/GameTest.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/heroes/UIEntitySelectionIcon.h"
#include "town/hub/TownScreenCoordinator.h"

class DepartureTest : public GameTest {
protected:
    static constexpr auto Raodan = Vesk::PlayableCharacter::Raodan;

    explicit DepartureTest(const Engine::HostOptions& options = {}) : GameTest(options) { StartInTown(); }

    static Vesk::SavedCharacter& Record() { return Profile().Character(Raodan); }
    static Vesk::UIChooseCharacterScreen& HeroSelect() { return *Vesk::UIChooseCharacterScreen::Instance(); }

    // Brings Raodan to that level, and walks from the street to hero select.
    void EnterAtLevel(int level) {
        Profile().LastPlayedCharacter = Raodan;
        Record().TotalExperience = Vesk::ProgressionSettings::Instance()->CharacterExpRequirements.at(level - 1);
        Vesk::ResourcesManager::Instance()->RefreshUnlocked();
        Vesk::TownScreenCoordinator::Instance()->OnPlayButtonTapped();
        AwaitMove();
    }

    void AwaitMove() {
        RunUntil([] { return !Vesk::TownScreenCoordinator::Instance()->IsAnimationPlaying(); });
        Step(2);
    }

    // Taps, and lets whatever pops in arrive.
    void Open(const std::string& name) {
        Tap(name);
        RunFor(0.5f);
    }

    static void GoOnAdventure(Vesk::AdventureData step) {
        Profile().CurrentAdventure = step.Type = Vesk::AdventureType::Blacksmith;
        Vesk::AdventureSettings::Instance()->AdventureData = {step};
    }

    static bool Says(const std::string& node, const std::string& text) {
        return ShownText(Find(node)).find(text) != std::string::npos;
    }
};
