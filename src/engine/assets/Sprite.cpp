/*
 * Answers questions about a picture from its entry in one "art" index, which is set up on first
 * use. A Sprite holds only a pointer to that entry, so a null one reports no size and no border,
 * and textures are left to SpritePictures.
 */
#include "engine/assets/Sprite.h"

#include <fmt/format.h>

#include "engine/assets/AssetIndex.h"
#include "engine/render/SpritePictures.h"

namespace Engine {

struct SpriteEntry {
    std::string Path;
    bool Exists = false;
    Vec2 Size;
    Insets Border;

    void Read(std::istream& line) {
        // The border comes as left, bottom, right, top, so "64 32 1 2 3 4" gives a top inset of 4.
        line >> Size.X >> Size.Y >> Border.Left >> Border.Bottom >> Border.Right >> Border.Top;
    }
};

namespace {

AssetIndex<SpriteEntry>& Index() {
    static AssetIndex<SpriteEntry> index("art");
    return index;
}

} // namespace

Sprite::Sprite(std::string_view path) : _Entry(Index().Find(path)) {}

Sprite::operator bool() const { return _Entry && _Entry->Exists; }

const std::string& Sprite::Path() const { return Index().PathOf(_Entry); }

Vec2 Sprite::Size() const { return _Entry ? _Entry->Size : Vec2{}; }

Insets Sprite::Border() const { return _Entry ? _Entry->Border : Insets{}; }

void Sprite::Unload() const { SpritePictures::Drop(*this); }

std::vector<Sprite> Sprite::InFolder(std::string_view folder) {
    // Without the closing slash, "ui" would also match "ui2/button".
    const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
    const auto& entries = Index().Entries;
    std::vector<Sprite> sprites;
    // Sorted keys keep a shared prefix together, so the walk can end at the first key without it.
    // Subfolders are included.
    for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it) {
        if (it->second.Exists) sprites.emplace_back(it->first);
    }
    return sprites;
}

void Sprite::UnloadUnused() { SpritePictures::DropUnused(); }

Sprite Icon(std::string_view icon, std::string_view palette) {
    return Sprite(fmt::format("icons/{}-{}", icon, palette));
}

} // namespace Engine
