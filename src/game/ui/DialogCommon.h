#pragma once

#include <string>

#include "game/ui/PopupDialog.h"

namespace pomble {

/// The one message box of the game. Any link of the chain may be left out, and an empty text means the default:
///
///     DialogCommon::instance()->Title(title).Yes("", {this, &Shop::Buy}).No().Open(question);
class DialogCommon : public PopupDialog {
 public:
  /// Made on first use on the persistent canvas.
  static Ref<DialogCommon> instance();

  DialogCommon& Title(std::string text);
  /// A button's callback runs after the box has closed.
  DialogCommon& Yes(std::string text, Action<> callback = nullptr);
  /// Also makes the no button appear.
  DialogCommon& No(std::string text = "", Action<> callback = nullptr);
  /// The back key will not close it.
  DialogCommon& Force();
  void Open(std::string desc);
  void ResetValue() { mSettings = {}; }

  void OnClickYesButton() { Answer(&Settings::onYes); }
  void OnClickNoButton() { Answer(&Settings::onNo); }
  void UpdateInfo() override {}
  void BackPress() override;

 private:
  struct Settings {
    std::string title, yes, no;
    Action<> onYes, onNo;
    bool hasNo = false;
    bool isForce = false;
  };

  void Bind(Binder& bind) override;
  void OnClosed() override;
  void Answer(Action<> Settings::* callback);
  void EnableButtons(bool enable);

  static inline Ref<DialogCommon> mInstance;

  Ref<Node> rtBox;
  Ref<Text> txtTitle, txtDesc, txtYes, txtNo;
  Ref<Button> btnYes, btnNo;

  Settings mSettings;
  /// The callback of the button that closes the box, if one does.
  Action<> Settings::* mAnswer = nullptr;
};

}  // namespace pomble
