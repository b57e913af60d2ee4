/*
 * Finds the topmost node under a screen point and converts points between the screen and a node's
 * own space. `Picker` walks the active tree from the root, handing each child a context that says
 * where the point lies in the world and which canvas it is on. Both jobs go through
 * `ScreenToWorld`.
 */
#include <tuple>

#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Effects.h"
#include "engine/scene/Scenes.h"
#include "engine/widget/Canvas.h"

namespace pomble {
namespace {

// Climbs to the root and keeps overwriting its find, so the last one is the outermost. The node
// itself counts; null means it lies on no canvas.
const Node* OutermostCanvas(const Node& node) {
  const Node* canvas = nullptr;
  for (const Node* at = &node; at; at = at->parent().get()) {
    if (at->TryGet<Canvas>()) canvas = at;
  }
  return canvas;
}

/// A canvas follows the camera only once a frame, so what lies on it goes by the canvas itself.
Affine ScreenToWorld(const Node* canvas) {
  if (!canvas) return Camera::main().screenToWorld();
  // The point is first moved so that the middle of the screen becomes the canvas origin: on a
  // screen of 800 by 600, (400, 300) becomes (0, 0).
  return canvas->transform() * Affine{.origin = -Screen::size() / 2};
}

bool CatchesTouches(Component& component) {
  if (const auto* graphic = dynamic_cast<Graphic*>(&component); graphic && graphic->touch) return true;
  return dynamic_cast<PressHandler*>(&component) || dynamic_cast<DragHandler*>(&component) ||
         dynamic_cast<HoverHandler*>(&component);
}

/// Walks the tree in drawing order and keeps the topmost node under the point.
class Picker {
 public:
  explicit Picker(Vec2 screenPoint) : mScreenPoint(screenPoint) {
    Visit(Scenes::root(), {ScreenToWorld(nullptr).Point(screenPoint)});
  }
  Ref<Node> picked() const { return mPicked; }

 private:
  struct Context {
    Vec2 worldPoint;
    bool isOnCanvas = false;
    int canvasOrder = 0;
  };
  using Height = std::tuple<bool, int, float>;

  void Visit(Node& node, Context context) {
    if (const auto* canvas = node.TryGet<Canvas>()) {
      if (!canvas->enabled()) return;
      // A nested canvas keeps the world point found for the outer one, but its own order replaces
      // the outer order.
      context = {context.isOnCanvas ? context.worldPoint : ScreenToWorld(&node).Point(mScreenPoint), true,
                 canvas->order};
    }
    if (const auto* group = node.TryGet<CanvasGroup>(); group && group->enabled() && !group->blocksTouches) return;

    // A zero determinant means the transform cannot be inverted. Such a node is not picked, yet
    // its children are still visited unless it has an enabled mask.
    if (node.transform().determinant() != 0 && node.rect().Contains(node.ToLocal(context.worldPoint))) {
      Consider(node, context);
    } else if (const auto* mask = node.TryGet<Mask>(); mask && mask->enabled()) {
      return;
    }
    for (int i = 0; i < node.childCount(); ++i) {
      if (node.child(i).isActive()) Visit(node.child(i), context);
    }
  }

  void Consider(Node& node, const Context& context) {
    // Tuples compare from left to right: canvas before world, then the higher order, then the
    // smaller z. In the world, z 2 gives -2 and beats z 5, which gives -5.
    const Height height{context.isOnCanvas, context.canvasOrder, context.isOnCanvas ? 0 : -node.z()};
    // Only a strictly lower height loses, so among equals the node visited later wins.
    if (mPicked && height < mHeight) return;
    for (const auto& component : node.components()) {
      if (!component->enabled() || !CatchesTouches(*component)) continue;
      mPicked = node;
      mHeight = height;
    }
  }

  Vec2 mScreenPoint;
  Ref<Node> mPicked;
  Height mHeight;
};

}  // namespace

Ref<Node> Raycast(Vec2 screenPoint) { return Picker(screenPoint).picked(); }

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  return node.ToLocal(ScreenToWorld(OutermostCanvas(node)).Point(screenPoint));
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
  return ScreenToWorld(OutermostCanvas(node)).inverse().Point(node.ToWorld(localPoint));
}

}  // namespace pomble
