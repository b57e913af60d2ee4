#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pomble::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

inline constexpr const char* kPaletteFile = "palette.css";

/// The text that decides how a sheet looks: its own, the palette, and the shared definitions above it.
struct SheetSource {
  struct File {
    std::filesystem::path path;
    std::string text;
  };

  /// `sheet` lies below the art folder `root`.
  SheetSource(const std::filesystem::path& root, const std::filesystem::path& sheet);

  /// Changes whenever the baked result may.
  std::string Hash() const;

  std::string name;
  std::string palette;
  /// The sheet itself, then the shared definitions from the nearest outwards.
  std::vector<File> files;
};

struct Symbol {
  std::string id;
  float width = 0, height = 0;
  /// From the top left corner.
  float pivotX = 0, pivotY = 0;
  std::array<float, 4> border{};
  int bakedWidth = 0, bakedHeight = 0;
};

/// A parsed sheet that can draw each of its symbols. Whatever is malformed throws "file:line: what".
class Sheet {
 public:
  explicit Sheet(const SheetSource& source);

  const std::vector<Symbol>& symbols() const { return mSymbols; }
  Surface Render(size_t symbol) const;

 private:
  std::string mPath;
  std::vector<Symbol> mSymbols;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> mHandle{nullptr, g_object_unref};
};

}  // namespace pomble::bake
