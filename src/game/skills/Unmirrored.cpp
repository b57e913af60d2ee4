#include "engine/Prelude.h"

namespace pomble {

/// Keeps letters, notes and emblems the right way round on a fighter that looks left.
class Unmirrored : public Component {
  void LateUpdate() override {
    if (node().transform().determinant() < 0) node().SetScale(node().scale() * Vec2{-1, 1});
  }
};

POMBLE_COMPONENT(Unmirrored);

}  // namespace pomble
