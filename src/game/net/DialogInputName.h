#pragma once

#include "game/net/InputDialog.h"

namespace pomble {

/// Names the player: for free the first time, and later for gems. A scene includes "Panel/DialogInputName".
class DialogInputName : public InputDialog {
 public:
  static bool IsFirst();

  /// `callback` runs once the server has taken the name. `title` is a text key, or 0 for that of a rename.
  void SetData(Action<> callback, int title);
  void ShowInfo() override;

 private:
  void Bind(Binder& bind) override;
  bool IsConfirmable() const;
  void UpdateConfirmButton(bool isEnable);
  void OnClickConfirmName();
  void OnRenamed();

  Ref<Text> txtTitle, txtDesc, txtPrice;
  Ref<Node> goBtnYes, goBtnNo, goBtnYesFree;
  Ref<Image> imgConfirmBtn;
  Action<> mNameInputCallback;
};

}  // namespace pomble
