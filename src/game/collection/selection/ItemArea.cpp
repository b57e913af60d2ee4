/*
 * Shows one area as a button with a lock, a tint and a pulsing badge that counts its ready stages.
 * SetInfo works the count out of the player's record. SelectArea then enlarges the chosen button
 * and hides its badge, so it has to run after SetInfo, which would switch the badge on again.
 */
#include "game/collection/selection/ItemArea.h"

#include "game/collection/selection/Leagues.h"
#include "game/data/Data_Area.h"
#include "game/data/Data_League.h"
#include "game/state/UserAreaData.h"

namespace pomble {
namespace {

constexpr Color kLockedColor{0.5f, 0.5f, 0.5f, 1};

// Stages up to the area's Grade are open, but stage 4 asks for a league of Grade 4 instead. With
// Grade 3, a league of Grade 3 and stage 2 cooling down, stages 1 and 3 count and the result is 2.
int ReadyStages(const UserAreaData& area) {
  const bool isMaster = Data_League::GetData(area.LeagueID)->Grade == kMasterStage;
  int count = 0;
  for (int stage = 1; stage <= kMasterStage; ++stage) {
    const bool isOpen = stage == kMasterStage ? isMaster : stage <= area.Grade;
    if (isOpen && area.GetCooltime(stage) <= 0) ++count;
  }
  return count;
}

}  // namespace

POMBLE_COMPONENT(ItemArea);

void ItemArea::Bind(Binder& bind) {
  BIND(imgArea, goLock, goNoti, rtBody, txtNotiCount);
  Ref<Button> button;
  bind.Self(button);
  button->onClick = {this, &ItemArea::OnClickArea};
}

void ItemArea::SetInfo(int index, bool isLock) {
  mIndex = index;
  goLock->SetActive(!Data_Area::GetData(index));
  imgArea->color = isLock ? kLockedColor : kWhite;
  // A locked area may have no record, so the record is read only when isLock is false.
  const int ready = isLock ? 0 : ReadyStages(*UserAreaData::GetData(index));
  goNoti->SetActive(ready > 0);
  txtNotiCount->SetText(Format("{0}", ready));
  // The pulse loops without end, so a badge that is already moving is left alone and repeated
  // calls don't stack tweens.
  if (ready == 0 || Tween::IsTweening(goNoti)) return;
  goNoti->SetScale(0.8f);
  Tween::Scale(goNoti, 0.93f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void ItemArea::SelectArea(bool isSelect) {
  rtBody->SetScale(isSelect ? 0.75f : 0.6f);
  if (isSelect) goNoti->SetActive(false);
}

}  // namespace pomble
