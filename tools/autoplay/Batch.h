// Plays all the runs that were asked for. Their reports go to the standard output, and progress and a summary to the
// standard error stream.
#pragma once

namespace Vesk::Autoplay {

struct Options;

// False if any run was stuck or logged an error.
bool PlayBatch(const Options& options);

} // namespace Vesk::Autoplay
