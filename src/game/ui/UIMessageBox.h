#pragma once

#include <deque>
#include <string>

#include "engine/Prelude.h"

namespace pomble {

enum class ToastColor { Red, Yellow, Green };

struct ToastInfo {
  std::string message;
  ToastColor toastColor = ToastColor::Red;
  /// Seconds on screen.
  float duration = 0;
};

/// A banner that unfolds around one line of text. The game manager's shows the queued notices; any other is opened
/// and closed by its owner. It is the kit's `<Banner/>`.
class UIMessageBox : public Component {
 public:
  void InitModule() { mInstance = this; }
  static void ShowAsToast(ToastInfo toastInfo);
  static Sprite GetImage(ToastColor color);
  static Color GetMaskColor(ToastColor color);

  void Show(std::string desc);
  void Hide(bool turnOffWhenEnd = true);

 private:
  void Bind(Binder& bind) override;
  Routine CoNotices();
  Routine CoShow();
  Routine CoHide(bool turnOffWhenEnd);
  void StopEffect();

  static inline Ref<UIMessageBox> mInstance;

  Ref<Image> mImage;
  Ref<Image> imgMask;
  Ref<Text> txtDesc;
  std::deque<ToastInfo> mNotices;
  RoutineHandle mEffect;
};

}  // namespace pomble
