// The little that the sound step must know of a MIDI file: how long its music is, and how to let it ring out.
#pragma once

#include <string>
#include <string_view>

namespace Sound {

// From the first beat to the end of the last bar, following every change of tempo.
double MusicSeconds(std::string_view midi);

// The same music with a silent track that outlasts it, so that the synthesiser plays the last notes' decay.
std::string WithSilenceAfter(std::string midi, double seconds);

} // namespace Sound
