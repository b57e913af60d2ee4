/*
 * Announces the level that the player has now, over a blurred lobby. UpdateInfo fills the texts
 * from the level's row and fades the dialog in. BackPress, which the close button also calls,
 * starts a routine that clears the blur, fades the dialog out and only then hides it.
 */
#include "game/lobby/DialogLevelUp.h"

#include "game/core/ResourceCommon.h"
#include "game/core/SoundManager.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {
namespace {

constexpr float kCloseTime = 0.2f;

// Without a lobby scene there is nothing to blur, and the dialog still works.
void SetLobbyBlur(bool isBlur) {
  if (SceneLobby::instance) SceneLobby::instance->panelBlur->SetBlurPanel(isBlur).SetDefault();
}

// The row appears only if the number grew with this level. Going from 2 to 3 it reads 2 ▶ 3.
void ShowUnlock(Node& row, Text& value, int before, int now) {
  row.SetActive(before < now);
  value.SetText(Format("{0:D}<color=#ccff55><size=15> ▶ </size>{1:D}</color> ", now - 1, now));
}

}  // namespace

POMBLE_COMPONENT(DialogLevelUp);

void DialogLevelUp::Bind(Binder& bind) {
  BIND(txtLevel, txtRewardValue, txtTotemStepValue, txtItemSlotValue, imgRewardIcon, goTotemStep, goItemSlot);
  bind.Self(anim);
  bind.Self(levelupGroup);
  bind.Click("btnClose", {this, &DialogLevelUp::BackPress});
}

void DialogLevelUp::UpdateInfo() {
  SetLobbyBlur(true);
  anim->Play("UI_LevelUp_Appear", 0);
  SoundManager::instance()->PlaySFX(SFXType::GetRewardT);

  const auto me = UserInfoData::me();
  const auto level = me->levelData();
  txtLevel->SetText(std::to_string(me->Level));
  imgRewardIcon->sprite = ResourceCommon::GetRewardImage(level->RewardType);
  txtRewardValue->SetText(std::to_string(level->RewardValue));
  // A level with no row below it is compared with itself, so neither unlock is shown.
  auto before = Data_UserLevel::GetData(me->Level - 1);
  if (!before) before = level;
  ShowUnlock(*goTotemStep, *txtTotemStepValue, before->TotemStep, level->TotemStep);
  ShowUnlock(*goItemSlot, *txtItemSlotValue, before->SlotCount, level->SlotCount);

  // A fade that is still running would go on changing the alpha, so it is ended before the new one
  // starts from 0.
  Tween::KillAll(levelupGroup);
  levelupGroup->alpha = 0;
  Tween::Fade(levelupGroup, 1, 0.3f);
}

void DialogLevelUp::BackPress() {
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  // Pressing again during the fade plays the sound but does not start a second close.
  if (!mCloseEvent.isRunning()) mCloseEvent = StartRoutine(CoClose());
}

Routine DialogLevelUp::CoClose() {
  SetLobbyBlur(false);
  ignoreBackPress = true;
  anim->Play("UI_LevelUp_Disappear");
  Tween::KillAll(levelupGroup);
  Tween::Fade(levelupGroup, 0, kCloseTime);
  SoundManager::instance()->PlaySFX(SFXType::UIMove2);
  // The wait is as long as the fade, so the dialog is hidden just as it becomes invisible.
  co_await Seconds(kCloseTime);
  // The flag is set only while the fade runs. It is cleared before Hide so that it does not carry
  // over to the next showing.
  ignoreBackPress = false;
  Hide();
}

}  // namespace pomble
