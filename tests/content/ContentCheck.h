// The fixture of the content check: each test is a rule that the code assumes of the game's content. Content that does
// not load fails every one of them, through the log.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "rules/items/BonusAttribute.h"
#include "support/CoreFixture.h"

class ContentCheck : public CoreFixture {
protected:
    static void ExpectTerm(std::string_view term) {
        EXPECT_TRUE(Engine::Localization::Find(term)) << "there is no term " << term;
    }

    // With those of every tier.
    static std::map<int, std::vector<Vesk::BonusAttribute>> BonusesByItem();
    // Of all items, heroes and their levels.
    static std::vector<Vesk::BonusAttribute> EveryBonus();
};
