#pragma once

#include "game/ui/SUIPanel.h"
#include "model/Enums.h"
#include "model/protocol/ProtocolEnums.h"

namespace pomble {

/// Offers gems, or more coins from a full box, for watching an ad. The reward is in a stone that splits open.
class DialogAds : public SUIPanel {
 public:
  /// Starts the count of fights to the next offer.
  static void ResetAdsEventCount();

  void SetData(AdsType type);
  void UpdateInfo() override;
  void ShowInfo() override;
  void BackPress() override;

 private:
  void Bind(Binder& bind) override;
  void Update() override;
  void OnClickViewAds();
  void ClaimReward();
  void ShowButtons(bool isOffer);
  void Play(Routine effect);
  void ShrinkGroups();
  Routine CoAppear();
  Routine CoOpenEffect();
  Routine CoDisappear();
  RewardType currency() const { return mCurrentAdsType == AdsType::Gem ? RewardType::Gem : RewardType::Coin; }

  Ref<Animator> anim;
  Ref<Node> rtBtnGroup, rtTxtGroup, goBtnOk, goBtnNo, goBtnConfirm, goCoinBonus;
  Ref<Text> txtCoinBefore, txtCoinAfter, txtDesc, txtGem, txtCoin;
  Ref<Image> imgOkBtn, imgAdIcon;

  AdsType mCurrentAdsType = AdsType::Gem;
  /// What the ad paid; 0 until it has.
  int mGetValue = 0;
  RoutineHandle mShowEffect;
};

}  // namespace pomble
