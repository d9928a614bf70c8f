// The fixture of every test that needs a world: it has a headless host, a temporary data folder and the driver's
// gestures, and it fails on any logged error that it did not ask for.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/host/SceneDriver.h"

class SceneTest : public testing::Test, public Engine::SceneDriver {
protected:
    explicit SceneTest(const Engine::HostOptions& options = {});
    ~SceneTest() override;

    // Call it beforehand. Errors that contain the text are then in order, and at least one must come.
    void ExpectError(std::string part);
    // The same, for an error that may or may not come.
    void AllowError(std::string part) { _ExpectedErrors.push_back({std::move(part), true}); }

    // Writes <name>.png into the folder that PALVORIA_SHOTS names; without that variable it does nothing.
    void Screenshot(const std::string& name, std::optional<Engine::Vec2> size = {});

private:
    struct ExpectedError {
        std::string Part;
        bool Came = false;
    };

    void OnLogged(const Engine::LogMessage& message);

    std::vector<ExpectedError> _ExpectedErrors;
    Engine::Object _Listener;
};
