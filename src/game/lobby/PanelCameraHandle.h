#pragma once

#include "engine/Prelude.h"
#include "game/core/GameTypes.h"

namespace pomble {

/// Lets a sideways drag lean the camera and, when it is long enough, go to the neighbouring field. The tutorials hide
/// its node to hold the camera still.
class PanelCameraHandle : public Component {
 private:
  /// The signpost at one side of the screen, which is up while letting go would lead there.
  struct Edge {
    Ref<CanvasGroup> group;
    Ref<Text> label;
    bool isMarked = false;

    /// Answers whether that changed anything.
    bool Mark(bool isOn);
    void Point(bool isOn, FieldType field);
  };

  void Bind(Binder& bind) override;
  void OnDisable() override;
  void Update() override;
  void TrackPress();
  void Release();

  Edge mLeft, mRight;
  bool mIsPress = false;
  Vec2 mPressPos;
};

}  // namespace pomble
