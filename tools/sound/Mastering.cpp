/*
 * Measures and reshapes whole recordings in place, frame by frame. Peak and LoudestPower do the
 * measuring; the three public functions cut, fold or scale by what they find. Peak throws when
 * there is next to no sound, so Trim can count on an audible frame and Level never divides by a
 * zero peak.
 */
#include "sound/Mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Sound {
namespace {

constexpr float Ceiling = 0.84F;  // leaves room for the encoder's overshoot
constexpr float Audible = 0.006F; // of the peak
constexpr float Silent = 1e-4F;
constexpr size_t FadedShare = 4; // the last quarter fades
constexpr double LongestFadeSeconds = 0.5;

size_t Frames(double seconds) { return std::lround(seconds * SampleRate); }
float Height(Frame frame) { return std::max(std::abs(frame.Left), std::abs(frame.Right)); }
double Power(Frame frame) { return (frame.Left * frame.Left + frame.Right * frame.Right) / 2; }

void Amplify(Frame& frame, float gain) {
    frame.Left *= gain;
    frame.Right *= gain;
}

float Peak(const Recording& recording) {
    float peak = 0;
    for (const Frame frame : recording) peak = std::max(peak, Height(frame));
    if (peak < Silent) throw std::runtime_error("the score makes no sound");
    return peak;
}

// A sliding sum: each frame enters as the one `stretch` frames earlier leaves. A recording shorter
// than the stretch is still divided by the full stretch, so half a stretch of steady sound counts
// for half its power.
double LoudestPower(const Recording& recording, size_t stretch) {
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < recording.size(); ++i) {
        sum += Power(recording[i]) - (i < stretch ? 0 : Power(recording[i - stretch]));
        loudest = std::max(loudest, sum);
    }
    return loudest / static_cast<double>(stretch);
}

} // namespace

void Trim(Recording& recording, double longestSeconds) {
    // The floor is fixed before anything is erased. The peak frame lies above it, so neither the
    // search nor the popping below can empty the recording.
    const auto isAudible = [floor = Peak(recording) * Audible](Frame frame) { return Height(frame) > floor; };
    recording.erase(recording.begin(), std::ranges::find_if(recording, isAudible));
    while (!isAudible(recording.back())) recording.pop_back();
    recording.resize(std::min(recording.size(), Frames(longestSeconds)));

    // One second, 44100 frames, fades over 11025; from two seconds on the fade stays at 22050.
    // Index 0 is the last frame, which becomes silent.
    const size_t fade = std::min(recording.size() / FadedShare, Frames(LongestFadeSeconds));
    for (size_t i = 0; i < fade; ++i) {
        Amplify(recording[recording.size() - 1 - i], static_cast<float>(i) / static_cast<float>(fade));
    }
}

void FoldIntoLoop(Recording& recording, double loopSeconds) {
    const size_t length = Frames(loopSeconds);
    if (length == 0) throw std::runtime_error("the score is too short to loop");
    // A tail longer than the loop wraps round again: with a length of 4, frame 9 lands on frame 1.
    // A recording shorter than the loop skips this and is padded with silence by the resize.
    for (size_t i = length; i < recording.size(); ++i) {
        recording[i % length].Left += recording[i].Left;
        recording[i % length].Right += recording[i].Right;
    }
    recording.resize(length);
}

void Level(Recording& recording, double decibels, double stretchSeconds) {
    const float mostGain = Ceiling / Peak(recording);
    // The root of the mean power is an amplitude, and so is 10^(dB/20): -20 dB is 0.1. Over a
    // measured 0.05 that asks for a gain of 2, but a peak of 0.6 allows only 1.4.
    const double wantedGain = std::pow(10, decibels / 20) / std::sqrt(LoudestPower(recording, Frames(stretchSeconds)));
    const float gain = std::min(mostGain, static_cast<float>(wantedGain));
    for (Frame& frame : recording) Amplify(frame, gain);
}

} // namespace Sound
