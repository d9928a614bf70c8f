// A sound, named by its path below content/sound without the ending. Cheap to copy; loaded when first played.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

struct AudioEntry;

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::nullptr_t) {}
    // A sound that does not exist is none, but keeps its path for messages.
    explicit AudioClip(std::string_view path);

    explicit operator bool() const;
    bool operator==(const AudioClip&) const = default;

    const std::string& Path() const;
    // In seconds.
    float Length() const;

    AudioEntry* Entry() const { return _Entry; }

private:
    AudioEntry* _Entry = nullptr;
};

} // namespace Engine
