/*
 * Gives a component its values and nodes by name, from one blueprint element and the node made for
 * it. Attribute reads pass through `Take`, which marks the attribute as used, and then through a
 * parser. Node lookups ask `Take` for an alias first and search the tree afterwards. Failures end
 * in `Blueprint::Fail`, which throws, except for a missing sprite, which is only logged.
 */
#include "engine/layout/Binder.h"

#include <cctype>

#include "engine/io/Log.h"
#include "engine/layout/Blueprint.h"
#include "engine/layout/Values.h"
#include "engine/scene/TypeName.h"
#include "engine/widget/Button.h"

namespace pomble {

// `read` needs one flag for each attribute, in the same order. All four references must outlive
// the binder.
Binder::Binder(const Blueprint& blueprint, Node& node, Node& top, std::vector<bool>& read)
    : mBlueprint(blueprint), mNode(node), mTop(top), mRead(read) {}

// Cuts the next name off the text that the macros make of their arguments, so at least one name
// must be left. From "txtLevel, mSpeed" the first call gives "txtLevel" and leaves ", mSpeed"; the
// second gives "speed". A name such as "map" stays whole, as no capital follows its `m`.
std::string Binder::NextName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  std::string name(names.substr(0, names.find(',')));
  names.remove_prefix(name.size());
  if (name.size() > 1 && name[0] == 'm' && std::isupper(name[1])) {
    name.erase(0, 1);
    name[0] = static_cast<char>(std::tolower(name[0]));
  }
  return name;
}

// The pointer leads into the blueprint, so it lasts only while the attributes stay unchanged.
const std::string* Binder::Take(std::string_view name) {
  for (size_t i = 0; i < mBlueprint.attributes.size(); ++i) {
    if (mBlueprint.attributes[i].name != name) continue;
    mRead[i] = true;
    return &mBlueprint.attributes[i].value;
  }
  return nullptr;
}

template <class T>
bool Binder::Read(std::string_view name, T& value) {
  const std::string* text = Take(name);
  if (text && !ParseValue(*text, value)) FailValue(name, *text);
  return text != nullptr;
}

bool Binder::Attr(std::string_view name, bool& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, int& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, float& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, std::string& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, Vec2& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, FloatRange& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, Color& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, Ease& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, Curve& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, std::vector<int>& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, std::vector<float>& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, std::vector<std::string>& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, std::vector<Vec2>& value) { return Read(name, value); }
bool Binder::Attr(std::string_view name, std::vector<Color>& value) { return Read(name, value); }

bool Binder::Attr(std::string_view name, Sprite& value) {
  const std::string* text = Take(name);
  if (text) value = FindSprite(*text);
  return text != nullptr;
}

bool Binder::Attr(std::string_view name, std::vector<Sprite>& value) {
  const std::string* text = Take(name);
  if (!text) return false;
  // The old list goes only once the attribute is known to exist. A missing sprite still adds an
  // entry, so later ones keep their positions.
  value.clear();
  for (const std::string_view word : SplitWords(*text)) value.push_back(FindSprite(word));
  return true;
}

// A screen that lacks a picture is still of use, so this error does not stop the load.
Sprite Binder::FindSprite(std::string_view name) const {
  Sprite sprite;
  if (!ParseValue(name, sprite)) Log::Error("{}: no sprite {}", mBlueprint.origin, name);
  return sprite;
}

bool Binder::Spot(std::string_view name, Vec2& value) {
  const std::string* text = Take(name);
  if (text && !ParseSpot(*text, value)) FailValue(name, *text);
  return text != nullptr;
}

bool Binder::Margins(std::string_view name, Rect& value) {
  std::vector<float> sides;
  if (!Attr(name, sides)) return false;
  const size_t count = sides.size();
  // This also catches an empty list, which would make the remainders below divide by zero.
  if (count != 1 && count != 2 && count != 4) FailValue(name, *Take(name));
  // The remainders spread short lists over the four sides. "1 2 3 4" gives min {1, 4} and max {3,
  // 2}; "5 8" gives {5, 8} for both; a single number serves everywhere.
  value = {{sides[0], sides[3 % count]}, {sides[2 % count], sides[1 % count]}};
  return true;
}

// Looks at the node's actual anchors, so it is meaningful only after `ReadRectangle` has set them.
bool Binder::hasSize() const { return mBlueprint.Find("size") || mNode.anchorMin() != mNode.anchorMax(); }

Ref<Button> Binder::Click(std::string_view name, Action<> handler) {
  Ref<Button> button;
  // Throws if the node or its Button is missing, so `button` can be used without a check.
  Field(name, button);
  button->onClick = std::move(handler);
  return button;
}

Ref<Node> Binder::FindNode(std::string_view name, bool required) {
  // An alias must lead somewhere: `FindNearby` throws even when the field is optional.
  if (const std::string* alias = Take(name)) return FindNearby(*alias);
  if (name == ".") return mNode;
  if (auto found = mNode.Find(name)) return found;
  // The node itself comes last, so a descendant of the same name wins.
  if (mNode.name() == name) return mNode;
  if (required) Fail(fmt::format("no node {} below it", name));
  return nullptr;
}

std::vector<Ref<Node>> Binder::FindNodes(std::string_view name) {
  std::vector<Ref<Node>> found;
  if (const std::string* aliases = Take(name)) {
    for (const std::string_view alias : SplitWords(*aliases)) {
      const auto below = mNode.FindAll(alias);
      found.insert(found.end(), below.begin(), below.end());
      // Only an alias with no match below is looked for further out, and then it adds a single
      // node. The result follows the order of the aliases.
      if (below.empty()) found.push_back(FindNearby(alias));
    }
  } else {
    found = mNode.FindAll(name);
  }
  if (found.empty()) Fail(fmt::format("no node {} below it", name));
  return found;
}

Ref<Node> Binder::FindNearby(std::string_view name) const {
  if (name == ".") return mNode;
  // Climbs from this node to the top of the layout, trying what lies below each scope and then the
  // scope itself. A slot naming its sibling "label" finds nothing below itself, then finds it from
  // their parent. Stopping at `mTop` keeps a layout from binding to the scene around it, and
  // requires `mTop` to be this node or an ancestor.
  for (Ref<Node> scope = mNode;; scope = scope->parent()) {
    if (auto found = scope->Find(name)) return found;
    if (scope->name() == name) return scope;
    if (scope == &mTop) Fail(fmt::format("no node {} in the layout", name));
  }
}

void Binder::Fail(std::string_view message) const { mBlueprint.Fail(message); }

void Binder::FailValue(std::string_view name, std::string_view value) const {
  Fail(fmt::format("cannot read {}=\"{}\"", name, value));
}

void Binder::FailComponent(const Node& node, const std::type_info& type) const {
  Fail(fmt::format("node {} has no {}", node.name(), TypeName(type)));
}

}  // namespace pomble
