#pragma once

#include <string>

#include "game/ui/PopupDialog.h"

namespace pomble {

/// A title and an explanation. A scene includes "Panel/DialogInfo", fills it and calls ShowDialog.
class DialogInfo : public PopupDialog {
 public:
  /// Raised as it opens; the lobby's status bar listens and gets out of the way.
  static inline Event<> onOpening;

  void SetData(std::string title, std::string desc);
  void UpdateInfo() override;

 private:
  void Bind(Binder& bind) override { BIND(rtBox, txtTitle, txtDesc); }
  void OnClosed() override;

  Ref<Node> rtBox;
  Ref<Text> txtTitle;
  Ref<Text> txtDesc;
};

}  // namespace pomble
