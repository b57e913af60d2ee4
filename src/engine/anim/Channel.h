#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Node.h"

namespace pomble {

/// One property of one node, which an animator's clips may key.
class Channel {
 public:
  /// Notes the present value as the one to go back to. Throws LayoutError if the node lacks what `track` keys.
  Channel(Node& node, const Track& track);

  bool Is(const Node& node, Property property) const { return mNode == &node && mProperty == property; }
  void Set(const KeyValue& value) const;
  void Rest() const { Set(mRest); }

 private:
  KeyValue Get() const;

  Ref<Node> mNode;
  Property mProperty;
  /// The component that has the property, unless the node has it.
  Ref<Component> mHolder;
  bool mIsGroup = false;
  KeyValue mRest;
};

}  // namespace pomble
