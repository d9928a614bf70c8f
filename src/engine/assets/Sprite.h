// A picture, named by its path below content/art without the ending. Cheap to copy; loaded when first drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

struct SpriteEntry;

class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    // A picture that does not exist is none, but keeps its path for messages.
    explicit Sprite(std::string_view path);

    explicit operator bool() const;
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const;
    // The authored size in canvas units.
    Vec2 Size() const;
    // The nine-slice border in canvas units.
    Insets Border() const;
    // Frees the texture. It comes back if the picture is drawn again.
    void Unload() const;

    // Every picture of a folder, ordered by path.
    static std::vector<Sprite> InFolder(std::string_view folder);
    // Frees the textures of pictures that have not been drawn lately.
    static void UnloadUnused();

    SpriteEntry* Entry() const { return _Entry; }

private:
    SpriteEntry* _Entry = nullptr;
};

// An icon in a palette. The art step finds these calls in the source, so pass two literals.
Sprite Icon(std::string_view icon, std::string_view palette);

} // namespace Engine
