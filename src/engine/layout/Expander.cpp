// Works out a layout's templates, styles, includes and repeats.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/io/Assets.h"
#include "engine/layout/Blueprint.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Values.h"

namespace pomble {
namespace {

// Bounds both nested template or layout uses and style inheritance, so a definition that reaches
// itself ends in an error, not in endless recursion.
constexpr int kMaxDepth = 100;

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Templates and styles by name.
class Kit {
 public:
  static bool IsDefinition(const Blueprint& element) { return element.tag == "Template" || element.tag == "Style"; }

  void AddFrom(const Blueprint& root) {
    for (const Blueprint& child : root.children) {
      if (!IsDefinition(child)) {
        AddFrom(child);
        continue;
      }
      // A copy, because Take removes `name`: what stays in a template's attributes is its
      // parameters with their defaults. The key is built before try_emplace stores the copy, so
      // the stored one is already without `name`.
      Blueprint definition = child;
      if (definition.tag == "Template" && definition.children.size() != 1) definition.Fail("needs exactly one root");
      const auto [place, isNew] = mDefinitions.try_emplace({definition.tag, definition.Take("name")}, definition);
      if (!isNew) definition.Fail("already defined at " + place->second.origin);
    }
  }

  const Blueprint* Find(const char* kind, std::string_view name) const {
    const auto found = mDefinitions.find({kind, std::string(name)});
    return found == mDefinitions.end() ? nullptr : &found->second;
  }

 private:
  // The kind is part of the key, so a template and a style may share a name. Find hands out
  // pointers into this map, which later insertions leave valid.
  std::map<std::pair<std::string, std::string>, Blueprint> mDefinitions;
};

const Kit& SharedKit() {
  static const Kit kShared = [] {
    Kit kit;
    std::error_code noFolder;
    // With an error code, a missing folder gives an empty iteration and so an empty kit.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::Path("layouts"), noFolder)) {
      const std::string path = file.path().lexically_relative(Assets::Root());
      if (path.ends_with(".kit.xml")) kit.AddFrom(ReadXml(path));
    }
    return kit;
  }();
  return kShared;
}

/// What an element can see where it is written.
struct Scope {
  const Blueprint* Find(const char* kind, std::string_view name) const {
    // The file's own definition hides a shared one of that name.
    const Blueprint* found = localKit ? localKit->Find(kind, name) : nullptr;
    return found ? found : SharedKit().Find(kind, name);
  }

  // Null inside a shared template, which sees shared definitions only.
  const Kit* localKit = nullptr;
  Parameters parameters;
  /// The children of the template's use; a Slot takes them.
  std::vector<Blueprint>* slot = nullptr;
  int depth = 0;
};

/// A dollar sign that names no parameter stays.
std::string Substitute(std::string_view text, const Parameters& parameters) {
  std::string result;
  for (size_t at = 0; at < text.size();) {
    const bool isBraced = text.substr(at).starts_with("${");
    if (text[at] == '$') {
      const size_t start = at + (isBraced ? 2 : 1);
      // The name is the longest run of letters and digits: with w = 5, "${w}px" gives "5px", but
      // "$wpx" looks for wpx.
      size_t end = start;
      while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
      if (const auto found = parameters.find(text.substr(start, end - start)); found != parameters.end()) {
        result += found->second;
        at = isBraced ? end + 1 : end;
        continue;
      }
    }
    result += text[at++];
  }
  return result;
}

void Append(Blueprint& element, std::string_view name, const std::string& words) {
  const std::string before = element.Take(name);
  element.Set(name, before.empty() ? words : before + " " + words);
}

/// Gives a template's or layout's root what its use says.
void Override(Blueprint& root, const Blueprint& use) {
  root.origin = use.origin;
  // Must come before the copy below: the root's value goes, while an inset or size that the use
  // itself gives is still set.
  if (use.Find("anchor")) root.Take("inset");
  if (use.Find("inset")) root.Take("size");
  for (const auto& [name, value] : use.attributes) name == "with" ? Append(root, name, value) : root.Set(name, value);
  if (!root.Find("name") && use.tag != "Include") root.Set("name", use.tag);
}

/// Of several styles, the later ones win.
void ApplyStyles(Blueprint& element, const std::string& names, const Scope& scope, int depth = 0) {
  const auto words = SplitWords(names);
  // Backwards, because an attribute is set only where there is none yet: for "a b", b fills the
  // gaps first, then a. The element's own attributes beat both, and a style beats what it
  // inherits. `with` adds up instead.
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    const Blueprint* style = scope.Find("Style", *word);
    if (!style || depth > kMaxDepth) element.Fail(fmt::format("no style {}", *word));
    for (const auto& [name, value] : style->attributes) {
      if (name == "with") {
        Append(element, name, value);
      } else if (name != "style" && !element.Find(name)) {
        element.Set(name, value);
      }
    }
    if (const auto* inherited = style->Find("style")) ApplyStyles(element, *inherited, scope, depth + 1);
  }
}

// Appends what `source` becomes to `out`: no node, one or several. `use` is the element that it
// stands in for, or null. `source` stays unchanged, so a definition can be expanded again.
void Expand(const Blueprint& source, const Scope& scope, const Blueprint* use, std::vector<Blueprint>& out);

void ExpandChildren(const Blueprint& source, const Scope& scope, std::vector<Blueprint>& out) {
  for (const Blueprint& child : source.children) {
    if (!Kit::IsDefinition(child)) Expand(child, scope, nullptr, out);
  }
}

// The scope is a copy, so `i` ends with the Repeat, and a nested one hides the outer. With count
// 3, from 2 and step "10 0", `i` is 2, 3, 4 and the shifts along x are 0, 10, 20.
void ExpandRepeat(const Blueprint& source, Blueprint element, Scope scope, std::vector<Blueprint>& out) {
  int count = 0;
  int from = 0;
  Vec2 step;
  const auto readOptional = [&](const char* name, auto& value) {
    return !element.Find(name) || ParseValue(element.Take(name), value);
  };
  // The Takes empty the element as they go, so an attribute left over is an unknown one.
  if (!ParseValue(element.Take("count"), count) || !readOptional("from", from) || !readOptional("step", step) ||
      !element.attributes.empty()) {
    element.Fail("takes a count, and optionally from and step");
  }
  for (int i = 0; i < count; ++i) {
    scope.parameters["i"] = std::to_string(from + i);
    const size_t first = out.size();
    ExpandChildren(source, scope, out);
    // Added, not assigned, because a nested Repeat has already shifted its copies.
    for (size_t copy = first; copy < out.size(); ++copy) out[copy].shift += step * static_cast<float>(i);
  }
}

/// Expands `root` in place of `use`, whose children go to a Slot or after the root's own.
void ExpandUse(const Blueprint& root, Scope inner, Blueprint use, std::vector<Blueprint>& out) {
  if (inner.depth > kMaxDepth) use.Fail("uses itself");
  std::vector<Blueprint> content = std::move(use.children);
  // The first Slot met on the way empties `content`, so only what no Slot took is appended below.
  // If the root expands to nothing, the content is dropped with it.
  inner.slot = &content;
  const size_t first = out.size();
  Expand(root, inner, &use, out);
  if (out.size() > first) std::ranges::move(content, std::back_inserter(out.back().children));
}

void ExpandTemplate(const Blueprint& definition, Blueprint use, const Scope& scope, std::vector<Blueprint>& out) {
  const bool isLocal = scope.localKit && scope.localKit->Find("Template", use.tag);
  Scope inner{.localKit = isLocal ? scope.localKit : nullptr, .depth = scope.depth + 1};
  // A parameter is taken out of the use, so Override does not also set it on the root.
  for (const auto& [name, fallback] : definition.attributes) {
    inner.parameters[name] = use.Find(name) ? use.Take(name) : fallback;
  }
  // A style of the using file is unknown inside a shared template.
  if (const auto* style = use.Find("style"); style && scope.localKit && !isLocal) {
    const auto isOwn = [&](std::string_view word) { return scope.localKit->Find("Style", word) != nullptr; };
    // Resolved here, while the file's styles are in sight; the values then count as the use's own
    // and replace the root's. The whole list goes at once to keep its order of precedence.
    if (std::ranges::any_of(SplitWords(*style), isOwn)) ApplyStyles(use, use.Take("style"), scope);
  }
  ExpandUse(definition.children.front(), std::move(inner), std::move(use), out);
}

void ExpandInclude(Blueprint use, const Scope& scope, std::vector<Blueprint>& out) {
  const std::string path = use.Take("layout");
  if (!LayoutExists(path)) use.Fail("no layout " + path);
  const Blueprint root = ReadXml("layouts/" + path + ".xml");
  Kit kit;
  kit.AddFrom(root);
  // The included file gets its own definitions and no parameters from the including one.
  ExpandUse(root, {.localKit = &kit, .depth = scope.depth + 1}, std::move(use), out);
}

void Expand(const Blueprint& source, const Scope& scope, const Blueprint* use, std::vector<Blueprint>& out) {
  Blueprint element{.tag = source.tag, .origin = source.origin};
  for (const auto& [name, value] : source.attributes) {
    std::string text = Substitute(value, scope.parameters);
    // Tested after substitution, so a parameter can switch the element off, children included.
    // Other text, even "0", keeps it.
    if (name == "if" && (text.empty() || text == "false")) return;
    // A value that substitution emptied counts as absent; one written empty stays.
    if (name != "if" && (!text.empty() || value.empty())) element.attributes.push_back({name, std::move(text)});
  }
  if (use) Override(element, *use);

  if (element.tag == "Repeat") return ExpandRepeat(source, std::move(element), scope, out);
  if (element.tag == "Slot") {
    if (scope.slot) std::ranges::move(std::exchange(*scope.slot, {}), std::back_inserter(out));
    return;
  }
  // Expanded in the scope where they are written, before a template or include takes over: they
  // see this scope's parameters and Slot content, not the inner ones.
  ExpandChildren(source, scope, element.children);
  if (element.tag == "Include") return ExpandInclude(std::move(element), scope, out);
  // A template may have the name of the component at its root.
  const Blueprint* definition = scope.Find("Template", element.tag);
  // Compares addresses: the root of a template Button may itself be a Button, and here it is that
  // component, not another use. This needs `source` to be the kit's own element, so it must be
  // passed by reference.
  if (definition && &definition->children.front() != &source) {
    return ExpandTemplate(*definition, std::move(element), scope, out);
  }
  ApplyStyles(element, element.Take("style"), scope);
  out.push_back(std::move(element));
}

}  // namespace

std::shared_ptr<const Blueprint> ExpandLayout(const Blueprint& root) {
  Kit kit;
  kit.AddFrom(root);
  std::vector<Blueprint> result;
  Expand(root, {.localKit = &kit}, nullptr, result);
  if (result.size() != 1) root.Fail("a layout is exactly one node");
  return std::make_shared<Blueprint>(std::move(result.front()));
}

std::shared_ptr<const Blueprint> LoadLayout(std::string_view path) {
  static std::map<std::string, std::shared_ptr<const Blueprint>> cache;
  // The entry stays null if loading throws, so the next call tries again.
  auto& layout = cache[std::string(path)];
  if (!layout) layout = ExpandLayout(ReadXml(fmt::format("layouts/{}.xml", path)));
  return layout;
}

bool LayoutExists(std::string_view path) { return Assets::Exists(fmt::format("layouts/{}.xml", path)); }

}  // namespace pomble
