/*
 * Draws a totem deck as a small pole, floor by floor, and scales it down when it would not fit.
 * SetInfo clears each slot, shows the parts that the deck has there, and notes how high the pole
 * reaches before it sets the scale and the light.
 */
#include "game/totem/cards/ItemTotemInfo.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Totem.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/ui/NativeImage.h"

namespace pomble {
namespace {

/// From the middle of a floor to the tip of the tallest mask.
constexpr float kHeadroom = 80;

}  // namespace

POMBLE_COMPONENT(ItemTotemInfoSlot);
POMBLE_COMPONENT(ItemTotemInfo);

void ItemTotemInfoSlot::HideAll() {
  for (const auto& image : {imgBody, imgMask, imgWing}) image->SetActive(false);
}

void ItemTotemInfoSlot::ShowImage(const UserTotemData& totem) {
  const auto row = totem.totemData();
  const TotemType part = row->totemType();
  // A part that is neither body nor mask lands in the wing's image.
  Image& image = *(part == TotemType::Body ? imgBody : part == TotemType::Mask ? imgMask : imgWing);
  ShowNative(image, ResourceCommon::GetTotemImage(*row));
  image.SetActive(true);
}

void ItemTotemInfo::Bind(Binder& bind) {
  BIND(slotList, rtBody);
  bind.Optional("imgLight", imgLight);
  BIND_ATTRS(mFitHeight);
}

void ItemTotemInfo::SetInfo(const Shared<UserTotemDeckData>& deck, bool isPlayer) {
  float height = kHeadroom;
  for (int floor = 0; const auto& slot : slotList) {
    // Parts that have left the deck since the last call must vanish, as the loop below only turns
    // images on.
    slot->HideAll();
    for (const TotemType part : {TotemType::Body, TotemType::Mask, TotemType::Wing}) {
      const auto id = deck->GetTotem(floor, part);
      const auto totem = id == 0 ? nullptr : UserTotemData::GetData(id);
      if (!totem) continue;
      slot->ShowImage(*totem);
      // Each floor with a totem overwrites this, so the last such floor in the list decides the
      // height.
      height = slot->node().anchoredPosition().y + kHeadroom;
    }
    ++floor;
  }
  // With a fit height of 200 and the top floor at 170, the height is 250 and the scale 0.8. The
  // cap of 1 keeps a short pole from growing, and a fit height of 0 leaves the scale alone.
  if (mFitHeight > 0) rtBody->SetScale(std::min(1.0f, mFitHeight / height));
  if (!imgLight) return;
  imgLight->SetActive(deck->Body1 != 0);
  imgLight->color = isPlayer ? COLOR_PLAYER : COLOR_GHOST;
}

}  // namespace pomble
