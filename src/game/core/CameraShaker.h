#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace pomble {

/// Jiggles some nodes with noise, even while its own node is inactive.
///
/// Attributes: `duration`, `magnitude` ("x y"), `wavelength` (the noise's step a frame), and `objectRoots`: the names
/// of the nodes, each looked for below this node and then below its ancestors; its own node if there are none.
class CameraShaker : public Component {
 public:
  void Shake();

  float duration = 0.3f;
  Vec2 magnitude{20, 20};
  float wavelength = 0.5f;
  std::vector<Ref<Node>> objectRoots;

 private:
  void Bind(Binder& bind) override;
  Routine CoShake();

  RoutineHandle mShake;
};

}  // namespace pomble
