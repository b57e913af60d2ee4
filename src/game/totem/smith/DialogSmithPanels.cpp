/*
 * Moves the workshop's panels in and out and switches between the create and merge boards.
 * ShowPanels stops both panel routines before it starts new ones, so a change of direction midway
 * does not leave two of them moving one panel. ChangeMode first shuts the board's frame, and
 * SwapBoard, which runs once it is shut, puts in the board that currentMode names. BackPress
 * leaves through CoClose, which sends both panels off and lets the base class close the dialog
 * after that.
 */
#include "game/core/ScenarioManager.h"
#include "game/lobby/PanelStatus.h"
#include "game/totem/Feedback.h"
#include "game/totem/smith/DialogSmith.h"
#include "game/totem/smith/ItemSmithTotemCreate.h"
#include "game/totem/smith/ItemSmithTotemMerge.h"
#include "game/totem/smith/ItemSmithWorking.h"
#include "game/totem/smith/ItemTotemBoxCountButton.h"
#include "game/totem/smith/SmithJob.h"
#include "game/ui/SUIButton.h"

namespace pomble {
namespace {

constexpr float kInTime = 0.4f;
constexpr float kOutTime = 0.2f;
/// How long the second half of a panel follows the first.
constexpr float kLag = 0.06f;
constexpr float kWhooshVolume = 0.5f;

constexpr Vec2 kBackButtonHidden{70, -80};
constexpr float kBackButtonY = 60;
constexpr Vec2 kSmithHidden{510, -400};
constexpr float kSmithY = 76;
constexpr Vec2 kOffScreen{0, -1000};
constexpr Vec2 kBoardHiddenScale{0.5f, 1.5f};
constexpr Vec2 kWorkingHiddenScale{1, 2.5f};
constexpr float kButtonsY = -236;

constexpr Vec2 kFrameClosed{772, 61};
constexpr Vec2 kFrameOpen{772, 446};
constexpr float kFrameTime = 0.15f;

// Sets the pose from which FlyIn starts, and ends tweens that would go on pulling at the node.
void PutAway(const Ref<Node>& node, Vec2 scale) {
  Tween::KillAll(node);
  node->SetAnchoredPosition(kOffScreen);
  node->SetScale(scale);
}

// Starts from wherever the node is and kills no earlier tween, so PutAway has to come first.
void FlyIn(const Ref<Node>& node, float y, const Curve& curve, SFXType sound) {
  Tween::AnchorPosY(node, y, kInTime).SetEase(curve);
  Tween::Scale(node, 1, kInTime).SetEase(curve);
  Feedback::Sound(sound, kWhooshVolume);
}

void FlyOut(const Ref<Node>& node, float y) {
  Tween::KillAll(node);
  Tween::AnchorPosY(node, y, kOutTime).SetEase(Ease::OutSine);
}

}  // namespace

void DialogSmith::OnEnable() {
  Feedback::SlideY(rtBtnBack, kBackButtonHidden, kBackButtonY, kInTime).SetEase(curve);
  // The dialog may have been hidden before its panels had finished leaving.
  createPanel->SetActive(false);
  workingPanel->SetActive(false);
}

void DialogSmith::ShowPanels(bool isCreate, bool isWorking) {
  mCreatePanel.Stop();
  mWorkingPanel.Stop();
  // A panel that is already hidden gets no leaving routine, which would play its sound for
  // nothing.
  if (isCreate || createPanel->activeSelf()) mCreatePanel = StartRoutine(CoCreatePanel(isCreate));
  if (isWorking || workingPanel->node().activeSelf()) mWorkingPanel = StartRoutine(CoWorkingPanel(isWorking));
}

Routine DialogSmith::CoCreatePanel(bool isShow) {
  Feedback::Sound(SFXType::SwingFast, kWhooshVolume);
  if (isShow) {
    createPanel->SetActive(true);
    Feedback::SlideY(rtSmith, kSmithHidden, kSmithY, kInTime).SetEase(curve);
    PutAway(rtBoardGroup, kBoardHiddenScale);
    co_await Seconds(kLag);
    FlyIn(rtBoardGroup, 0, curve, SFXType::UIMove1);
    co_return;
  }
  itemCreate->itemCountButton->SetOpen(false);
  HideTalkbox();
  FlyOut(rtSmith, kSmithHidden.y);
  FlyOut(rtBoardGroup, kOffScreen.y);
  // Has to follow FlyOut, whose KillAll would end this tween as well.
  Tween::Scale(rtBoardGroup, kBoardHiddenScale, kOutTime).SetEase(Ease::OutSine);
  // Hiding the panel any sooner would cut the flights short.
  co_await Seconds(kOutTime);
  createPanel->SetActive(false);
}

Routine DialogSmith::CoWorkingPanel(bool isShow) {
  if (isShow) {
    workingPanel->SetActive(true);
    workingPanel->UpdateInfo();
    PutAway(workingPanel->rtWorkingGroup, kWorkingHiddenScale);
    PutAway(workingPanel->rtButtonGroup, kWorkingHiddenScale);
    FlyIn(workingPanel->rtWorkingGroup, 0, curve, SFXType::SwingFast);
    co_await Seconds(kLag);
    FlyIn(workingPanel->rtButtonGroup, kButtonsY, curve, SFXType::Swing1);
    co_return;
  }
  FlyOut(workingPanel->rtWorkingGroup, kOffScreen.y);
  FlyOut(workingPanel->rtButtonGroup, kOffScreen.y);
  Feedback::Sound(SFXType::SwingFast, kWhooshVolume);
  co_await Seconds(kOutTime);
  workingPanel->SetActive(false);
}

void DialogSmith::OnClick_MergeMode() {
  if (SmithJob::isAdvancedLocked()) return;
  ScenarioManager::CheckEvent(SubScenarioType::TOTEM_MERGE);
  ChangeMode(SmithMode::Merge);
}

void DialogSmith::ChangeMode(SmithMode mode) {
  // Stores the new mode and looks at the old one in a single step. Pressing the current tab again
  // changes nothing, so it does not clear what has been chosen.
  if (std::exchange(currentMode, mode) == mode) return;
  tabCreate->SetOn(mode == SmithMode::Create);
  tabMerge->SetOn(mode == SmithMode::Merge);
  itemCreate->itemCountButton->SetOpen(false);
  Feedback::Sound(SFXType::Touch);

  Feedback::SlideY(rtBoardGroup, {0, 15}, 0, 0.5f).SetEase(Ease::OutElastic);
  rtBoardGroup->SetScale({0.95f, 1.08f});
  Tween::Scale(rtBoardGroup, 1, 0.5f).SetEase(Ease::OutElastic);
  Tween::KillAll(rtBoardFrame);
  // Shutting takes 0.15 * 0.33, about 0.05 seconds, a third of the time for opening. The KillAll
  // above drops a swap that is still pending, so quick taps on the tabs do not pile up.
  Tween::SizeDelta(rtBoardFrame, kFrameClosed, kFrameTime * 0.33f)
      .SetEase(Ease::InOutSine)
      .OnComplete({this, &DialogSmith::SwapBoard});
}

void DialogSmith::SwapBoard() {
  Tween::SizeDelta(rtBoardFrame, kFrameOpen, kFrameTime).SetEase(Ease::InOutSine);
  // The mode is read now and not when the tab was pressed, so the last tab wins.
  const bool isMerge = currentMode == SmithMode::Merge;
  itemMerge->SetActive(isMerge);
  itemCreate->SetActive(!isMerge);
  itemCreate->itemCountButton->SetActive(!isMerge);
  if (isMerge) return itemMerge->UpdateInfo();
  itemMerge->selectDataList.Clear();
  itemCreate->ResetAll();
}

void DialogSmith::BackPress() {
  // While totems are being picked, going back cancels only that. The picker's cancel button comes
  // through here too.
  if (itemMerge->isSelecting()) {
    itemMerge->AppearResourcePanel(false);
    itemMerge->selectDataList.Clear();
    return itemMerge->UpdateInfo();
  }
  // The player is leaving, so the box in hand no longer counts as waited for.
  mIsWaiting = false;
  // Another press during the exit starts it over, so the dialog is not closed twice.
  mClose.Stop();
  mClose = StartRoutine(CoClose());
}

Routine DialogSmith::CoClose() {
  PanelStatus::instance->HideResourceGroup(0.2f);
  FlyOut(rtBtnBack, kBackButtonHidden.y);
  ShowPanels(false, false);
  co_await Seconds(kOutTime);
  SUIPanel::BackPress();
}

}  // namespace pomble
