#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Spins its node. Attributes: `rotateSpeed` (degrees a frame), `clockwise`.
class ObjectAutoRotate : public Component {
 public:
  float rotateSpeed = 7.5f;
  bool clockwise = true;

 private:
  void Bind(Binder& bind) override { BIND_ATTRS(rotateSpeed, clockwise); }
  void LateUpdate() override;
};

}  // namespace pomble
