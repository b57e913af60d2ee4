// Components that only the layouts of effects use.

#include "engine/Prelude.h"
#include "game/battle/UnitFighter.h"

namespace pomble {

/// Keeps letters, notes and emblems the right way round on a fighter that looks left.
class Unmirrored : public Component {
  void LateUpdate() override {
    if (node().transform().determinant() < 0) node().SetScale(node().scale() * Vec2{-1, 1});
  }
};

/// For a mark that is also shown once in the open when its buff takes hold: `worn` shows on a fighter and `loose`
/// anywhere else, so that the two copies do not look like twins.
class WornOrLoose : public Component {
  void Bind(Binder& bind) override { BIND(worn, loose); }

  void OnEnable() override {
    const bool isWorn = static_cast<bool>(node().GetInParent<UnitFighter>());
    worn->SetActive(isWorn);
    loose->SetActive(!isWorn);
  }

  Ref<Node> worn;
  Ref<Node> loose;
};

POMBLE_COMPONENT(Unmirrored);
POMBLE_COMPONENT(WornOrLoose);

}  // namespace pomble
