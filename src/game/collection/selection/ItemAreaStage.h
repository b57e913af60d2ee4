#pragma once

#include "engine/Prelude.h"

namespace pomble {

class Countdown;
class HudObject;

/// The button over a stage's arena. Its talk box names the league, or counts the cooldown down.
class ItemAreaStage : public Component {
 public:
  /// Gets the area and the stage.
  static inline Action<int, int> OnEnterStage;

  void SetData(bool isOpen, int area, int stage);
  void SetTalkBox(bool isShown) { goTitle->SetActive(isShown); }
  void FloatOver(const Ref<Node>& arena);
  void OnClickAreaStage() { OnEnterStage(mAreaID, mStageID); }
  bool isOpenStage() const { return mIsOpenStage; }

 private:
  void Bind(Binder& bind) override;
  void UpdateData();

  Ref<HudObject> hud;
  Ref<Node> goTitle, goInfoGroup, goSkipGroup;
  Ref<Text> txtName;
  Ref<Countdown> txtRemainTime;
  Ref<Image> imgBg, imgTier;
  int mAreaID = 0;
  int mStageID = 0;
  bool mIsOpenStage = false;
};

}  // namespace pomble
