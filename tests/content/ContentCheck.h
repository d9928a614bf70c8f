// The fixture of the content check: each test is a rule that the code assumes of the game's content. Content that does
// not load fails every one of them, through the log.
#pragma once

#include <string_view>

#include "support/CoreFixture.h"

class ContentCheck : public CoreFixture {
protected:
    static void ExpectTerm(std::string_view term) {
        EXPECT_TRUE(Engine::Localization::Find(term)) << "there is no term " << term;
    }
};
