// The program and the device that it runs on, the same on either host.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace Engine::Application {

// Ends the program after this frame.
void Quit();
bool IsQuitting();
const std::string& Version();

bool IsPhone();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Remembered in the data folder, as is the language.
bool IsFullScreen();
// Full screen takes the display's own resolution.
void SetFullScreen(bool fullScreen);

// Both exist. Asking without a host throws, so that no test can touch the player's files.
const std::filesystem::path& DataFolder();
std::filesystem::path CacheFolder();

std::string Clipboard();
void SetClipboard(const std::string& text);
void OpenUrl(const std::string& url);

// Writes the screen, or a region of it in screen pixels, as a PNG. A failure is logged.
bool SaveScreenshot(const std::filesystem::path& file, std::optional<Rect> region = {});

} // namespace Engine::Application
