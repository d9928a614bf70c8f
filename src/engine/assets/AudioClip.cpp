/*
 * Resolves sound paths to shared entries in an index read on first use. Copies of a clip share one
 * entry, and entries never move, so the bare pointer stays good.
 */
#include "engine/assets/AudioClip.h"

#include "engine/assets/AssetIndex.h"

namespace Engine {

struct AudioEntry {
    std::string Path;
    bool Exists = false;
    float Seconds = 0;

    void Read(std::istream& line) { line >> Seconds; }
};

namespace {

AssetIndex<AudioEntry>& Index() {
    static AssetIndex<AudioEntry> index("sound");
    return index;
}

} // namespace

AudioClip::AudioClip(std::string_view path) : _Entry(Index().Find(path)) {}

AudioClip::operator bool() const { return _Entry && _Entry->Exists; }

// An empty clip gives an empty path.
const std::string& AudioClip::Path() const { return Index().PathOf(_Entry); }

float AudioClip::Length() const { return _Entry ? _Entry->Seconds : 0; }

} // namespace Engine
