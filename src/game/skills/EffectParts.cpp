// Components that only the layouts of effects use.

#include "engine/Prelude.h"
#include "game/battle/EffectItem.h"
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

/// For the mark that several blessings share: each has a look of its own, which appears once the wearer holds that buff
/// and stays until the mark is gone.
class BlessingLooks : public Component {
  struct Look {
    BuffType buff;
    std::string_view name;
    Ref<Node> node;
  };

  void Bind(Binder& bind) override {
    bind.Self(mMark);
    for (Look& look : mLooks) bind.Field(look.name, look.node);
  }

  void OnEnable() override {
    mWearer = node().GetInParent<UnitFighter>();
    for (const Look& look : mLooks) look.node->SetActive(IsHeld(look.buff));
  }

  void Update() override {
    for (const Look& look : mLooks) {
      if (IsHeld(look.buff)) look.node->SetActive(true);
    }
  }

  /// A buff of the same type may be a curse that wears no mark.
  bool IsHeld(BuffType type) const {
    const auto buff = mWearer ? mWearer->data->GetBuff(type) : nullptr;
    return buff && buff->data->effectType() == mMark->effectType;
  }

  std::array<Look, 4> mLooks{{{BuffType::AtkPower, "strength"},
                              {BuffType::InfinityStamina, "endurance"},
                              {BuffType::AtkRate, "haste"},
                              {BuffType::StaminaSteal, "theft"}}};
  Ref<EffectItem> mMark;
  Ref<UnitFighter> mWearer;
};

POMBLE_COMPONENT(BlessingLooks);
POMBLE_COMPONENT(Unmirrored);
POMBLE_COMPONENT(WornOrLoose);

}  // namespace pomble
