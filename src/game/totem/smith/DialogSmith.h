#pragma once

#include "engine/Prelude.h"
#include "game/ui/SUIPanel.h"
#include "model/rules/Formulas.h"

namespace pomble {

class ItemSmithTotemCreate;
class ItemSmithTotemMerge;
class ItemSmithWorking;
class SUITab;

enum class SmithMode { Create, Merge };

/// The smith's workshop. It shows his board, where boxes are ordered and totems merged, or, while there is a box in
/// hand, the smith at work. The server has the last word on every rule; the checks here only choose what he says.
class DialogSmith : public SUIPanel {
 public:
  void UpdateInfo() override;
  void ShowInfo() override;
  void BackPress() override;

  /// No text hides the bubble, and a duration of 0 or less keeps it up.
  void ShowTalkbox(std::string content, float duration);
  void OnClick_Create();

  Ref<Node> rtBtnBack;
  /// The merge tab. Its pivot is at its right edge.
  Ref<Node> rtBtnMerge;
  Ref<ItemSmithTotemCreate> itemCreate;
  /// How things slide in.
  Curve curve;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void Reset();
  void CheckLessons();
  void Say(int textKey);
  void HideTalkbox();
  Routine CoTalk(float duration);
  void ShowLevel();
  void SetSmithExp(int mat);

  // Coming and going.
  void ChangeMode(SmithMode mode);
  void SwapBoard();
  void OnClick_MergeMode();
  void ShowPanels(bool isCreate, bool isWorking);
  Routine CoCreatePanel(bool isShow);
  Routine CoWorkingPanel(bool isShow);
  Routine CoClose();

  // Requests.
  void OnClick_Merge();
  void OnClickFastOpen();
  void OnClickOpenBox();

  Ref<ItemSmithTotemMerge> itemMerge;
  Ref<ItemSmithWorking> workingPanel;
  Ref<Node> createPanel, rtBoardGroup, rtBoardFrame, rtSmith, rtTalkbox, goMergeLock, rtExpProgress, rtExpProgressBack;
  Ref<SUITab> tabCreate, tabMerge;
  Ref<Text> txtTalk, txtSmithLevel, txtExp;
  SmithMode currentMode = SmithMode::Create;
  /// As they were when the dialog was first shown.
  FaithBonuses mFaith;
  /// The player has stayed since ordering the box.
  bool mIsWaiting = false;
  RoutineHandle mClose, mCreatePanel, mWorkingPanel, mTalk;
};

}  // namespace pomble
