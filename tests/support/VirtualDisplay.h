// An X server of a test's own, for a window of exactly its size.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/base/Math.h"

class VirtualDisplay {
public:
    static constexpr Engine::Vec2 Size{960, 540};

    VirtualDisplay()
        : _Server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 960x540x24 -nolisten tcp -noreset", "r")) {
        if (std::fscanf(_Server, "%d %d", &_Process, &_Number) != 2) throw std::runtime_error("Cannot start Xvfb");
    }
    ~VirtualDisplay() {
        kill(_Process, SIGTERM);
        pclose(_Server);
    }

    // Makes this process open its windows here, and ends it if it hangs. Call it in a process of the test's own.
    void Adopt() const {
        constexpr unsigned secondsAllowed = 60;
        alarm(secondsAllowed);
        setenv("DISPLAY", (":" + std::to_string(_Number)).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("ALSOFT_DRIVERS", "null", false);
    }

private:
    std::FILE* _Server;
    int _Process = 0;
    int _Number = 0;
};
