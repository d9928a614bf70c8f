/*
 * Turns the log into test results for as long as a fixture lives. The constructor subscribes to
 * messages, OnLogged fails the test on an error that matches no expected text, and the destructor
 * resets the world before it looks for expected errors that never came.
 */
#include "support/SceneTest.h"

using namespace Engine;

SceneTest::SceneTest(const HostOptions& options) : SceneDriver(options) {
    Log::SetPrintedLevel(LogLevel::Warning);
    Log::MessageEvent().Add(&_Listener, [this](const LogMessage& message) { OnLogged(message); });
}

SceneTest::~SceneTest() {
    // Errors on the way out count too.
    World::Reset();
    for (const auto& [part, came] : _ExpectedErrors) {
        if (!came) ADD_FAILURE() << "No error was logged that contains: " << part;
    }
}

void SceneTest::ExpectError(std::string part) { _ExpectedErrors.push_back({std::move(part)}); }

void SceneTest::OnLogged(const LogMessage& message) {
    if (message.Level < LogLevel::Error) return;
    bool wasExpected = false;
    // The loop doesn't stop at a match, so one message can meet several expectations.
    for (auto& [part, came] : _ExpectedErrors) {
        if (message.Text.find(part) != std::string::npos) came = wasExpected = true;
    }
    if (!wasExpected) ADD_FAILURE() << "Logged an error: " << message.Text << '\n' << message.Trace;
}

void SceneTest::Screenshot(const std::string& name, std::optional<Vec2> size) {
    const char* folder = std::getenv("PALVORIA_SHOTS");
    if (!folder || !*folder) return;
    const auto file = std::filesystem::path(folder) / (name + ".png");
    // A name may contain slashes, so its subfolders are made too.
    std::filesystem::create_directories(file.parent_path());
    SaveScreenshot(file, size);
}
