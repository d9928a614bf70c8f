/*
 * Composes SVG text for an icon and a palette and has `ReadPicture` turn it into a picture. Cards
 * and scenes are put together from fragments, whose details come from a `Scatter` seeded with the
 * pair's name, so a pair looks the same on each run and wherever it is used. The fragments of a
 * picture share one `Scatter`, which makes the order of draws part of the result: adding, removing
 * or moving one changes what is drawn after it.
 */
#include "art/IconArt.h"

#include <fmt/core.h>

#include <random>

namespace Art {
namespace {

// A repeatable source of numbers. The standard fixes the results of `seed_seq` and `minstd_rand`
// but not those of its distributions, so the plain remainder below keeps pictures equal across
// standard libraries.
class Scatter {
public:
    explicit Scatter(const std::string& name) {
        std::seed_seq seed(name.begin(), name.end());
        _Generator.seed(seed);
    }

    // Gives 0 to `limit - 1`, so the limit must be above 0.
    int Below(size_t limit) { return static_cast<int>(_Generator() % limit); }
    // Both ends are included: `Between(-4, 4)` is -4 plus one of the nine values from 0 to 8.
    int Between(int least, int most) { return least + Below(most - least + 1); }

private:
    std::minstd_rand _Generator;
};

// Grounds are drawn around the card's centre, which is 100 units from its sides and 75 from its top and bottom.
// They are lit in `currentColor`.

std::string Rays(Scatter& scatter) {
    const int count = scatter.Between(10, 16);
    const int turn = scatter.Below(360);
    std::string svg;
    for (int i = 0; i < count; ++i) {
        // Rays are 140 long, which takes them past the card's corners at 125. Multiplying before
        // dividing spreads the rounding: with 11 rays the last stands at 327 degrees, where 10 *
        // (360 / 11) would give 320 and leave a wider gap.
        svg += fmt::format(R"svg(<path d="M0 0L140 -{0}V{0}z" opacity=".17" transform="rotate({1})"/>)svg",
                           scatter.Between(7, 18), turn + i * 360 / count);
    }
    return svg;
}

// The two triangles have their corners on the outer circle of 104, and so form a six-pointed star.
// That circle is taller than the card, whose edge cuts it off.
std::string RuneCircle(Scatter& scatter) {
    return fmt::format(R"svg(<g fill="none" stroke="currentColor" opacity=".36" transform="rotate({})">)svg"
                       R"(<circle r="66"/><circle r="80" stroke-width="1.6"/><circle r="104" stroke-dasharray="2 5"/>)"
                       R"(<circle r="73" stroke-width="6" stroke-dasharray="1.5 4 5 3 1.5 9"/>)"
                       R"(<path d="M0 -104L90 52H-90zM0 104L90 -52H-90z" stroke-width=".7"/></g>)",
                       scatter.Below(360));
}

// Draws a jagged silhouette down to the card's lower edge, with a point every 20 units. Y grows
// downwards, so taking away from `level` raises peaks: level 30 with roughness 40 gives heights
// from 30 up to -9.
std::string Ridge(Scatter& scatter, int level, int roughness, float opacity) {
    std::string path = "M-100 75";
    for (int x = -100; x <= 100; x += 20) path += fmt::format("L{} {}", x, level - scatter.Below(roughness));
    return fmt::format(R"(<path d="{}V75z" fill="{}" opacity="{}"/>)", path, InkColor, opacity);
}

std::string Mountains(Scatter& scatter) {
    std::string svg = R"(<circle cy="-4" r="60" opacity=".2"/>)";
    // From back to front the ridges get lower, smoother and darker. Later ones cover earlier ones,
    // so the order makes the depth.
    svg += Ridge(scatter, 30, 40, 0.28F);
    svg += Ridge(scatter, 52, 26, 0.42F);
    return svg + Ridge(scatter, 68, 12, 0.7F);
}

std::string Streaks(Scatter& scatter) {
    std::string svg = fmt::format(R"svg(<g opacity=".24" transform="rotate({})">)svg", scatter.Below(2) ? 32 : -32);
    // The rows go beyond the card's 75 units above and below, because the tilted group would
    // otherwise leave corners bare.
    for (int y = -110; y <= 110; y += 11) {
        // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated. Two draws within one call could swap between compilers.
        const int x = scatter.Between(-70, 70);
        svg += fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="1.6"/>)", x, y, scatter.Between(35, 90));
    }
    return svg + "</g>";
}

std::string Vortex(Scatter& scatter) {
    const int count = scatter.Between(5, 8);
    std::string svg;
    for (int i = 0; i < count; ++i) {
        svg += fmt::format(R"svg(<path d="M0 0C30 -50 100 -45 135 25C95 -25 40 -32 0 0" opacity=".22" )svg"
                           R"svg(transform="rotate({})"/>)svg",
                           i * 360 / count);
    }
    return svg;
}

// Centres stay just inside a card's edges. The radius is 0.3 to 1 times `largest`, so 20 gives 6
// to 20.
std::string Specks(Scatter& scatter, int count, float largest, float opacity) {
    std::string svg;
    for (int i = 0; i < count; ++i) {
        const int x = scatter.Between(-96, 96);
        const int y = scatter.Between(-72, 72);
        const float radius = largest * static_cast<float>(scatter.Between(3, 10)) / 10;
        svg += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" opacity="{}"/>)", x, y, radius, opacity);
    }
    return svg;
}

// Gives `Specks` the signature that the table of grounds needs.
std::string Orbs(Scatter& scatter) { return Specks(scatter, 22, 20, 0.12F); }

// A card picks from these by index, so adding, removing or reordering entries changes the ground
// of existing cards.
constexpr std::array Grounds = {Rays, RuneCircle, Mountains, Streaks, Vortex, Orbs};

// Leaning trunks at both sides of a scene, with a bough each.
std::string Trunks(Scatter& scatter, int distance, float opacity) {
    std::string svg = fmt::format(R"(<g fill="{}" opacity="{}">)", InkColor, opacity);
    // The path is moved first and then mirrored by `scale(-1 1)`, so `distance` counts outwards
    // from the centre on both sides and the boughs point inwards.
    for (const int side : {-1, 1}) {
        const int x = distance + scatter.Between(-4, 4);
        const int bough = scatter.Between(-62, -35);
        svg += fmt::format(R"svg(<path transform="scale({} 1)translate({})" d="M-12 80Q0 50-1 10T-2 {}q-14-6-26-30)svg"
                           R"svg(q14 17 26 20L-7-100H7Q4-20 9 30T20 80z"/>)svg",
                           side, x, bough);
    }
    return svg + "</g>";
}

std::string Grass(Scatter& scatter) {
    std::string path = "M-80 96";
    for (int x = -80; x <= 80; x += 4) {
        // The ground falls towards the middle: 88 at the centre and 76 at the sides, where it
        // covers the feet of trunks that end at 80.
        const int level = 88 - x * x / 500;
        const int lean = scatter.Between(-3, 5);
        // Each blade goes up from its root, and the line to the next root brings it down again.
        path += fmt::format("L{} {}l{} -{}", x, level, lean, scatter.Between(2, 11));
    }
    return fmt::format(R"(<path d="{}V96z" fill="{}"/>)", path, InkColor);
}

// These are on one line each, so that a mistake is reported at the line that asked for the picture.
constexpr std::string_view PlainIconSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">)"
                                          R"(<icon name="{}" palette="{}" x="4" y="4" size="120" ink="3.5"/></svg>)";

// Painted from back to front. The vignette darkens the ground and its pattern but comes before the
// motes and the icon, which keep their full brightness. The arguments are named because the
// palette is needed in many places.
constexpr std::string_view CardSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="150" viewBox="-100 -75 200 150">)svg"
    R"svg(<radialGradient id="vignette" r=".75"><stop offset=".45" stop-color="var(--ink)" stop-opacity="0"/>)svg"
    R"svg(<stop offset="1" stop-color="var(--ink)" stop-opacity=".85"/></radialGradient>)svg"
    R"svg(<rect x="-100" y="-75" width="200" height="150" fill="var(--{palette}-ground)"/>)svg"
    R"svg(<ellipse rx="112" ry="92" fill="url(#{palette}-glow)" opacity=".85"/>)svg"
    R"svg(<g color="var(--{palette}-glow)" fill="currentColor">{ground}</g>)svg"
    R"svg(<rect x="-100" y="-75" width="200" height="150" fill="url(#vignette)"/>)svg"
    R"svg(<g fill="var(--{palette}-light)">{motes}</g>)svg"
    R"svg(<icon name="{icon}" palette="{palette}" x="-62" y="-63" size="124" ink="2.6"/></svg>)svg";

// The hill is painted over the land and the frame over the hill, so near trunks and grass stand in
// front. The icon's lower edge at 62 meets the dark ellipse around 58, which grounds it like a
// shadow.
constexpr std::string_view SceneSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="720" scale="1.25" viewBox="-80 -96 160 192">)svg"
    R"svg(<radialGradient id="vignette" r=".75"><stop offset=".5" stop-color="var(--ink)" stop-opacity="0"/>)svg"
    R"svg(<stop offset="1" stop-color="var(--ink)" stop-opacity=".8"/></radialGradient>)svg"
    R"svg(<rect x="-80" y="-96" width="160" height="192" fill="var(--{palette}-ground)"/>)svg"
    R"svg(<ellipse cy="-4" rx="112" ry="120" fill="url(#{palette}-glow)" opacity=".9"/>)svg"
    R"svg(<g color="var(--{palette}-glow)" fill="currentColor" opacity=".7">{sky}</g>{land})svg"
    R"svg(<path d="M-80 70Q0 26 80 70V96H-80z" fill="var(--{palette}-ground)" stroke="var(--ink)" stroke-width="1.2"/>)svg"
    R"svg(<ellipse cy="60" rx="66" ry="15" fill="url(#{palette}-glow)" opacity=".6"/>)svg"
    R"svg(<ellipse cy="58" rx="42" ry="5" fill="var(--ink)" opacity=".55"/>{frame})svg"
    R"svg(<rect x="-80" y="-96" width="160" height="192" fill="url(#vignette)"/>)svg"
    R"svg(<g fill="var(--{palette}-light)">{motes}</g>)svg"
    R"svg(<icon name="{icon}" palette="{palette}" x="-54" y="-46" size="108" ink="1.7"/></svg>)svg";

} // namespace

Picture PlainIcon(const IconUse& use, const Library& library) {
    return ReadPicture(fmt::format(PlainIconSvg, use.Icon, use.Palette), use.Source, library);
}

Picture CardPicture(const IconUse& use, const Library& library) {
    Scatter scatter(use.Name());
    // The first draw chooses the ground, and the same `Scatter` then goes on into the chosen
    // function.
    const std::string ground = Grounds[scatter.Below(Grounds.size())](scatter);
    const std::string motes = Specks(scatter, 18, 1.4F, 0.6F);
    const std::string svg = fmt::format(CardSvg, fmt::arg("icon", use.Icon), fmt::arg("palette", use.Palette),
                                        fmt::arg("ground", ground), fmt::arg("motes", motes));
    return ReadPicture(svg, use.Source, library);
}

Picture ScenePicture(const IconUse& use, const Library& library) {
    Scatter scatter(use.Name());
    const std::string sky = Rays(scatter);
    // Ridges end at 75, short of the scene's lower edge at 96. The hill starts at 70 or higher and
    // hides their flat foot.
    std::string land = Ridge(scatter, 34, 34, 0.25F);
    // Faint trunks closer to the middle go between the two ridges and look distant. The dark ones
    // at 76 belong to the frame.
    land += Trunks(scatter, 58, 0.3F);
    land += Ridge(scatter, 52, 20, 0.45F);
    std::string frame = Trunks(scatter, 76, 0.92F);
    frame += Grass(scatter);
    // The range was made for a card and is wider than the scene's 80 units to each side, so some
    // motes fall outside the picture.
    const std::string motes = Specks(scatter, 34, 1.0F, 0.6F);
    const std::string svg =
        fmt::format(SceneSvg, fmt::arg("icon", use.Icon), fmt::arg("palette", use.Palette), fmt::arg("sky", sky),
                    fmt::arg("land", land), fmt::arg("frame", frame), fmt::arg("motes", motes));
    return ReadPicture(svg, use.Source, library);
}

} // namespace Art
