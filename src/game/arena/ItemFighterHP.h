#pragma once

#include "engine/Prelude.h"

namespace pomble {

class UnitFighter;

/// A fighter's health and stamina, which follow it, and its name, buffs and won rounds, which stay under its feet.
class ItemFighterHP : public Component {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Hud/ItemFighterHP";

  void Show(const Ref<UnitFighter>& target, float targetPosY, bool isSelectFighter, bool isGhost);
  void UpdateInfo();
  void RefreshBuffInfo();
  /// Lights a star if the winner is this bar's fighter.
  void AddStar(const Ref<UnitFighter>& winUnit);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> trnSlider;
  Ref<Image> imgHpSlider, imgHpTrail, imgStaminaSlider;
  Ref<Text> txtName;
  std::vector<Ref<Image>> buffImages, starImages;
  std::vector<Ref<Node>> starSockets, particles;
  Ref<UnitFighter> mTarget;
};

}  // namespace pomble
