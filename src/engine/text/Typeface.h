// One font file: its measurements, which are in ems and the same at every size, and its glyphs as pictures.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/ui/Text.h"

namespace Engine {

class Typeface;

struct Glyph {
    Typeface* Face = nullptr;
    unsigned Index = 0;
    float Advance = 0;
    // The font has no italic of its own, so the upright glyph is to lean.
    bool Leans = false;
};

// How a glyph is to be rasterised, in pixels.
struct GlyphRaster {
    static constexpr int Phases = 4;

    float Size = 0;
    // Above 0, the glyph grown by this much all round.
    float Outline = 0;
    // Moves it right by so many parts of a pixel.
    int Phase = 0;
    bool FitsPixelRows = false;
};

struct GlyphPicture {
    // A space has none.
    std::optional<Engine::Picture> Picture;
    // In pixels from the pen.
    Rect Bounds;
};

class Typeface {
public:
    explicit Typeface(const std::string& name);
    ~Typeface();

    // Falls back on the extended alphabet, then on the body font, then on the mark for a missing glyph.
    static Glyph Find(char32_t character, Font font, bool bold, bool italic);
    // What to add to the first glyph's advance.
    static float Kerning(const Glyph& first, const Glyph& second);

    // Valid until the next frame.
    static GlyphPicture& Rasterize(const Glyph& glyph, const GlyphRaster& raster);
    // Null for a new picture once this frame has made its share of them, so that a page of new text does not stall it.
    static GlyphPicture* RasterizeIfAffordable(const Glyph& glyph, const GlyphRaster& raster);
    // Whether this frame has refused any.
    static bool HasPutOffGlyphs();
    // Also forgets the pictures once there are very many.
    static void BeginFrame();
    static void DropGlyphs();

private:
    struct State;

    static std::uint64_t KeyOf(const Glyph& glyph, const GlyphRaster& raster);
    std::optional<Glyph> Lookup(char32_t character);
    Glyph GlyphAt(unsigned index, char32_t character);

    std::unique_ptr<State> _State;
};

} // namespace Engine
