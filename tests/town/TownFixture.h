// The real game, in a town whose packs hold only the cards that the test adds.
#pragma once

#include "core/content/ContentLibrary.h"
#include "rules/cards/CardData.h"
#include "support/GameTest.h"
#include "town/hub/TownScreenCoordinator.h"

class TownFixture : public GameTest {
protected:
    static constexpr int FirstCardId = 9001;

    TownFixture() {
        for (const auto* card : Vesk::Content().All<Vesk::CardData>()) {
            if (card->IsUnlockableCard()) Profile().UnlockedCardIdsList.push_back(card->CardID);
        }
    }

    static void Define(std::string_view toml) {
        for (const std::string& problem : Vesk::Content().LoadText(toml)) ADD_FAILURE() << problem;
    }

    // Their ids count up from FirstCardId.
    void AddCards(int count, int tier = 1) {
        for (; count > 0; --count, ++_NextCardId) {
            Define(Engine::Format(R"([[card]]
                id = {0}
                title = "Spear {0}"
                text = "Deal damage."
                type = "Spell"
                tier = {1}
                art = "icons/cog-gold"
                mode = "Damage")",
                                  _NextCardId, tier));
        }
    }

    void UnlockGuildAndShrine() {
        Profile().DefeatedAreas = Vesk::AreaType::MushroomForest;
        Profile().CompletedAdventures.push_back(Vesk::AdventureType::ShrineUnlock);
    }

    // Taps, and lets what that opens settle.
    void Use(const std::string& name) {
        Tap(name);
        RunFor(0.3f);
    }

    static Vesk::TownScreenCoordinator& Town() { return *Vesk::TownScreenCoordinator::Instance(); }
    static std::string TextOf(std::string_view name) { return ShownText(Find(name)); }

    // The profile as its file has it.
    static Vesk::SaveData& Reloaded() {
        Vesk::SaveLoad::Load();
        return Profile();
    }

    // Takes a screenshot at each interface size, if screenshots are wanted.
    void Look(const std::string& name);

private:
    int _NextCardId = FirstCardId;
};
