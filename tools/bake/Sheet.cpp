/*
 * Loads SVG sheets with the definitions they share, and renders their symbols through librsvg.
 * SheetSource gathers the texts that a bake depends on, and its hash names the result. Sheet
 * checks those texts and merges them into one document, with a layer for each symbol that Render
 * then draws by index. Faults are thrown as runtime errors that begin with a path and a line.
 */
#include "Sheet.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "Files.h"
#include "engine/render/SpriteRecord.h"

namespace pomble::bake {
namespace {

namespace fs = std::filesystem;

/// Raise this with any change to the baker that alters its output, so that caches are not reused.
constexpr std::string_view kFormatVersion = "2";
// In hexadecimal digits, of the 64 that SHA-256 gives.
constexpr size_t kHashLength = 24;
constexpr float kDefaultScale = 1.5f;
/// Longer sides are baked at a lower scale, so that every graphics card can hold them.
constexpr float kMaxBakedSide = 8000;

[[noreturn]] void Fail(const SheetSource::File& file, ptrdiff_t offset, std::string_view what) {
  const auto end = file.text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(file.text));
  const auto line = std::count(file.text.begin(), end, '\n') + 1;
  throw std::runtime_error(fmt::format("{}:{}: error: {}", file.path.string(), line, what));
}

// Goes through the whole tree below the node, since pugixml itself accepts repeated attributes.
void CheckAttributes(const SheetSource::File& file, pugi::xml_node node) {
  std::set<std::string_view> seen;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (!seen.insert(attribute.name()).second) {
      Fail(file, node.offset_debug(), fmt::format("the attribute {} is given twice", attribute.name()));
    }
  }
  for (const pugi::xml_node child : node.children()) CheckAttributes(file, child);
}

/// A reference to an id that two elements share reaches only one of them, and a sprite may then be drawn blank.
void CheckIds(const SheetSource::File& file, pugi::xml_node node, std::set<std::string>& ids) {
  for (const pugi::xml_node child : node.children()) {
    const pugi::xml_attribute id = child.attribute("id");
    if (id && !ids.insert(id.value()).second) {
      Fail(file, child.offset_debug(), fmt::format("the id \"{}\" is given twice", id.value()));
    }
    CheckIds(file, child, ids);
  }
}

pugi::xml_document Parse(const SheetSource::File& file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(file.text.data(), file.text.size());
  if (!result) Fail(file, result.offset, result.description());
  if (!document.child("svg")) Fail(file, 0, "the root element must be <svg>");
  CheckAttributes(file, document);
  return document;
}

// Takes commas or spaces between the numbers, so "0,0 64,32" reads as four. Too few numbers, a
// word left over or a missing attribute all fail.
template <size_t N>
std::array<float, N> Numbers(const SheetSource::File& file, pugi::xml_node node, const char* attribute) {
  std::string text = node.attribute(attribute).value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream words(text);
  std::array<float, N> numbers{};
  for (float& number : numbers) words >> number;
  if (std::string rest; !words || words >> rest) {
    Fail(file, node.offset_debug(), fmt::format("{} must be {} number(s)", attribute, N));
  }
  return numbers;
}

// Reads one symbol of the sheet itself, which is why errors point into the first file. The pivot
// starts at the centre and the border at its default, and attributes may replace both.
Symbol ReadSymbol(const SheetSource& source, pugi::xml_node node) {
  const SheetSource::File& file = source.files.front();
  const auto require = [&](bool holds, std::string_view what) {
    if (!holds) Fail(file, node.offset_debug(), what);
  };
  const auto [left, top, width, height] = Numbers<4>(file, node, "viewBox");
  Symbol symbol{node.attribute("id").value(), width, height, width / 2, height / 2};
  require(!symbol.id.empty(), "a symbol needs an id");
  // The 1 is for the slash between sheet and id. The strict comparison leaves at least one byte of
  // the record's name field unused.
  require(source.name.size() + 1 + symbol.id.size() < sizeof(SpriteRecord::name), "the sprite's name is too long");
  require(width > 0 && height > 0, "the viewBox is empty");

  if (node.attribute("data-pivot")) {
    const auto [x, y] = Numbers<2>(file, node, "data-pivot");
    // The attribute is in viewBox coordinates, but the pivot is kept relative to the top left
    // corner: with the viewBox "10 20 100 50", a data-pivot of "10 20" becomes 0, 0.
    symbol.pivotX = x - left;
    symbol.pivotY = y - top;
  }
  if (node.attribute("data-border")) {
    const auto& border = symbol.border = Numbers<4>(file, node, "data-border");
    require(std::ranges::min(border) >= 0 && border[0] + border[2] <= width && border[1] + border[3] <= height,
            "data-border does not fit the viewBox");
  }

  // The symbol's own scale wins over that of its parent element, and the default applies when
  // neither has one.
  const pugi::xml_node scaled = node.attribute("data-scale") ? node : node.parent();
  float scale = scaled.attribute("data-scale") ? Numbers<1>(file, scaled, "data-scale")[0] : kDefaultScale;
  require(scale > 0, "data-scale must be positive");
  // A symbol of 6000 by 3000 at 1.5 would be 9000 wide; its scale drops to 8000 / 6000, which
  // gives 8000 by 4000.
  scale = std::min(scale, kMaxBakedSide / std::max(width, height));
  // A very thin symbol could round to nothing, so each side keeps at least one pixel.
  symbol.bakedWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
  symbol.bakedHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
  return symbol;
}

// The constructor and Render must agree on this name, as it is how a layer is found again.
std::string LayerId(size_t symbol) { return fmt::format("baked-sprite-{}", symbol); }

// Does nothing without an error; otherwise it takes ownership, and copies the message before
// freeing it.
void ThrowIfSet(GError* error, std::string_view path) {
  if (!error) return;
  const std::string what = fmt::format("{}:1: error: {}", path, error->message);
  g_error_free(error);
  throw std::runtime_error(what);
}

}  // namespace

SheetSource::SheetSource(const fs::path& root, const fs::path& sheet) {
  const fs::path relative = sheet.lexically_relative(root);
  // The path below the root without its extension, such as "ui/icons" for "ui/icons.svg". It
  // becomes the first part of each sprite's name.
  name = fs::path(relative).replace_extension().generic_string();
  if (fs::exists(root / kPaletteFile)) palette = ReadFile(root / kPaletteFile);
  // The sheet must stay the first file, because Sheet takes symbols only from there.
  files.push_back({sheet, ReadFile(sheet)});
  // Walks up from the sheet's folder to the root: "ui/icons.svg" visits "ui" and then the empty
  // path, which is the root itself and ends the loop.
  for (fs::path folder = relative; !folder.empty();) {
    folder = folder.parent_path();
    // A set puts the paths in order, so that the hash does not depend on the order of the
    // directory.
    std::set<fs::path> shared;
    for (const fs::path& path : fs::directory_iterator(root / folder)) {
      if (path.extension() == ".svg" && path.filename().string().starts_with('_')) shared.insert(path);
    }
    for (const fs::path& path : shared) files.push_back({path, ReadFile(path)});
  }
}

std::string SheetSource::Hash() const {
  // The name counts too, since it is written into the records: a moved sheet needs a new pack even
  // if its text is the same.
  std::string all = fmt::format("{}\n{}\n{}", kFormatVersion, name, palette);
  for (const File& file : files) all += file.text;
  const std::unique_ptr<char, decltype(&g_free)> digest(
      g_compute_checksum_for_string(G_CHECKSUM_SHA256, all.data(), std::ssize(all)), g_free);
  return {digest.get(), kHashLength};
}

Sheet::Sheet(const SheetSource& source) : mPath(source.files.front().path) {
  // One document holds all the definitions, and a layer for each symbol that shows it at its baked size.
  pugi::xml_document whole;
  pugi::xml_node root = whole.append_child("svg");
  root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
  root.append_child("style").text() = source.palette.c_str();
  pugi::xml_node definitions = root.append_child("defs");
  std::set<std::string> ids;
  for (const SheetSource::File& file : source.files) {
    const pugi::xml_document document = Parse(file);
    // The nodes are copied because the parsed document lasts only for this round of the loop.
    for (const pugi::xml_node child : document.child("svg").children()) definitions.append_copy(child);
    // Symbols in shared files stay mere definitions that the sheet can refer to, and do not become
    // sprites.
    if (&file == &source.files.front()) {
      for (const pugi::xml_node node : document.child("svg").children("symbol")) {
        Symbol symbol = ReadSymbol(source, node);
        if (std::ranges::count(mSymbols, symbol.id, &Symbol::id) > 0) {
          Fail(file, node.offset_debug(), fmt::format("there is already a symbol \"{}\"", symbol.id));
        }
        mSymbols.push_back(std::move(symbol));
      }
    }
    // The set of ids is kept across the files, so a clash between a sheet and a shared file is
    // found as well. The check comes after the symbols are read, so that a repeated symbol gets
    // its own message.
    CheckIds(file, document.child("svg"), ids);
  }
  for (size_t i = 0; i < mSymbols.size(); ++i) {
    const Symbol& symbol = mSymbols[i];
    pugi::xml_node layer = root.append_child("use");
    layer.append_attribute("id") = LayerId(i).c_str();
    layer.append_attribute("href") = ("#" + symbol.id).c_str();
    layer.append_attribute("width") = symbol.width;
    layer.append_attribute("height") = symbol.height;
    // Each axis has its own scale, to fill the rounded size exactly: a width of 33 at 1.5 is baked
    // at 50 pixels, so the layer is stretched by 50 / 33 rather than 1.5.
    layer.append_attribute("transform") = fmt::format("scale({} {})", symbol.bakedWidth / double{symbol.width},
                                                      symbol.bakedHeight / double{symbol.height})
                                              .c_str();
  }

  std::ostringstream stream;
  whole.save(stream, "", pugi::format_raw);
  const std::string text = std::move(stream).str();
  GError* error = nullptr;
  mHandle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  ThrowIfSet(error, mPath);
}

Surface Sheet::Render(size_t symbol) const {
  const int width = mSymbols[symbol].bakedWidth, height = mSymbols[symbol].bakedHeight;
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const Painter painter(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  // Draws this layer alone, although the document holds those of all symbols.
  rsvg_handle_render_layer(mHandle.get(), painter.get(), ("#" + LayerId(symbol)).c_str(), &viewport, &error);
  ThrowIfSet(error, mPath);
  // Cairo must finish its drawing before the caller reads the pixels straight from memory, as
  // MakePack does.
  cairo_surface_flush(surface.get());
  return surface;
}

}  // namespace pomble::bake
