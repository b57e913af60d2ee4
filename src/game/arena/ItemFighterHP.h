#pragma once

#include "engine/Prelude.h"

namespace pomble {

class UnitFighter;

/// A fighter's health and stamina over its head, and its name, buffs and won rounds under its feet. All follow it, but
/// give way together to those of a fighter who stands close.
class ItemFighterHP : public Component {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Hud/ItemFighterHP";

  void Show(const Ref<UnitFighter>& target, float targetPosY, bool isSelectFighter, bool isGhost);
  void UpdateInfo();
  void RefreshBuffInfo();
  /// Lights a star if the winner is this bar's fighter.
  void AddStar(const Ref<UnitFighter>& winUnit);
  /// Slides the names of fighters that stand close together apart, with their stars, buffs and health. Once a frame.
  static void KeepNamesApart(std::vector<Ref<ItemFighterHP>> bars);

 private:
  void Bind(Binder& bind) override;
  /// What the name, the badges and the health bar need across, in world units.
  float plateWidth() const;
  float ToWorldUnits(float canvasUnits) const;

  Ref<Node> trnSlider, rtPlate, rtBadges;
  Ref<Image> imgHpSlider, imgHpTrail, imgStaminaSlider;
  Ref<Text> txtName;
  std::vector<Ref<Image>> buffImages, starImages;
  std::vector<Ref<Node>> starSockets, particles;
  Ref<UnitFighter> mTarget;
  float mNameWidth = 0;
  /// In the world, since a plate that its fighter carried along would be pushed into its neighbour.
  float mPlateX = 0;
};

}  // namespace pomble
