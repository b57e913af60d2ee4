#pragma once

#include "game/ui/SUIPanel.h"
#include "model/protocol/ReplyRows.h"

namespace pomble {

/// A winged letter. Its reward, which was paid already, flies to the status bar as it closes.
class DialogMail : public SUIPanel {
 public:
  void SetData(MailData data, Action<> closeEvent);
  void UpdateInfo() override { Play(&DialogMail::CoAppear); }
  void BackPress() override;

 private:
  void Bind(Binder& bind) override;
  void Play(Routine (DialogMail::*sequence)());
  Routine CoAppear();
  Routine CoDisappear();
  void TurnWings(float leftAngle, float seconds, Ease ease, int loops = 1);

  Ref<Node> rtBody, rtWingLeft, rtWingRight, goReward;
  Ref<Image> imgBackground, imgReward;
  Ref<ScrollView> scrollRect;
  Ref<Text> txtDesc, txtRewardValue;

  MailData mData;
  Action<> OnCloseEvent;
  RoutineHandle appearEffect;
};

}  // namespace pomble
