// Starts the game in a window as its own program does, and stops dead after the first frame.
#include <cstdlib>

#include "app/scenes/Scenes.h"
#include "engine/host/WindowHost.h"

int main(int argc, char** argv) {
    if (argc != 2) return EXIT_FAILURE;
    Engine::WindowHost host({.DataFolder = argv[1], .Size = Engine::Vec2{1920, 1080}});
    Vesk::LaunchGame();
    host.RunFrame(0);
    std::_Exit(EXIT_SUCCESS);
}
