#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A bar labelled "7 / 20": the kit's `<Gauge/>`.
class UIGaugeBar : public Component {
 public:
  void SetGauge(int currValue, int maxValue);

 private:
  void Bind(Binder& bind) override { BIND(referenceBar, fillBar, gaugeText); }

  Ref<Node> referenceBar;
  Ref<Node> fillBar;
  Ref<Text> gaugeText;
};

}  // namespace pomble
