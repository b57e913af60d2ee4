#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace pomble {

/// A screen or dialog on the one stack of shown panels. A full panel deactivates the one below it; a dialog leaves it
/// in sight. The back key goes to the top one.
class SUIPanel : public Component {
 public:
  /// While set, the back key does nothing.
  static inline bool ignoreBackPress = false;

  static int stackCount();
  /// 0 is the bottom.
  static Ref<SUIPanel> GetPanel(int index);
  static void BackPressForce();
  /// Forgets the panels and leaves them as they are.
  static void ResetStack() { mPanelStack.clear(); }

  void Show();
  /// Marks the panel as a dialog for good, and shows it.
  void ShowDialog();
  /// The lobby's base panel cannot be hidden.
  void Hide();
  bool isShow() const { return mIsShow; }
  bool isDialog() const { return mIsDialog; }

  /// At the end of each Show.
  virtual void UpdateInfo() {}
  /// The panel above this one was hidden.
  virtual void ShowInfo() { OnShowCallback(); }
  /// This panel was hidden, or a dialog opened over it.
  virtual void HideInfo() { OnHideCallback(); }
  virtual void BackPress();

  Action<> OnShowCallback;
  Action<> OnHideCallback;

 private:
  static Ref<SUIPanel> top();

  static inline std::vector<Ref<SUIPanel>> mPanelStack;

  bool mIsShow = false;
  bool mIsDialog = false;
};

}  // namespace pomble
