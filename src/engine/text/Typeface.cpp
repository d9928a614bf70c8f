/*
 * Finds glyphs for characters and keeps their rendered pictures. Find walks through the font files
 * in order of preference, and each face remembers its lookups and kernings. Rasterize renders
 * through FreeType on the first request and answers from a shared cache afterwards, while
 * RasterizeIfAffordable refuses new work once the frame's budget is spent. BeginFrame must be
 * called in each frame to renew that budget. It is also where an overfull cache is emptied, which
 * ends the life of all pictures handed out before.
 */
#include "engine/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>

#include <unordered_map>

#include "engine/assets/AssetFolders.h"

namespace Engine {
namespace {

// FreeType measures sizes, radii and shifts in 64ths of a pixel.
constexpr float FixedPointOne = 64;
// Sizes and outlines are cached in steps of a quarter pixel.
constexpr float RasterStepsPerPixel = 4;
constexpr std::size_t MostGlyphPictures = 12000;
constexpr int NewPicturesPerFrame = 10;
// Blending in the screen's own gamma makes light text on dark look thin; this gives the weight back.
constexpr float CoverageGamma = 0.85f;

// Makes a FreeType or HarfBuzz release function the deleter of a unique_ptr, without storing a
// pointer to it.
template <auto Release>
using Releaser = decltype([](auto* handle) { Release(handle); });

// Used as an index into FileNames, so both lists must keep the same order.
enum class Cut { Regular, Bold, Black, Italic, Title };
constexpr std::array FileNames{"lato-400", "lato-700", "lato-900", "lato-400-italic", "cinzel-700"};

Cut CutFor(Font font, bool bold, bool italic) {
    switch (font) {
        // Bold wins over italic, as no file has both; Find then marks the glyph as leaning.
        case Font::Body: return bold ? Cut::Bold : italic ? Cut::Italic : Cut::Regular;
        case Font::Bold: return bold ? Cut::Black : Cut::Bold;
        case Font::Title: return Cut::Title;
        case Font::Number: return Cut::Black;
    }
    return Cut::Regular;
}

struct Library {
    Library() { FT_Init_FreeType(&Handle); }
    ~Library() {
        // FT_Done_FreeType would free any face still open, and the destructors of the typefaces
        // would then free it again.
        Faces = {};
        FT_Done_FreeType(Handle);
    }

    // Opens a file when it is first needed. This cannot move into the constructor of Library,
    // because the constructor of Typeface calls Fonts() itself.
    Typeface& Face(Cut cut, bool extended) {
        auto& face = Faces[int(cut)][extended];
        if (!face) face = std::make_unique<Typeface>(std::string(FileNames[int(cut)]) + (extended ? "-ext" : ""));
        return *face;
    }

    FT_Library Handle = nullptr;
    std::array<std::array<std::unique_ptr<Typeface>, 2>, FileNames.size()> Faces;
    std::unordered_map<std::uint64_t, GlyphPicture> Pictures;
    int NewInFrame = 0;
    bool HasPutOff = false;
};

Library& Fonts() {
    static Library library;
    return library;
}

std::uint16_t SizeSteps(const GlyphRaster& raster) { return RoundToInt(raster.Size * RasterStepsPerPixel); }
// Rounded up, so that a thin outline does not vanish: 0.1 pixels becomes one step, 0.25.
std::uint16_t OutlineSteps(const GlyphRaster& raster) { return CeilToInt(raster.Outline * RasterStepsPerPixel); }

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Fonts().Handle, &stroker);
    FT_Stroker_Set(stroker, RoundToInt(pixels * FixedPointOne), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its outer border, which is the letter grown on all sides, and frees
    // the old one.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// White, with a clear pixel all round so that its edges fade when it is scaled or turned.
GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    static const auto weights = [] {
        std::array<std::uint8_t, 256> table{};
        // Lifts the middle and leaves both ends alone: 0 stays 0, 128 becomes 142, 255 stays 255.
        for (int i = 0; i < 256; ++i) table[i] = RoundToInt(std::pow(float(i) / 255, CoverageGamma) * 255);
        return table;
    }();
    const int width = int(glyph.bitmap.width);
    const int height = int(glyph.bitmap.rows);
    // A glyph without ink, such as a space, has no picture, and callers must check for that.
    if (width == 0 || height == 0) return {};
    Bitmap pixels(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are pitch bytes apart, which may be more than the width.
            const std::uint8_t weight = weights[glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]];
            // Equal in all four channels, this is white already multiplied by its alpha.
            pixels.At(x + 1, y + 1) = {weight, weight, weight, weight};
        }
    }
    // Bottom left corner relative to the pen, one pixel further out for the clear border. With
    // left 1, top 10 and a height of 12 it is (0, -3).
    const Vec2 corner{float(glyph.left - 1), float(glyph.top - height - 1)};
    return {Picture(pixels), {corner, corner + Vec2{float(pixels.Width), float(pixels.Height)}}};
}

GlyphPicture Render(FT_Face face, unsigned index, const GlyphRaster& raster) {
    // Light hinting moves outlines only up and down, so the phase across stays true. Rasters that
    // will be scaled are not hinted, as their rows will not meet the screen's.
    const FT_Int32 hinting = raster.FitsPixelRows ? FT_LOAD_TARGET_LIGHT | FT_LOAD_FORCE_AUTOHINT : FT_LOAD_NO_HINTING;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, RoundToInt(raster.Size * FixedPointOne), 0, 0) ||
        FT_Load_Glyph(face, index, hinting) || FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    // Has to happen while the glyph is still an outline; a bitmap cannot be stroked.
    if (raster.Outline > 0) Grow(glyph, raster.Outline);
    FT_Vector shift{raster.Phase * int(FixedPointOne) / GlyphRaster::Phases, 0};
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true);
    // Owned only from here on, since the conversion frees the outline and puts a bitmap in its
    // place. If it fails, the pointer still holds the outline, which is freed just the same.
    const std::unique_ptr<FT_GlyphRec, Releaser<FT_Done_Glyph>> owner(glyph);
    return failed ? GlyphPicture{} : ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
}

} // namespace

struct Typeface::State {
    int Id = 0;
    // Declared before Shaper and so destroyed after it: the shaper reads its tables through this
    // face.
    std::unique_ptr<FT_FaceRec, Releaser<FT_Done_Face>> Face;
    // The fonts keep their kerning in tables that only a shaper reads.
    std::unique_ptr<hb_font_t, Releaser<hb_font_destroy>> Shaper;
    // An empty entry records that the face lacks the character, so it is not searched for again.
    std::unordered_map<char32_t, std::optional<Glyph>> Glyphs;
    // The way back from glyph to character, as Kerning has to give the shaper text.
    std::unordered_map<unsigned, char32_t> Characters;
    std::unordered_map<unsigned, float> Kernings;
};

Typeface::Typeface(const std::string& name) : _State(std::make_unique<State>()) {
    static int count = 0;
    _State->Id = count++;
    const auto file = AssetFolders::Built() / "fonts" / (name + ".woff2");
    FT_Face face = nullptr;
    if (FT_New_Face(Fonts().Handle, file.c_str(), 0, &face))
        throw std::runtime_error("Cannot read the font " + file.string());
    _State->Face.reset(face);
    // May go at the end of the constructor, because the shaper holds a reference of its own.
    const std::unique_ptr<hb_face_t, Releaser<hb_face_destroy>> tables(hb_ft_face_create(face, nullptr));
    _State->Shaper.reset(hb_font_create(tables.get()));
}

Typeface::~Typeface() = default;

Glyph Typeface::GlyphAt(unsigned index, char32_t character) {
    FT_Fixed advance = 0;
    FT_Get_Advance(_State->Face.get(), index, FT_LOAD_NO_SCALE, &advance);
    _State->Characters[index] = character;
    // Unscaled advances are in font units. Divided by the units per em they fit all sizes: 1160 of
    // 2000 is 0.58 em.
    return {this, index, float(advance) / float(_State->Face->units_per_EM)};
}

std::optional<Glyph> Typeface::Lookup(char32_t character) {
    const auto [found, isNew] = _State->Glyphs.try_emplace(character);
    if (isNew) {
        if (const unsigned index = FT_Get_Char_Index(_State->Face.get(), character))
            found->second = GlyphAt(index, character);
    }
    return found->second;
}

// Tries the wanted cut and its extended file, then the regular cut and its extended file. If none
// has the character, the result is glyph 0, which fonts reserve for missing characters.
Glyph Typeface::Find(char32_t character, Font font, bool bold, bool italic) {
    for (const Cut cut : {CutFor(font, bold, italic), Cut::Regular}) {
        for (const bool extended : {false, true}) {
            if (auto glyph = Fonts().Face(cut, extended).Lookup(character)) {
                // Set on a copy, so the remembered glyph stays upright for other callers.
                glyph->Leans = italic && cut != Cut::Italic;
                return *glyph;
            }
        }
    }
    return Fonts().Face(Cut::Regular, false).GlyphAt(0, character);
}

float Typeface::Kerning(const Glyph& first, const Glyph& second) {
    // Kerning exists only within one font file, and glyph 0 stands for no particular character.
    if (!first.Face || first.Face != second.Face || !first.Index || !second.Index) return 0;
    State& state = *first.Face->_State;
    // The order counts: "AV" and "VA" are separate entries. A new one starts at 0.
    const auto [found, isNew] = state.Kernings.try_emplace(first.Index << 16 | second.Index);
    if (!isNew) return found->second;

    const hb_codepoint_t pair[] = {state.Characters[first.Index], state.Characters[second.Index]};
    const std::unique_ptr<hb_buffer_t, Releaser<hb_buffer_destroy>> buffer(hb_buffer_create());
    hb_buffer_add_codepoints(buffer.get(), pair, 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(state.Shaper.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const auto* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    const bool isLigature = count != 2;
    // The shaper's advance for the first letter includes the kerning. If it is 0.56 em where the
    // letter alone has 0.60, the pair gets -0.04. A pair that merges into a ligature keeps 0, as
    // letters are drawn one by one.
    if (!isLigature) found->second = float(places[0].x_advance) / float(state.Face->units_per_EM) - first.Advance;
    return found->second;
}

// From the top: 16 bits each for size, outline and glyph index, 8 for the face, 7 for the phase
// and 1 for the fitting. A value too large for its field would run into the next and mix up
// pictures.
std::uint64_t Typeface::KeyOf(const Glyph& glyph, const GlyphRaster& raster) {
    return std::uint64_t(SizeSteps(raster)) << 48 | std::uint64_t(OutlineSteps(raster)) << 32 | glyph.Index << 16 |
           glyph.Face->_State->Id << 8 | raster.Phase << 1 | raster.FitsPixelRows;
}

GlyphPicture& Typeface::Rasterize(const Glyph& glyph, const GlyphRaster& raster) {
    const auto [found, isNew] = Fonts().Pictures.try_emplace(KeyOf(glyph, raster));
    if (!isNew) return found->second;
    ++Fonts().NewInFrame;
    // Rendered from the rounded values, not the given ones, so that a picture does not depend on
    // which of the requests sharing its key came first.
    GlyphRaster stepped = raster;
    stepped.Size = SizeSteps(raster) / RasterStepsPerPixel;
    stepped.Outline = OutlineSteps(raster) / RasterStepsPerPixel;
    return found->second = Render(glyph.Face->_State->Face.get(), glyph.Index, stepped);
}

GlyphPicture* Typeface::RasterizeIfAffordable(const Glyph& glyph, const GlyphRaster& raster) {
    Library& fonts = Fonts();
    if (fonts.NewInFrame < NewPicturesPerFrame) return &Rasterize(glyph, raster);
    // Pictures that already exist cost nothing and are handed out even when the budget is spent.
    if (const auto found = fonts.Pictures.find(KeyOf(glyph, raster)); found != fonts.Pictures.end())
        return &found->second;
    fonts.HasPutOff = true;
    return nullptr;
}

// Stays true until the next BeginFrame, and tells that some glyph of this frame was refused its
// exact raster.
bool Typeface::HasPutOffGlyphs() { return Fonts().HasPutOff; }

void Typeface::BeginFrame() {
    Fonts().NewInFrame = 0;
    Fonts().HasPutOff = false;
    // Done between frames, so that pictures fetched while painting last until the frame is over.
    if (Fonts().Pictures.size() > MostGlyphPictures) DropGlyphs();
}

void Typeface::DropGlyphs() { Fonts().Pictures.clear(); }

} // namespace Engine
