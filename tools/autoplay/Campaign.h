// The whole game in one sitting: runs and errands in town, until every adventure is done, every hero unlocked and every
// building used. Fights are won by the developer's switch, unless an adventure asks for more than winning.
#pragma once

#include <functional>

namespace Vesk::Autoplay {

struct Options;
struct RunReport;

// Stops at the first faulty run. A campaign that goes on too long ends with a run that is reported as stuck.
void PlayCampaign(const Options& options, const std::function<void(const RunReport&)>& onRunEnded);

} // namespace Vesk::Autoplay
