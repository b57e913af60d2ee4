#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The board beside a statue. It slides in for any selected part, and unfolds to show the price of a missing one.
/// Three siblings mark its places and sizes: `openRect`, `closeRect` and `outRect`.
class QuestFaithBuyDialog : public Component {
 public:
  void Open() { SetOpen(true); }
  void Close() { SetOpen(false); }
  void In();
  void Out(bool withAnim);
  bool isOpen() const { return mIsOpen; }

 private:
  void Bind(Binder& bind) override { BIND(openRect, closeRect, outRect); }
  void OnCreate() override { node().SetAnchoredX(outRect->anchoredPosition().x); }
  void SetOpen(bool isOpen);

  Ref<Node> openRect, closeRect, outRect;
  bool mOutNow = true;
  bool mIsOpen = false;
  Tween mSlide, mResize;
};

}  // namespace pomble
