/*
 * Reads and writes one keyed property, whether it belongs to the node or to one of its components.
 * The constructor finds the component that holds it and records the present value through Get. Set
 * then writes the values of keys, and through Rest that first value again, so Get and Set have to
 * agree on how each property is stored in a KeyValue.
 */
#include "engine/anim/Channel.h"

#include "engine/layout/Layout.h"
#include "engine/render/Image.h"
#include "engine/widget/Canvas.h"

namespace pomble {
namespace {

// The cast is unchecked. It relies on the constructor having chosen the holder by the same
// property that Get and Set switch on.
template <class T>
T& As(const Ref<Component>& holder) {
  return static_cast<T&>(*holder);
}

KeyValue Number(float value) { return {{.r = value}}; }

}  // namespace

Channel::Channel(Node& node, const Track& track) : mNode(node), mProperty(track.property) {
  // Throws instead of keeping an empty holder, so Get and Set can use it without asking.
  const auto require = [&](Ref<Component> holder) {
    if (!holder) throw LayoutError(track.origin + ": node " + node.name() + " has nothing with the keyed property");
    mHolder = std::move(holder);
  };
  // A node with both a CanvasGroup and a Graphic has the group's alpha keyed, not the graphic's.
  mIsGroup = mProperty == Property::Alpha && node.Get<CanvasGroup>();
  if (mIsGroup) {
    require(node.Get<CanvasGroup>());
  } else if (mProperty == Property::Alpha || mProperty == Property::Tint) {
    require(node.Get<Graphic>());
  } else if (mProperty == Property::Fill) {
    require(node.Get<Image>());
  } else if (mProperty == Property::Picture) {
    require(node.Get<SpriteGraphic>());
  }
  // Comes last because Get needs the holder and mIsGroup.
  mRest = Get();
}

KeyValue Channel::Get() const {
  switch (mProperty) {
    case Property::X:
      return Number(mNode->anchoredPosition().x);
    case Property::Y:
      return Number(mNode->anchoredPosition().y);
    case Property::Z:
      return Number(mNode->localZ());
    case Property::Rot:
      return Number(mNode->localRotation());
    case Property::ScaleX:
      return Number(mNode->scale().x);
    case Property::ScaleY:
      return Number(mNode->scale().y);
    case Property::Width:
      return Number(mNode->sizeDelta().x);
    case Property::Height:
      return Number(mNode->sizeDelta().y);
    case Property::Alpha:
      return Number(mIsGroup ? As<CanvasGroup>(mHolder).alpha : As<Graphic>(mHolder).alpha());
    case Property::Tint:
      return {As<Graphic>(mHolder).color};
    case Property::Fill:
      return Number(As<Image>(mHolder).fillAmount);
    case Property::Active:
      return Number(mNode->activeSelf() ? 1 : 0);
    case Property::Picture:
      return {.sprite = As<SpriteGraphic>(mHolder).sprite};
  }
  return {};
}

void Channel::Set(const KeyValue& value) const {
  Node* node = mNode.get();
  // Without a node there is nothing to write, and a clip's other channels carry on.
  if (!node) return;
  const float number = value.number();
  switch (mProperty) {
    case Property::X:
      return node->SetAnchoredX(number);
    case Property::Y:
      return node->SetAnchoredY(number);
    case Property::Z:
      return node->SetLocalZ(number);
    case Property::Rot:
      return node->SetLocalRotation(number);
    case Property::ScaleX:
      // Scale and size are set as pairs, so the other axis is read back first. That lets separate
      // tracks for x and y work on one node.
      return node->SetScale({number, node->scale().y});
    case Property::ScaleY:
      return node->SetScale({node->scale().x, number});
    case Property::Width:
      return node->SetSizeDelta({number, node->sizeDelta().y});
    case Property::Height:
      return node->SetSizeDelta({node->sizeDelta().x, number});
    case Property::Active:
      return node->SetActive(number != 0);
    case Property::Alpha:
      (mIsGroup ? As<CanvasGroup>(mHolder).alpha : As<Graphic>(mHolder).color.a) = number;
      return;
    case Property::Tint:
      // Replaces alpha along with the colour. If a clip keys both on one graphic, the later track
      // decides its alpha.
      As<Graphic>(mHolder).color = value.color;
      return;
    case Property::Fill:
      As<Image>(mHolder).fillAmount = number;
      return;
    case Property::Picture:
      As<SpriteGraphic>(mHolder).sprite = value.sprite;
      return;
  }
}

}  // namespace pomble
