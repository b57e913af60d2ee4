// Makes nodes and components from expanded layouts.

#include <map>

#include "engine/layout/Binder.h"
#include "engine/layout/Blueprint.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Values.h"
#include "engine/scene/Scenes.h"

namespace pomble {
namespace {

// A static inside a function exists from its first use, so components may register while other
// statics are still being initialised.
std::map<std::string, ComponentFactory, std::less<>>& Factories() {
  static std::map<std::string, ComponentFactory, std::less<>> factories;
  return factories;
}

bool ParseAnchors(std::string_view text, Rect& anchors) {
  static const std::map<std::string_view, Rect> kStretched{
      {"stretch", {{0, 0}, {1, 1}}},       {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
      {"stretch-top", {{0, 1}, {1, 1}}},   {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
      {"stretch-right", {{1, 0}, {1, 1}}},
  };
  // Tries a stretch name, then a single spot, then two corners. "stretch-top" spans the full width
  // along the upper edge, while a spot makes both anchors equal, so the node does not stretch.
  if (const auto found = kStretched.find(text); found != kStretched.end()) {
    anchors = found->second;
  } else if (Vec2 spot; ParseSpot(text, spot)) {
    anchors = {spot, spot};
  } else if (std::vector<Vec2> corners; ParseValue(text, corners) && corners.size() == 2) {
    anchors = {corners[0], corners[1]};
  } else {
    return false;
  }
  return true;
}

void ReadRectangle(Binder& bind, Node& node) {
  if (std::string text; bind.Attr("anchor", text)) {
    Rect anchors;
    if (!ParseAnchors(text, anchors)) bind.Fail("unknown anchor " + text);
    node.SetAnchors(anchors.min, anchors.max);
  }
  if (Vec2 pivot; bind.Spot("pivot", pivot)) node.SetPivot(pivot);
  if (Vec2 size; bind.Attr("size", size)) node.SetSizeDelta(size);
  if (Rect inset; bind.Margins("inset", inset)) {
    // An inset needs a rectangle to be measured from, so a node without stretched anchors is
    // stretched over its whole parent.
    if (node.anchorMin() == node.anchorMax()) node.SetAnchors({0, 0}, {1, 1});
    // The size is relative to the anchors, and the position is that of the pivot, which must
    // therefore be read first. With a pivot of {0.5, 0.5}, "10 20 30 40" has min {10, 40} and max
    // {30, 20}: the size becomes {-40, -60} and the position {10 - 20, 40 - 30} = {-10, 10}. This
    // replaces any `size`.
    node.SetSizeDelta(-(inset.min + inset.max));
    node.SetAnchoredPosition(inset.min + node.sizeDelta() * node.pivot());
  }
}

void ReadPlace(Binder& bind, Node& node) {
  // `pos` and the shift of a Repeat add to what `inset` has set, so `ReadRectangle` must run
  // first. From {-10, 10}, a `pos` of "5 0" leads to {-5, 10} without a shift.
  Vec2 position = node.anchoredPosition() + bind.blueprint().shift;
  if (std::vector<float> numbers; bind.Attr("pos", numbers)) {
    if (numbers.size() != 2 && numbers.size() != 3) bind.Fail("pos is \"x y\" or \"x y z\"");
    position += {numbers[0], numbers[1]};
    if (numbers.size() == 3) node.SetLocalZ(numbers[2]);
  }
  node.SetAnchoredPosition(position);
  if (float degrees = 0; bind.Attr("rot", degrees)) node.SetLocalRotation(degrees);
  if (Vec2 scale; bind.Attr("scale", scale)) node.SetScale(scale);
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
  // The first factory of a name stays; a second is refused with false.
  return Factories().emplace(name, factory).second;
}

/// Builds the whole tree first, then binds it, and only then lets it come alive.
class Builder {
 public:
  static Ref<Node> Build(const std::shared_ptr<const Blueprint>& blueprint, const Ref<Node>& parent) {
    Builder builder;
    const Ref<Node> top = (parent ? *parent : Scenes::current()).Adopt(NewNode(blueprint));
    try {
      builder.Fill(*top, *top);
      builder.BindAll(*top);
    } catch (...) {
      // Takes the half-built tree out again, so a layout that fails leaves no nodes behind.
      top->Destroy();
      throw;
    }
    top->RefreshActive();
    return top;
  }

  // Builds anew from the blueprint, so changes made to the original since then are not carried
  // over. The original becomes the top of its own tree, and an alias that reached outside it
  // fails.
  static Ref<Node> Rebuild(const Node& original, const Ref<Node>& parent) {
    if (!original.mBlueprint) throw LayoutError(original.path() + " was not made from a layout");
    return Build(original.mBlueprint, parent);
  }

 private:
  // Carries the flags of `Fill` over to `BindAll`, so that an attribute read in either pass counts
  // as read.
  struct Unbound {
    Node* node;
    std::vector<bool> read;
  };

  static std::unique_ptr<Node> NewNode(std::shared_ptr<const Blueprint> blueprint) {
    // The tag serves as the name until `Fill` finds a `name` attribute. It must be read before the
    // pointer is moved away.
    std::unique_ptr<Node> node(new Node(blueprint->tag));
    node->mBlueprint = std::move(blueprint);
    return node;
  }

  static void AddComponents(Binder& bind, Node& node) {
    std::vector<std::string> types;
    bind.Attr("with", types);
    // The tag's own component goes before those of `with`: a Button with="Glow Pulse" gives
    // Button, Glow, Pulse. The tag "Node" stands for no component.
    if (bind.blueprint().tag != "Node") types.insert(types.begin(), bind.blueprint().tag);
    for (const std::string& type : types) {
      const auto factory = Factories().find(type);
      if (factory == Factories().end()) bind.Fail("no component or template " + type);
      node.Attach(factory->second());
    }
    // Without components `enabled` stays unread, and `BindAll` then reports it.
    if (!types.empty()) bind.Attr("enabled", node.mComponents.front()->mEnabled);
  }

  void Fill(Node& node, Node& top) {
    const Blueprint& blueprint = *node.mBlueprint;
    std::vector<bool> read(blueprint.attributes.size());
    Binder bind(blueprint, node, top, read);
    bind.Attr("name", node.mName);
    bind.Attr("layer", node.mLayer);
    bind.Attr("active", node.mActiveSelf);
    ReadRectangle(bind, node);
    ReadPlace(bind, node);
    AddComponents(bind, node);
    for (const Blueprint& child : blueprint.children) {
      // The child's pointer shares ownership of the whole blueprint tree, so nothing is copied and
      // the tree lives as long as any node made from it.
      if (!child.isData()) Fill(node.Adopt(NewNode({node.mBlueprint, &child})), top);
    }
    // Added after its children, so they are bound before their parent.
    mUnbound.push_back({&node, std::move(read)});
  }

  void BindAll(Node& top) {
    for (auto& [node, read] : mUnbound) {
      const Blueprint& blueprint = *node->mBlueprint;
      Binder bind(blueprint, *node, top, read);
      // The count is taken beforehand and the access is by index, so a Bind may attach further
      // components; this loop does not bind those.
      for (size_t i = 0, count = node->mComponents.size(); i < count; ++i) node->mComponents[i]->Bind(bind);
      for (size_t i = 0; i < read.size(); ++i) {
        // Every reader has had its turn by now, so a leftover attribute is most likely misspelt
        // and stops the build.
        if (!read[i]) blueprint.Fail("nothing reads the attribute " + blueprint.attributes[i].name);
      }
    }
  }

  std::vector<Unbound> mUnbound;
};

Ref<Node> Instantiate(std::string_view path, const Ref<Node>& parent) {
  return Builder::Build(LoadLayout(path), parent);
}
Ref<Node> Clone(NodeArg original, const Ref<Node>& parent) { return Builder::Rebuild(*original, parent); }

Ref<Node> InstantiateText(std::string_view xml, const Ref<Node>& parent) {
  // "text" stands in for the file name, so errors read like "text:3".
  return Builder::Build(ExpandLayout(ParseXml(xml, "text")), parent);
}

}  // namespace pomble
