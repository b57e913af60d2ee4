/*
 * Parses XML with pugixml and copies it into a tree of Blueprints that no longer depends on the
 * parser. `Convert` walks the elements in document order and gives each its "file:line" from a
 * shared LineCounter. `Fail` later puts that origin into its message, so errors found long after
 * parsing still point at the source.
 */
#include "engine/layout/Blueprint.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/io/Assets.h"
#include "engine/layout/Layout.h"

namespace pomble {
namespace {

/// Turns offsets, asked for in rising order, into "file:line".
class LineCounter {
 public:
  LineCounter(std::string_view text, std::string_view fileName) : mText(text), mFileName(fileName) {}

  std::string At(size_t offset) {
    for (; mOffset < std::min(offset, mText.size()); ++mOffset) mLine += mText[mOffset] == '\n';
    return fmt::format("{}:{}", mFileName, mLine);
  }

 private:
  std::string_view mText;
  std::string_view mFileName;
  size_t mOffset = 0;
  int mLine = 1;
};

Blueprint Convert(pugi::xml_node element, LineCounter& lines) {
  Blueprint result{.tag = element.name(), .origin = lines.At(element.offset_debug())};
  for (const auto attribute : element.attributes()) {
    // pugixml accepts repeated attributes, and `Find` would see only the first.
    if (result.Find(attribute.name())) result.Fail(fmt::format("attribute {} stands twice", attribute.name()));
    result.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const auto child : element.children()) {
    // By default pugixml drops comments and text of blanks alone, so neither ends up here.
    if (child.type() != pugi::node_element) result.Fail("text between elements; use an attribute");
    result.children.push_back(Convert(child, lines));
  }
  return result;
}

}  // namespace

const std::string* Blueprint::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

void Blueprint::Set(std::string_view name, std::string value) {
  // Removing the old entry first keeps names unique. The attribute moves to the end, and pointers
  // from `Find` may no longer hold.
  Take(name);
  attributes.push_back({std::string(name), std::move(value)});
}

std::string Blueprint::Take(std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  // An absent attribute and an empty one look alike here; `Find` tells them apart.
  if (found == attributes.end()) return {};
  std::string value = std::move(found->value);
  attributes.erase(found);
  return value;
}

void Blueprint::Fail(std::string_view message) const {
  throw LayoutError(fmt::format("{}: <{}>: {}", origin, tag, message));
}

Blueprint ParseXml(std::string_view xml, std::string_view fileName) {
  LineCounter lines(xml, fileName);
  pugi::xml_document document;
  // `load_buffer` parses a copy, so the text in which `lines` counts stays untouched.
  const auto result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw LayoutError(fmt::format("{}: {}", lines.At(result.offset), result.description()));
  return Convert(document.document_element(), lines);
}

Blueprint ReadXml(const std::string& assetPath) {
  const auto text = Assets::Read(assetPath);
  if (!text) throw LayoutError(assetPath + ": no such file");
  return ParseXml(*text, assetPath);
}

}  // namespace pomble
