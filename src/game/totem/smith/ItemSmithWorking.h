#pragma once

#include "engine/Prelude.h"

namespace pomble {

class UIEffect_TotemFrag;

/// The smith at his sculpture, with the countdown and the buttons that open the box. Taps hurry his last stretch.
class ItemSmithWorking : public Component {
 public:
  /// Shows the job as it stands, and keeps counting.
  void UpdateInfo();
  /// The fanfare of a job that has just ended.
  void EndProcess();

  Ref<Node> rtWorkingGroup, rtButtonGroup;

 private:
  void Bind(Binder& bind) override;
  void RestartTimer();
  Routine BoxTimeProcess();
  void ShowDone();
  void SetSculptrueState(float progress);
  void ResetSculpture();
  void OnClickWorkSmith();
  void HitTotem();

  Ref<Animator> puppet;
  Ref<Image> imgSculpture, btnFastOpen;
  Ref<Node> objFrag1, objFrag2, btnOpenBox, goDone, goSpurt;
  Ref<Text> txtRemainTime, txtFastOpenPrice;
  Ref<Image> imgProgress;
  std::vector<Ref<UIEffect_TotemFrag>> fragList;
  size_t mFragIndex = 0;
  /// The achievement for tapping has been reported.
  bool mIsTouch = false;
  RoutineHandle mTimer;
};

}  // namespace pomble
