#pragma once

#include "engine/Prelude.h"

namespace pomble {

class ItemSkillInfo;
class ItemWeaponInfo;
struct ViewDataFighterCollectionInfo;

/// A fighter's page, which pops up over a backdrop. It can stand by itself, or be the body of a panel as it is of
/// DialogFighterInfo.
class ItemFighterCollectionInfo : public Component {
 public:
  void Set(const ViewDataFighterCollectionInfo& info);
  void Show();
  /// Shrinks away and deactivates, unless it is doing so already.
  void Hide();
  /// Only shrinks away.
  void Disappear(Action<> then);
  bool hidingNow() const { return mHidingNow; }

 private:
  void Bind(Binder& bind) override;
  void ShowDescription(const ViewDataFighterCollectionInfo& info);
  void BeginMove(bool isHiding);

  Ref<Text> mNameText, mLikeText, mHateText, mDescText;
  std::vector<Ref<Text>> mBonusTitleTexts, mBonusValueTexts;
  std::vector<Ref<ItemSkillInfo>> mSkillInfos;
  std::vector<Ref<ItemWeaponInfo>> mWeaponInfos;
  Ref<Image> imgMask, imgWeapon, imgBg;
  Ref<Node> rtBox, rtFigure;
  bool mHidingNow = false;
};

}  // namespace pomble
