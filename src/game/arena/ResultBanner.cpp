/*
 * Dresses a picture of a fighter in the sprites of the one who just fought, then plays its
 * animation and sounds. The layout fixes whether a banner is for a win or a loss, so Show takes
 * only the fighter. Close has to be awaited to its end, since the banner is switched off only
 * after it has popped out.
 */
#include "game/arena/ResultBanner.h"

#include "game/arena/HudMotion.h"
#include "game/battle/UnitFighter.h"
#include "game/battle/UnitWeapon.h"
#include "game/core/NameHash.h"
#include "game/ui/NativeImage.h"

namespace pomble {

POMBLE_COMPONENT(ResultBanner);

void ResultBanner::Bind(Binder& bind) {
  BIND(imgMask, imgWeapon, imgBody, imgSkirt, imgHands, imgFeet);
  BIND_ATTRS(mIsWin);
  bind.Self(anim);
}

void ResultBanner::Show(const UnitFighter& fighter) {
  // Dressed before it is activated, so that the previous sprites never show.
  SetFigherShape(fighter);
  SetActive(true);
  anim->Play(mIsWin ? NameHash::ANIM_RESULT_WIN : NameHash::ANIM_RESULT_LOSE);
  PlaySound(mIsWin ? SFXType::ResultWin : SFXType::ResultLose);
  PlaySound(mIsWin ? SFXType::RewardShort : SFXType::Penalty, mIsWin ? 0.5f : 1);
}

void ResultBanner::SetFigherShape(const UnitFighter& fighter) {
  ShowNative(*imgMask, fighter.maskRenderer->sprite);
  ShowNative(*imgWeapon, fighter.weapon->sprRenderer->sprite);
  ShowNative(*imgBody, fighter.render->sprite);
  ShowNative(*imgSkirt, fighter.skirt->sprite);
  // One arm sprite serves for every hand in the layout, as the front foot's does for every foot
  // below.
  for (const auto& hand : imgHands) ShowNative(*hand, fighter.mainArmRenderer->sprite);
  for (const auto& foot : imgFeet) ShowNative(*foot, fighter.footFront->sprite);
}

Routine ResultBanner::Close() {
  PlaySound(SFXType::UIMove2);
  co_await PopOut(node(), 0.3f);
  SetActive(false);
}

}  // namespace pomble
