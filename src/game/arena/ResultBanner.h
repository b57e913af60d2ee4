#pragma once

#include "engine/Prelude.h"

namespace pomble {

class UnitFighter;

/// The first picture of a result: the player's fighter, cheering or downcast. Attribute: `isWin`.
class ResultBanner : public Component {
 public:
  void Show(const UnitFighter& fighter);
  Routine Close();

 private:
  void Bind(Binder& bind) override;
  void SetFigherShape(const UnitFighter& fighter);

  Ref<Animator> anim;
  Ref<Image> imgMask, imgWeapon, imgBody, imgSkirt;
  std::vector<Ref<Image>> imgHands, imgFeet;
  bool mIsWin = false;
};

}  // namespace pomble
