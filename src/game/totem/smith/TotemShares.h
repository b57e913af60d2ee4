#pragma once

#include <array>

#include "engine/Prelude.h"

namespace pomble {

/// How likely the smith's next totem is to be a body, a mask or wings.
class TotemShares : public Component {
 public:
  /// Each count as a share of `whole`, or of all the counts when that is 0.
  void SetData(const std::array<int, 3>& counts, int whole = 0);

 private:
  void Bind(Binder& bind) override { BIND(ratioGroup, txtRatioList); }

  std::vector<Ref<CanvasGroup>> ratioGroup;
  std::vector<Ref<Text>> txtRatioList;
};

}  // namespace pomble
