#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The look and the state of a switch in a fighter's details. It starts off, and its owner flips it.
class ItemFighterInfoToggleButton : public Component {
 public:
  static constexpr Color COL_BG_ON = Color::Rgb(0x7C8F44);
  static constexpr Color COL_BG_OFF = Color::Rgb(0x81806A);
  static constexpr Color COL_CHECK_ON = Color::Rgb(0x466928);
  static constexpr Color COL_CHECK_OFF = Color::Rgb(0x46463A);

  bool isOn() const { return mIsOn; }
  void SetIsOn(bool isOn);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> imgBg, imgCheck;
  Ref<Node> goToggleIcon;
  bool mIsOn = false;
};

}  // namespace pomble
