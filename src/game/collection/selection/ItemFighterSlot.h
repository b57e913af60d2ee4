#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct UserFighterData;

/// One place in the arena dialog's row of fighters. Its node has a Button too.
class ItemFighterSlot : public Component {
 public:
  static inline Action<Shared<UserFighterData>> OnClickSelectCallback;

  /// Shows a stage's fighter with the material that backing it pays.
  void UpdateInfo(int matType, int matCount, int fighterID, int slot);
  void SetEmpty();
  void ToggleSelect(const Shared<UserFighterData>& selectData, const Shared<UserFighterData>& showInfoFighter);
  /// Hands the fighter to the rival.
  void ToggleGhostSelect();
  void OnClickSelect();

 private:
  void Bind(Binder& bind) override;
  void SetFighter(Shared<UserFighterData> fighter);

  Ref<Image> imgMask, imgRewardIcon, imgSelectColor, imgNameBg;
  Ref<Text> txtReward, txtName;
  Ref<Node> goReddot, goShowInfo, goReward, goFighter, goEmpty;
  Shared<UserFighterData> mFighterData;
  bool mIsGhost = false;
};

}  // namespace pomble
