#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace pomble {

class Button;
struct Blueprint;

/// Binds fields to the nodes that have their names: `BIND(txtLevel, imgIcon, slots);` inside Bind.
#define BIND(...) bind.Fields(#__VA_ARGS__, __VA_ARGS__)
/// Reads fields from the attributes that have their names; an absent one leaves its field alone.
#define BIND_ATTRS(...) bind.Attrs(#__VA_ARGS__, __VA_ARGS__)

/// An attribute of one number or two: "0.5" or "0.2 0.8".
struct FloatRange {
  float min = 0;
  float max = 0;
};

/// What a component sees of its layout. Every failure is a LayoutError with file and line.
///
/// A field's node is the nearest descendant with the field's name. If the component's element has an attribute of that
/// name, its value names the node instead: "." for this one, or a name or path looked for here and then below each
/// ancestor in turn, which reaches siblings. The macros drop the `m` of a private member: `mSpeed` is "speed".
class Binder {
 public:
  Binder(const Blueprint& blueprint, Node& node, Node& top, std::vector<bool>& read);

  /// `T` is Node or a component on the node.
  template <class T>
  void Field(std::string_view name, Ref<T>& field) {
    field = On<T>(*FindNode(name, true));
  }
  /// Every descendant of that name, in layout order; at least one.
  template <class T>
  void Field(std::string_view name, std::vector<Ref<T>>& field) {
    field.clear();
    for (const auto& found : FindNodes(name)) field.push_back(On<T>(*found));
  }
  template <class T>
  void Optional(std::string_view name, Ref<T>& field) {
    if (const auto found = FindNode(name, false)) field = On<T>(*found);
  }
  /// A component on this very node.
  template <class T>
  void Self(Ref<T>& field) {
    field = On<T>(mNode);
  }
  /// Gives the Button of that name its handler: `bind.Click("btnBuy", {this, &Shop::OnClick_Buy})`.
  Ref<Button> Click(std::string_view name, Action<> handler);

  /// Each answers whether the attribute was there. A list is separated by blanks.
  bool Attr(std::string_view name, bool& value);
  bool Attr(std::string_view name, int& value);
  bool Attr(std::string_view name, float& value);
  bool Attr(std::string_view name, std::string& value);
  /// One number stands for both.
  bool Attr(std::string_view name, Vec2& value);
  bool Attr(std::string_view name, FloatRange& value);
  bool Attr(std::string_view name, Color& value);
  bool Attr(std::string_view name, Sprite& value);
  bool Attr(std::string_view name, Ease& value);
  bool Attr(std::string_view name, Curve& value);
  bool Attr(std::string_view name, std::vector<int>& value);
  bool Attr(std::string_view name, std::vector<float>& value);
  bool Attr(std::string_view name, std::vector<std::string>& value);
  bool Attr(std::string_view name, std::vector<Vec2>& value);
  bool Attr(std::string_view name, std::vector<Color>& value);
  bool Attr(std::string_view name, std::vector<Sprite>& value);
  template <class E>
  bool Choice(std::string_view name, E& value, std::initializer_list<std::pair<std::string_view, E>> choices) {
    std::string text;
    if (!Attr(name, text)) return false;
    for (const auto& [word, choice] : choices) {
      if (word != text) continue;
      value = choice;
      return true;
    }
    FailValue(name, text);
  }
  /// A side or corner such as "top-left", or "x y", as fractions of a rectangle from its lower left.
  bool Spot(std::string_view name, Vec2& value);
  /// "all", "x y" or "left top right bottom"; `min` gets left and bottom, `max` right and top.
  bool Margins(std::string_view name, Rect& value);

  /// Whether the element gives its node a size or stretches it.
  bool hasSize() const;
  const Blueprint& blueprint() const { return mBlueprint; }
  [[noreturn]] void Fail(std::string_view message) const;

  template <class... T>
  void Fields(std::string_view names, T&... fields) {
    (Field(NextName(names), fields), ...);
  }
  template <class... T>
  void Attrs(std::string_view names, T&... fields) {
    (Attr(NextName(names), fields), ...);
  }

 private:
  template <class T>
  Ref<T> On(Node& node) const {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      Ref<T> found = node.Get<T>();
      if (!found) FailComponent(node, typeid(T));
      return found;
    }
  }
  static std::string NextName(std::string_view& names);
  const std::string* Take(std::string_view name);
  template <class T>
  bool Read(std::string_view name, T& value);
  Sprite FindSprite(std::string_view name) const;
  Ref<Node> FindNearby(std::string_view name) const;
  Ref<Node> FindNode(std::string_view name, bool required);
  std::vector<Ref<Node>> FindNodes(std::string_view name);
  [[noreturn]] void FailValue(std::string_view name, std::string_view value) const;
  [[noreturn]] void FailComponent(const Node& node, const std::type_info& type) const;

  const Blueprint& mBlueprint;
  Node& mNode;
  Node& mTop;
  std::vector<bool>& mRead;
};

}  // namespace pomble
