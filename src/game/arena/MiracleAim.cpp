/*
 * Draws the aim of a miracle: a picture at the aimed point and a strip of light on the floor below
 * it. Show has to come first, since it stores the range that sizes the light and decides whether
 * PointAt moves it. FadeOut or Hide then puts the aim away.
 */
#include "game/arena/MiracleAim.h"

#include "game/arena/HudMotion.h"
#include "game/core/ResourceCommon.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Item.h"

namespace pomble {
namespace {

constexpr float kArenaRange = 20;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

POMBLE_COMPONENT(MiracleAim);

void MiracleAim::Bind(Binder& bind) {
  BIND(rectAreaEffect, particle, itemImage);
  bind.Self(canvasGroup);
}

// At a range of 20 or more, PointAt keeps the light at x 0 wherever the picture goes.
bool MiracleAim::coversArena() const { return mRange >= kArenaRange; }

void MiracleAim::Show(const Shared<Data_Item>& item, int imageIndex) {
  mRange = ConfigData::GetMiracleRange(item);
  ShowArea();
  // A spell passes an empty sprite, on which ShowPicture hides the image and returns.
  ShowPicture(item->itemType() == ItemType::Spell ? Sprite() : ResourceCommon::GetItemImage(imageIndex));
  SetActive(true);
  Tween::KillAll(canvasGroup);
  canvasGroup->alpha = 0;
  Tween::Fade(canvasGroup, 1, kFadeSeconds).SetUnscaled();
}

void MiracleAim::ShowArea() {
  const float unit = CanvasUnitsPerWorldUnit();
  Tween::KillAll(rectAreaEffect);
  // With the width at one world unit, the x scale equals the range: for a range of 5 it grows from
  // 0.1 to 5, while a range of 20 starts at its full size.
  rectAreaEffect->SetWidth(unit);
  rectAreaEffect->SetScale({coversArena() ? mRange : 0.1f, 1});
  Tween::ScaleX(rectAreaEffect, mRange, 0.35f).SetEase(Ease::OutCubic).SetUnscaled();
  particle->area.x = mRange * unit;
  particle->rate = 2 * mRange + 7;
}

void MiracleAim::ShowPicture(Sprite picture) {
  itemImage->SetActive(static_cast<bool>(picture));
  if (!picture) return;
  itemImage->sprite = picture;
  itemImage->SetNativeSize();
  Tween::KillAll(itemImage->node());
  itemImage->node().SetScale(1);
  Tween::Scale(itemImage, 1.15f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kEndless, LoopType::Yoyo).SetUnscaled();
}

void MiracleAim::PointAt(Vec2 point) {
  itemImage->node().SetPosition(point);
  const Vec2 foot{coversArena() ? 0 : point.x, ConfigData::FLOOR_POSY};
  rectAreaEffect->SetPosition(foot);
  particle->node().SetPosition(foot);
}

Routine MiracleAim::FadeOut() {
  itemImage->SetActive(false);
  Tween::KillAll(canvasGroup);
  co_await Tween::Fade(canvasGroup, 0, kFadeSeconds).SetUnscaled();
  Hide();
}

void MiracleAim::Hide() { SetActive(false); }

}  // namespace pomble
