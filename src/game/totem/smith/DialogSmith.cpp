/*
 * Shows the smith's level, experience and talk bubble, and wires the workshop's buttons, tabs and
 * boards together. UpdateInfo starts afresh on the create board, while ShowInfo redraws whichever
 * mode is current. Of the two gauges, ShowLevel sizes the one for experience already earned, and
 * SetSmithExp the one that previews what the present choice would add. Both boards feed that
 * preview through callbacks set in Bind, and what he says by text key goes through Say to the
 * bubble, which a timer closes.
 */
#include "game/totem/smith/DialogSmith.h"

#include "game/core/PrefsHelper.h"
#include "game/core/ScenarioManager.h"
#include "game/data/Data_TotemBox.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserFaithData.h"
#include "game/state/UserInfoData.h"
#include "game/totem/Feedback.h"
#include "game/totem/TouchFigure.h"
#include "game/totem/smith/ItemSmithTotemCreate.h"
#include "game/totem/smith/ItemSmithTotemMerge.h"
#include "game/totem/smith/ItemSmithWorking.h"
#include "game/totem/smith/ItemTotemBoxCountButton.h"
#include "game/totem/smith/SmithJob.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleText.h"
#include "game/ui/SUIButton.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

constexpr int kTextMax = 183;
constexpr int kTextAboutMat1 = 194;

constexpr Vec2 kExpGaugeSize{200, 20};
constexpr float kTalkSeconds = 6;
constexpr float kTalkScale = 0.77f;
constexpr float kTalkPopTime = 0.2f;

Shared<Data_TotemBox> LevelRow() { return Data_TotemBox::GetDataByTotalMat(UserInfoData::me()->TotemTotalMat); }

bool IsTopLevel() { return LevelRow()->BoxLevel >= Data_TotemBox::max()->BoxLevel; }

/// How far through his level the smith would be with that much more experience.
float LevelProgress(int moreExp) {
  // TotalMat is the running total at which the level ends, NeedMat the length of the level itself.
  // With 100 and 40, a total of 70 and 10 more to come, 20 are missing and the result is 1 - 20 /
  // 40 = 0.5.
  const int missing = LevelRow()->TotalMat - moreExp - UserInfoData::me()->TotemTotalMat;
  return IsTopLevel() ? 1 : Clamp01(1 - static_cast<float>(missing) / static_cast<float>(LevelRow()->NeedMat));
}

void RaiseSmithNoti(int index) {
  // Keeps the highest index raised so far, so that a later call with a lower one changes nothing.
  PrefsHelper::SetInt(PrefsType::NOTI_SMITH, std::max(index, PrefsHelper::GetInt(PrefsType::NOTI_SMITH, 0)));
}

}  // namespace

POMBLE_COMPONENT(DialogSmith);

void DialogSmith::Bind(Binder& bind) {
  BIND(itemCreate, itemMerge, workingPanel, createPanel, rtBoardGroup, rtBoardFrame, rtSmith, rtTalkbox, goMergeLock);
  BIND(rtExpProgress, rtExpProgressBack, tabCreate, tabMerge, txtTalk, txtSmithLevel, txtExp);
  BIND_ATTRS(curve);
  rtBtnBack = bind.Click("btnBack", {this, &DialogSmith::BackPress})->node();
  rtBtnMerge = bind.Click("tabMerge", {this, &DialogSmith::OnClick_MergeMode})->node();
  bind.Click("tabCreate", Guarded([this] { ChangeMode(SmithMode::Create); }));
  bind.Click("btnPickerCancel", {this, &DialogSmith::BackPress});
  bind.Click("btnCreate", {this, &DialogSmith::OnClick_Create});
  bind.Click("btnMerge", {this, &DialogSmith::OnClick_Merge});
  bind.Click("btnFastOpen", {this, &DialogSmith::OnClickFastOpen});
  bind.Click("btnOpenBox", {this, &DialogSmith::OnClickOpenBox});

  std::vector<Ref<Button>> btnMat;
  BIND(btnMat);
  // The texts about the materials must have consecutive keys: the third button says 194 + 2 = 196.
  for (int i = 0; i < std::ssize(btnMat); ++i) btnMat[i]->onClick = Guarded([this, i] { Say(kTextAboutMat1 + i); });

  rtSmith->Get<TouchFigure>()->onPress = {this, &DialogSmith::HideTalkbox};
  itemCreate->OnUpdateGuage = itemMerge->OnChangedList = {this, &DialogSmith::SetSmithExp};
  itemMerge->OnNotification = {this, &DialogSmith::Say};
}

void DialogSmith::OnCreate() {
  mFaith = UserFaithData::bonuses();
  tabCreate->Select();
}

void DialogSmith::UpdateInfo() {
  ShowInfo();
  // This returns at once if the create board was already up, so Reset below still has to clear it.
  ChangeMode(SmithMode::Create);
  PanelStatus::instance->UpdateInfo(false);
  Reset();
  goMergeLock->SetActive(SmithJob::isAdvancedLocked());
  itemCreate->itemCountButton->UpdateInfo();
  CheckLessons();
}

void DialogSmith::CheckLessons() {
  if (!IsPastTutorial()) {
    SceneLobby::instance->CheckMainScenario();
    return;
  }
  // No lesson starts while a box is in hand, since the boards are put away then.
  if (SmithJob::isWroking()) return;
  if (ScenarioManager::CheckEvent(SubScenarioType::SMITH_LEVELUP)) return RaiseSmithNoti(1);
  if (!SceneLobby::instance->CheckSubScenario(SubScenarioType::TOTEM_MULTI)) return;
  RaiseSmithNoti(2);
  // UpdateInfo drew the locks before this lesson began, so they are lifted here by hand.
  goMergeLock->SetActive(false);
  itemCreate->itemCountButton->goLock->SetActive(false);
}

void DialogSmith::ShowInfo() {
  SceneLobby::instance->panelBlur->SetBlurPanel(true).SetDefault();
  PanelStatus::instance->ShowAll(0.1f);
  PanelStatus::instance->ShowResourceGroup(0.2f);
  ShowLevel();
  if (currentMode == SmithMode::Merge) {
    itemMerge->UpdateInfo();
  } else {
    // ShowLevel has just set the preview back to no gain, so the chosen materials are counted in
    // again after it.
    SetSmithExp(itemCreate->GetCurrentTotalMatCount(true));
    itemCreate->UpdateInfo();
  }
  if (SmithJob::isWroking()) workingPanel->UpdateInfo();
}

void DialogSmith::Reset() {
  // Exactly one of the two panels is asked to show, and the other leaves if it is still up.
  ShowPanels(!SmithJob::isWroking(), SmithJob::isWroking());
  ShowLevel();
  itemCreate->ResetAll();
}

void DialogSmith::ShowLevel() {
  txtSmithLevel->SetText(Format("LV. {0}", LevelRow()->BoxLevel));
  rtExpProgress->SetSize(kExpGaugeSize * Vec2{LevelProgress(0), 1});
  SetSmithExp(0);
}

void DialogSmith::SetSmithExp(int mat) {
  // The faith bonuses are applied here, so callers pass materials and not experience.
  const float progress = LevelProgress(SmithExp(mat, mFaith));
  rtExpProgressBack->SetSize(kExpGaugeSize * Vec2{progress, 1});
  txtExp->SetActive(progress >= 1);
  txtExp->SetText(IsTopLevel() ? ModuleText::Get(kTextMax) : "LEVEL UP!");
}

void DialogSmith::Say(int textKey) {
  // Of all that he says, only the complaint about too few materials has a place for the number.
  ShowTalkbox(ModuleText::GetFormat(textKey, Data_TotemBox::min()->MinMat), kTalkSeconds);
}

void DialogSmith::ShowTalkbox(std::string content, float duration) {
  if (content.empty()) return HideTalkbox();
  // The timer of the previous text would otherwise close the new one too early.
  mTalk.Stop();
  rtTalkbox->SetActive(true);
  Feedback::Sound(SFXType::Bubble);
  txtTalk->SetText(std::move(content));
  // Ends a shrink still under way, whose last step would hide the new text.
  Tween::KillAll(rtTalkbox);
  rtTalkbox->SetScale(0.05f);
  Tween::Scale(rtTalkbox, kTalkScale, kTalkPopTime).SetEase(Ease::OutBack);
  if (duration > 0) mTalk = StartRoutine(CoTalk(duration));
}

Routine DialogSmith::CoTalk(float duration) {
  co_await Seconds(duration);
  // HideTalkbox stops the very routine that is running here, so nothing should be added after this
  // call.
  HideTalkbox();
}

void DialogSmith::HideTalkbox() {
  mTalk.Stop();
  if (!rtTalkbox->activeSelf()) return;
  Tween::KillAll(rtTalkbox);
  Tween::Scale(rtTalkbox, 0, kTalkPopTime).SetEase(Ease::OutCubic).OnComplete(Guarded([this] {
    rtTalkbox->SetActive(false);
  }));
}

}  // namespace pomble
