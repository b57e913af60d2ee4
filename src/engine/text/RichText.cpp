/*
 * Splits marked-up text into bare text and the style spans that apply to it. Parse makes the bytes
 * valid UTF-8, has FindTags pick out properly nested pairs of tags, then copies the stretches
 * between them while a stack of styles follows the nesting. Styles are later looked up by byte
 * offset through SpanAt. Escape and AppendUnescaped must agree on one mark, or it would stay in
 * the text.
 */
#include "engine/text/RichText.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace pomble {
namespace {

constexpr int kMaxTagSize = 200;
/// An angle bracket and a word joiner.
constexpr std::string_view kEscapedBracket = "<\u2060";

struct Tag {
  enum class Kind { Color, Size };

  size_t begin, end;
  Kind kind;
  /// Empty for a closing tag.
  std::optional<uint32_t> value;
  bool isPaired = false;
};

// The digits must run to the end of `body`, so "size=12px" gives nothing; nor does a missing
// digit, a minus sign or a number beyond 32 bits.
std::optional<uint32_t> NumberAfter(std::string_view prefix, std::string_view body, int base) {
  if (!body.starts_with(prefix)) return std::nullopt;
  uint32_t value = 0;
  const char* last = body.data() + body.size();
  const auto [end, error] = std::from_chars(body.data() + prefix.size(), last, value, base);
  return error == std::errc{} && end == last ? std::optional(value) : std::nullopt;
}

std::optional<Tag> ReadTag(std::string_view markup, size_t begin) {
  const size_t close = markup.find('>', begin);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view body = markup.substr(begin + 1, close - begin - 1);
  const auto tag = [&](Tag::Kind kind, std::optional<uint32_t> value) { return Tag{begin, close + 1, kind, value}; };

  if (body == "/color") return tag(Tag::Kind::Color, std::nullopt);
  if (body == "/size") return tag(Tag::Kind::Size, std::nullopt);
  constexpr std::string_view kColor = "color=#";
  if (const auto color = NumberAfter(kColor, body, 16)) {
    // Digits are counted because leading zeros vanish from the value. Six of them gain an opaque
    // alpha: ff8000 becomes 0xff8000ff.
    const size_t digits = body.size() - kColor.size();
    if (digits == 6 || digits == 8) return tag(Tag::Kind::Color, digits == 6 ? *color << 8 | 0xff : *color);
  }
  if (const auto size = NumberAfter("size=", body, 10); size > 0u && size <= unsigned{kMaxTagSize}) {
    return tag(Tag::Kind::Size, size);
  }
  return std::nullopt;
}

/// The tags that have a partner, in order.
std::vector<Tag> FindTags(std::string_view markup) {
  std::vector<Tag> tags;
  std::vector<size_t> open;
  for (size_t at = markup.find('<'); at != std::string_view::npos; at = markup.find('<', at + 1)) {
    std::optional<Tag> tag = ReadTag(markup, at);
    if (!tag) continue;
    if (tag->value) {
      open.push_back(tags.size());
    } else {
      const auto partner =
          std::find_if(open.rbegin(), open.rend(), [&](size_t i) { return tags[i].kind == tag->kind; });
      if (partner == open.rend()) continue;
      tag->isPaired = tags[*partner].isPaired = true;
      // Drops the partner and whatever was opened after it. In "<color=#ff0000><size=30>x</color>"
      // the size tag stays unpaired and prints, so the pairs that remain never cross.
      open.erase(std::prev(partner.base()), open.end());
    }
    tags.push_back(*tag);
  }
  std::erase_if(tags, [](const Tag& tag) { return !tag.isPaired; });
  return tags;
}

void AppendUnescaped(std::string& out, std::string_view text) {
  while (!text.empty()) {
    out += text.front();
    text.remove_prefix(text.starts_with(kEscapedBracket) ? kEscapedBracket.size() : 1);
  }
}

}  // namespace

std::string RichText::Escape(std::string_view text) {
  std::string escaped;
  for (const char& byte : text) escaped += byte == '<' ? kEscapedBracket : std::string_view(&byte, 1);
  return escaped;
}

RichText RichText::Plain(std::string_view text) {
  // An empty view may hold a null pointer, which GLib does not take.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), g_free);
  return {.text = valid.get()};
}

RichText RichText::Parse(std::string_view markup) {
  const std::string valid = Plain(markup).text;
  RichText rich;
  // The default style stays at the bottom: a closing tag pops only what its partner pushed.
  std::vector<Span> styles{Span{}};
  size_t copied = 0;
  for (const Tag& tag : FindTags(valid)) {
    AppendUnescaped(rich.text, std::string_view(valid).substr(copied, tag.begin - copied));
    copied = tag.end;
    if (tag.value) {
      Span style = styles.back();
      if (tag.kind == Tag::Kind::Color) style.color = tag.value;
      if (tag.kind == Tag::Kind::Size) style.size = static_cast<float>(*tag.value);
      styles.push_back(style);
    } else {
      styles.pop_back();
    }
    // "a<color=#ff0000>b</color>c" yields spans at 0, 1 and 2. Tags side by side yield spans with
    // the same start, of which SpanAt takes the last.
    rich.spans.emplace_back(styles.back()).begin = rich.text.size();
  }
  AppendUnescaped(rich.text, std::string_view(valid).substr(copied));
  return rich;
}

// The first span starts at 0, so one lies at or before any offset.
const RichText::Span& RichText::SpanAt(size_t offset) const {
  return *std::prev(std::ranges::upper_bound(spans, offset, {}, &Span::begin));
}

}  // namespace pomble
