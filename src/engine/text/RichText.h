#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomble {

/// A text with its tags taken out. The tags are <color=#rrggbb>, <color=#rrggbbaa> and <size=n>; they nest. One that
/// is malformed or has no partner is no tag and prints as it stands, since players' names end up inside markup.
struct RichText {
  /// The style from `begin`, a byte offset, up to the next span.
  struct Span {
    size_t begin = 0;
    /// As 0xRRGGBBAA.
    std::optional<uint32_t> color;
    std::optional<float> size;
  };

  /// Bytes that are not UTF-8 become the replacement character.
  static RichText Parse(std::string_view markup);
  /// Takes tags for ordinary text.
  static RichText Plain(std::string_view text);

  /// Disarms any tags in `text`, by a mark that Parse removes.
  static std::string Escape(std::string_view text);

  const Span& SpanAt(size_t offset) const;

  std::string text;
  std::vector<Span> spans{Span{}};
};

}  // namespace pomble
