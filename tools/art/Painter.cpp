/*
 * Renders the SVG of pictures with librsvg onto a Cairo surface and writes it as a PNG, either one
 * picture at its own resolution or many in a labelled grid. Both ways go through the same steps:
 * make a canvas, draw, save. A failure in rendering or writing is thrown as an exception.
 */
#include "art/Painter.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Art {
namespace {

constexpr double SheetWidth = 1600;
constexpr double CellMargin = 6;
constexpr double LabelHeight = 20;
constexpr double LabelSize = 13;

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Canvas MakeCanvas(double width, double height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)),
                                                          static_cast<int>(std::ceil(height)));
    Canvas canvas(cairo_create(surface), cairo_destroy);
    // The canvas holds its own reference to the surface, so this gives up ours and the surface
    // goes when the canvas does.
    cairo_surface_destroy(surface);
    return canvas;
}

void Save(const Canvas& canvas, const fs::path& png) {
    const cairo_status_t status = cairo_surface_write_to_png(cairo_get_target(canvas.get()), png.c_str());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(png.string() + ": " + cairo_status_to_string(status));
}

void Draw(cairo_t* canvas, const Picture& picture, double x, double y, double scale) {
    // Freed on leaving the function, also by a throw, which has copied the message by then.
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.Svg.data()), picture.Svg.size(), &error),
        g_object_unref);
    if (!svg) throw std::runtime_error(error->message);

    const RsvgRectangle viewport{0, 0, picture.Width, picture.Height};
    // Position, scale and clip apply to this picture alone; without saving and restoring they
    // would add up from cell to cell.
    cairo_save(canvas);
    cairo_translate(canvas, x, y);
    cairo_scale(canvas, scale, scale);
    cairo_rectangle(canvas, 0, 0, picture.Width, picture.Height);
    // Shapes may reach past the picture's edge and would otherwise spill into neighbouring cells.
    cairo_clip(canvas);
    if (!rsvg_handle_render_document(svg.get(), canvas, &viewport, &error)) throw std::runtime_error(error->message);
    cairo_restore(canvas);
}

} // namespace

void PaintPicture(const Picture& picture, const fs::path& png) {
    const Canvas canvas = MakeCanvas(picture.Width * picture.PixelsPerUnit, picture.Height * picture.PixelsPerUnit);
    Draw(canvas.get(), picture, 0, 0, picture.PixelsPerUnit);
    Save(canvas, png);
}

void PaintSheet(const std::vector<std::pair<std::string, Picture>>& pictures, const fs::path& png) {
    const auto count = static_cast<double>(pictures.size());
    // Makes the grid wider than it is tall, with at most ten columns: 20 pictures give the root of
    // 30, rounded up to 6 columns, and so 4 rows.
    const double columns = std::clamp(std::ceil(std::sqrt(count * 1.5)), 1.0, std::min(count, 10.0));
    const double cellWidth = SheetWidth / columns;
    const double room = cellWidth - 2 * CellMargin;
    double tallest = 0;
    for (const auto& [label, picture] : pictures) {
        // The height that a picture will have once its longer side is fitted to `room`: a square
        // takes all of it, a card of 200 by 150 three quarters.
        tallest = std::max(tallest, room * std::min(1.0F, picture.Height / picture.Width));
    }
    const double cellHeight = tallest + CellMargin + LabelHeight;

    const Canvas canvas = MakeCanvas(SheetWidth, std::ceil(count / columns) * cellHeight);
    cairo_set_source_rgb(canvas.get(), 0.22, 0.27, 0.36);
    cairo_paint(canvas.get());
    cairo_set_font_size(canvas.get(), LabelSize);
    for (double index = 0; const auto& [label, picture] : pictures) {
        // With 6 columns, index 7 lands in the second column of the second row.
        const double x = std::fmod(index, columns) * cellWidth + CellMargin;
        const double y = std::floor(index / columns) * cellHeight + CellMargin;
        Draw(canvas.get(), picture, x, y, room / std::max(picture.Width, picture.Height));
        cairo_set_source_rgb(canvas.get(), 1, 1, 1);
        // Cairo places text by its baseline. Measuring from the tallest picture lines up the
        // labels of a row.
        cairo_move_to(canvas.get(), x, y + tallest + LabelSize);
        cairo_show_text(canvas.get(), label.c_str());
        ++index;
    }
    Save(canvas, png);
}

} // namespace Art
