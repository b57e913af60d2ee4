#pragma once

#include <string>

#include "engine/Prelude.h"

namespace pomble {

/// A line that runs through its node if it is too long for it even at its smallest size: the kit's `<Marquee/>`.
/// Attribute: `speed`.
class UIFlowText : public Component {
 public:
  void SetText(std::string content);

  Ref<Text> text;
  float speed = 75;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override { Restart(); }
  void Restart();
  Routine CoFlow();
};

}  // namespace pomble
