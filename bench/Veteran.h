// The player of every benchmark: the autoplayer, on a profile that has everything, and always with the same luck.
#pragma once

#include "autoplay/Session.h"

namespace Vesk::Bench {

class Veteran {
public:
    Autoplay::Session& Session() { return _Session; }
    Autoplay::Hands& Hands() { return _Session.Hands(); }

    // Each run is the next hero's. Throws if the run goes wrong, since its figures would mean nothing.
    Autoplay::RunReport PlayRun(int depth);

private:
    const Autoplay::Options _Options{.Profile = Autoplay::ProfileKind::Maxed};
    Autoplay::Session _Session{_Options, 1};
    int _Runs = 0;
};

} // namespace Vesk::Bench
