#pragma once

#include <array>

#include "engine/Prelude.h"

namespace pomble {

/// How likely the smith's next totem is to be a body, a mask or wings.
class TotemShares : public Component {
 public:
  void SetData(const std::array<int, 3>& counts);

 private:
  void Bind(Binder& bind) override { BIND(ratioGroup, txtRatioList); }

  std::vector<Ref<CanvasGroup>> ratioGroup;
  std::vector<Ref<Text>> txtRatioList;
};

}  // namespace pomble
