#pragma once

#include "engine/Prelude.h"

namespace pomble {

class BackgroundLayer;

/// Moves the parallax layers below it after the node `player`.
class BackgroundController : public Component {
 private:
  void Bind(Binder& bind) override;
  void Update() override;

  std::vector<Ref<BackgroundLayer>> layers;
  Ref<Node> player;
};

}  // namespace pomble
