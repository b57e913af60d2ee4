#pragma once

#include "game/ui/PopupDialog.h"

namespace pomble {

struct Data_PvPTier;

/// Announces gems that the server has paid already. Closing it lets the ranking panel go on to the next reward.
class DialogPvPReward : public PopupDialog {
 public:
  void UpdateInfo() override;

 protected:
  void Bind(Binder& bind) override;
  void SetReward(const Data_PvPTier& tier, int descKey, int gems);

 private:
  void OnClosed() override;

  Ref<Node> rtBox;
  Ref<Text> txtDesc, txtReward;
  Ref<Image> imgTier;
  int mRewardValue = 0;
};

/// For a tier that was reached for the first time.
class DialogPvPTierUpReward : public DialogPvPReward {
 public:
  void SetData(const Data_PvPTier& data);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> imgTierBefore;
};

/// For the tier in which the last season ended.
class DialogPvPSeasonReward : public DialogPvPReward {
 public:
  void SetData(const Data_PvPTier& data);
};

}  // namespace pomble
