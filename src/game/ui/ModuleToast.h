#pragma once

#include <deque>
#include <string>

#include "engine/Prelude.h"

namespace pomble {

/// One line of text that rises up the screen and fades.
class PartToast : public Component {
 public:
  void SetText(std::string txt, Action<> onComplete);
  /// Ends it early, without its completion.
  void SetDisable();

 private:
  void Bind(Binder& bind) override { BIND(toast, toastGroup); }

  Ref<Text> toast;
  Ref<CanvasGroup> toastGroup;
};

/// Short notices that need no answer, shown one after another by the PartToast labels below its node.
class ModuleToast : public Component {
 public:
  void InitModule();
  static bool IsInit() { return static_cast<bool>(mInstance); }
  /// Dropped while too many are waiting.
  static void Show(std::string txt);
  /// The text of that key.
  static void Show(int key);
  static void ResetAll();

 private:
  Routine CoShow();
  void FinishOldest();

  static inline Ref<ModuleToast> mInstance;

  std::deque<Ref<PartToast>> mIdle;
  std::deque<Ref<PartToast>> mOnScreen;
  std::deque<std::string> mMessages;
  RoutineHandle mShowing;
};

}  // namespace pomble
