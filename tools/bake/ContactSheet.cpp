/*
 * Draws the sprites of several sheets into one PNG grid, to be looked over by eye.
 * WriteContactSheet parses all sheets first, because the image's height depends on their total
 * number of rows, and then has DrawCell render each symbol through the same Sheet::Render that the
 * baker uses.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "Sheet.h"

namespace pomble::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kCell = 180;
constexpr int kColumns = 8;
constexpr double kLabelHeight = 22;
constexpr double kMargin = 4;

/// The art folder is the one that holds the palette.
fs::path RootOf(const fs::path& sheet) {
  // Climbs until only the filesystem's root is left, which needs an absolute path.
  for (fs::path folder = sheet.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / kPaletteFile)) return folder;
  }
  return sheet.parent_path();
}

// Rounds up: 8 symbols take (8 + 7) / 8 = 1 row, 9 take 2, and none take 0.
int Rows(const Sheet& sheet) { return static_cast<int>(sheet.symbols().size() + kColumns - 1) / kColumns; }

void DrawCell(cairo_t* painter, const Sheet& sheet, int index, int row) {
  const Symbol& symbol = sheet.symbols()[index];
  cairo_save(painter);
  // Puts the origin at the top middle of the cell, so that label and sprite are centred by half
  // their width. Index 9 is in column 1, with its middle at 1.5 * 180 = 270.
  cairo_translate(painter, (index % kColumns + 0.5) * kCell, row * kCell);

  cairo_text_extents_t label;
  cairo_text_extents(painter, symbol.id.c_str(), &label);
  cairo_set_source_rgb(painter, 1, 1, 1);
  cairo_move_to(painter, -label.width / 2, kCell - kMargin);
  cairo_show_text(painter, symbol.id.c_str());

  // The limit of 1 keeps small sprites at their baked size. One of 344 by 100 gets min(172 / 344,
  // 158 / 100, 1) = 0.5.
  const double scale =
      std::min({(kCell - 2 * kMargin) / symbol.bakedWidth, (kCell - kLabelHeight) / symbol.bakedHeight, 1.0});
  cairo_translate(painter, 0, kMargin);
  cairo_scale(painter, scale, scale);
  cairo_set_source_surface(painter, sheet.Render(index).get(), -symbol.bakedWidth / 2.0, 0);
  cairo_paint(painter);
  cairo_restore(painter);
}

}  // namespace

void WriteContactSheet(const fs::path& png, std::span<const fs::path> sheets) {
  std::vector<Sheet> parsed;
  int rows = 0;
  for (const fs::path& given : sheets) {
    const fs::path path = fs::absolute(given).lexically_normal();
    rows += Rows(parsed.emplace_back(SheetSource(RootOf(path), path)));
  }

  // With no symbols at all, the image still has the height of one row.
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell, std::max(rows, 1) * kCell),
                        cairo_surface_destroy);
  const Painter painter(cairo_create(surface.get()), cairo_destroy);
  cairo_set_source_rgb(painter.get(), 0.29, 0.5, 0.49);
  cairo_paint(painter.get());
  cairo_set_font_size(painter.get(), 13);
  int row = 0;
  for (const Sheet& sheet : parsed) {
    for (int i = 0; i < std::ssize(sheet.symbols()); ++i) DrawCell(painter.get(), sheet, i, row + i / kColumns);
    row += Rows(sheet);
  }
  if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(png.string() + ": cannot be written");
  }
}

}  // namespace pomble::bake
