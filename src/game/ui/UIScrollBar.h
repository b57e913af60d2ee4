#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Shows where a vertical list stands, with the descendant "head" on its own node as the track. Given the attribute
/// `view`, the name of a ScrollView, it follows that by itself.
class UIScrollBar : public Component {
 public:
  /// Takes the view's height over the content's; above 1 there is nothing to scroll and the bar hides.
  void Init(float val);
  /// Takes the view's normalised position.
  void OnValueChanged(Vec2 pos);

 private:
  void Bind(Binder& bind) override;
  void Follow(Vec2 pos);

  Ref<Node> head;
  Ref<ScrollView> view;
  float mMaxRange = 0;
};

}  // namespace pomble
