#pragma once

#include "game/ui/SUIPanel.h"
#include "model/Shared.h"

namespace pomble {

class ItemSkillInfo;
class ItemWeaponInfo;
struct ViewDataFighterCollectionInfo;

/// Describes a tribe in one grade, and the player's favour with it. The layout is Panel/DialogFighterInfo.
class DialogFighterInfo : public SUIPanel {
 public:
  static constexpr Color CELL_COLOR_ACTIVE{1, 1, 1, 0.7f};
  static constexpr Color CELL_COLOR_DEFAULT{0.73f, 0.73f, 0.64f, 0.7f};

  void SetData(const Shared<ViewDataFighterCollectionInfo>& infoData);
  void SetFavorabilityGuage(int exp);

  void UpdateInfo() override;
  void ShowInfo() override;
  void HideInfo() override { Disappear(nullptr); }
  void BackPress() override;

 private:
  void Bind(Binder& bind) override;
  void ShowDescription(const ViewDataFighterCollectionInfo& info);
  void Disappear(Action<> then);
  void StopTweens();

  Ref<Text> mNameText, mLikeText, mHateText, mDescText, mFavorabilityValueText;
  std::vector<Ref<Text>> mBonusTitleTexts, mBonusValueTexts;
  std::vector<Ref<ItemSkillInfo>> mSkillInfos;
  std::vector<Ref<ItemWeaponInfo>> mWeaponInfos;
  std::vector<Ref<Image>> mFavorabilityCells;
  Ref<Image> imgMask, imgWeapon, imgBg;
  Ref<Node> rtBox, rtFigure, rtFavorabilityGuage;
  bool mHidingNow = false;
};

}  // namespace pomble
