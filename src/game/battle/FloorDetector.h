#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The solid circle on which a fighter or an item stands. It tells its owner of everything it bumps into.
class FloorDetector : public Component {
 public:
  Ref<Collider> col;
  Action<Node&> OnDetect;

 private:
  void Bind(Binder& bind) override;
  void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace pomble
