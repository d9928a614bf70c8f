// What happens to a recording between the synthesiser and the encoder.
#pragma once

#include <vector>

namespace Sound {

inline constexpr int SampleRate = 44100;

struct Frame {
    float Left = 0;
    float Right = 0;
};
using Recording = std::vector<Frame>;

// Removes the silence at both ends, and whatever lasts beyond `longestSeconds`. The end fades out.
void Trim(Recording& recording, double longestSeconds);

// Cuts the recording to the loop's length and lets what rang on after that sound over its start.
void FoldIntoLoop(Recording& recording, double loopSeconds);

// Brings the loudest stretch of the given length to a level in dB of full scale, or as near as it can without clipping.
void Level(Recording& recording, double decibels, double stretchSeconds);

} // namespace Sound
