/*
 * Shows a weapon's icon and, on a tap, copies its sprite into the picture given to Show. An empty
 * sprite drops that picture, so taps do nothing.
 */
#include "game/collection/selection/ItemWeaponInfo.h"

#include "game/ui/NativeImage.h"
namespace pomble {

POMBLE_COMPONENT(ItemWeaponInfo);

void ItemWeaponInfo::Bind(Binder& bind) {
  BIND(goIconGroup, img);
  Ref<Button> button;
  bind.Self(button);
  button->onClick = Guarded([this] {
    if (mWeaponImage) ShowNative(*mWeaponImage, img->sprite);
  });
}

void ItemWeaponInfo::Show(Sprite spr, Ref<Image> weapon) {
  goIconGroup->SetActive(static_cast<bool>(spr));
  img->sprite = spr;
  mWeaponImage = spr ? std::move(weapon) : nullptr;
}

}  // namespace pomble
