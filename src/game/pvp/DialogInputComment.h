#pragma once

#include "game/net/InputDialog.h"

namespace pomble {

/// Takes the line that others see under the player's name. The first is free and cannot be declined; a change costs
/// gems.
class DialogInputComment : public InputDialog {
 public:
  static bool IsFirst();

  /// `callback` runs once the server has taken the comment. `title` is a text key, or 0 for the usual one.
  void SetData(Action<> callback, int title);
  void ShowInfo() override;
  void BackPress() override;

 private:
  void Bind(Binder& bind) override;
  bool IsConfirmable() const;
  static bool CanPay();
  void OnValueChanged_Comment(const std::string& text);
  void UpdateButtons();
  void OnClickConfirmComment();
  void OnAccepted(bool wasFirst);
  void ShowSculptures();

  Ref<Text> txtTitle, txtPrice, txtCount;
  Ref<Image> btnYes, btnYesFree, imgLight;
  Ref<Node> btnNo, rtSculptureLeft, rtSculptureRight;
  Ref<CanvasGroup> sculptureGroup, lightGroup;
  Action<> mCommentInputCallback;
};

}  // namespace pomble
