/*
 * Flattens a node tree into a list of graphics sorted from back to front. Collect goes through the
 * tree parents first and passes canvas, opacity and clip down by value, so siblings do not affect
 * each other. The constructor sorts only the items; clips keep their places, because items refer
 * to them by index.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/render/Effects.h"
#include "engine/scene/Node.h"
#include "engine/widget/Canvas.h"

namespace pomble {
namespace {

enum class Role { None, Graphic, Canvas, Group, Mask };

/// Remembered by class, as a failed dynamic_cast is slow and this is asked of every component in every frame.
Role RoleOf(const Component& component) {
  static std::unordered_map<const std::type_info*, Role> roles;
  const auto [entry, isNew] = roles.try_emplace(&typeid(component), Role::None);
  if (isNew) {
    if (dynamic_cast<const Graphic*>(&component)) entry->second = Role::Graphic;
    if (dynamic_cast<const Canvas*>(&component)) entry->second = Role::Canvas;
    if (dynamic_cast<const CanvasGroup*>(&component)) entry->second = Role::Group;
    if (dynamic_cast<const Mask*>(&component)) entry->second = Role::Mask;
  }
  return entry->second;
}

}  // namespace

DrawOrder::DrawOrder(const Node& root, std::string_view skipLayer) {
  Collect(root, {}, skipLayer);
  std::ranges::sort(items, {}, [](const Item& item) {
    // The world comes before all canvases, and the negated z puts far things first. The sort is
    // not stable, so `sequence` is what keeps equal items in tree order.
    return std::tuple(item.inherited.isOnCanvas, item.order, -item.z, item.sequence);
  });
}

void DrawOrder::Collect(const Node& node, Inherited inherited, std::string_view skipLayer) {
  // The children go with the node, whatever their own layer.
  if (!node.isActive() || (!skipLayer.empty() && node.layer() == skipLayer)) return;

  const size_t firstOwn = items.size();
  const Mask* mask = nullptr;
  for (const auto& component : node.components()) {
    if (!component->enabled() || component->isDestroyed()) continue;
    switch (RoleOf(*component)) {
      case Role::None:
        break;
      case Role::Graphic:
        items.push_back({.graphic = static_cast<Graphic*>(component.get()), .sequence = items.size()});
        break;
      case Role::Canvas:
        inherited.isOnCanvas = true;
        inherited.canvasOrder = static_cast<const Canvas&>(*component).order;
        break;
      case Role::Group:
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
        inherited.opacity *= Clamp01(static_cast<const CanvasGroup&>(*component).alpha);
        break;
      case Role::Mask:
        mask = static_cast<const Mask*>(component.get());
        break;
    }
  }
  // Nothing below could show either, so the node's own items are taken back and its children
  // skipped.
  if (inherited.opacity <= 0) return items.resize(firstOwn);

  // Done after the loop, since a Canvas or CanvasGroup may come later among the components than
  // the graphic it affects. On a canvas the graphic's own order and z do not count.
  for (Item& item : std::span(items).subspan(firstOwn)) {
    item.inherited = inherited;
    item.order = inherited.isOnCanvas ? inherited.canvasOrder : item.graphic->order;
    item.z = inherited.isOnCanvas ? 0 : node.z();
  }
  // Set after the node's own items are filled in, so a mask clips its children but not graphics on
  // its own node.
  if (mask) {
    clips.push_back({mask, inherited.clip});
    inherited.clip = static_cast<int>(clips.size()) - 1;
  }
  for (int i = 0; i < node.childCount(); ++i) Collect(node.child(i), inherited, skipLayer);
}

}  // namespace pomble
