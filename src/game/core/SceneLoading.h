#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace pomble {

/// The scene between two others: for three seconds it shows a tip and a running fighter of a random tribe.
class SceneLoading : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnStart() override;
  void DressFighter();
  Routine ProcessLoading();

  Ref<Text> txtTip;
  Ref<Image> imgMask;
  Ref<Image> imgWeapon;
  Ref<Node> rtNameContainerTop;
  Ref<Node> rtNameConainterBottom;
  std::vector<Ref<Image>> imgNameTop;
  std::vector<Ref<Image>> imgNameBottom;
  std::vector<Sprite> nameSprites;
};

}  // namespace pomble
