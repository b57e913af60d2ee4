#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A weapon's icon, which a tap puts into a larger picture: the template `WeaponIcon`.
class ItemWeaponInfo : public Component {
 public:
  /// An empty sprite leaves the place empty.
  void Show(Sprite spr, Ref<Image> weapon);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> goIconGroup;
  Ref<Image> img, mWeaponImage;
};

}  // namespace pomble
