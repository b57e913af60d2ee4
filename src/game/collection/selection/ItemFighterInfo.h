#pragma once

#include "game/collection/selection/ItemFighterInfoToggleButton.h"
#include "game/collection/selection/ItemSkillInfo.h"

namespace pomble {

class CellStatusGroup;
struct UserFighterData;

/// A fighter's details: its looks, tastes, skills and stats. The layout is Select/FighterInfo, made for parchment.
class ItemFighterInfo : public Component {
 public:
  void SetData(Shared<UserFighterData> data);
  void OnClick_ToggleStatus() { Flip(*toggleStatus); }
  void OnClick_ToggleTotem() { Flip(*toggleTotem); }
  void OnClick_FighterInfo();
  void Hide();
  void UpdateInfo();
  bool bShow() const { return static_cast<bool>(mCurFighterData); }

  /// Gets the tribe, the grade and whether that fighter is collected.
  Action<int, int, bool> OnClickFighterCallback;
  /// All stats in place of attack and health; and whether the backer's totems count.
  Ref<ItemFighterInfoToggleButton> toggleStatus, toggleTotem;
  std::vector<Ref<ItemSkillInfo>> skillInfoList;

 private:
  void Bind(Binder& bind) override;
  void Flip(ItemFighterInfoToggleButton& toggle);
  void ShowStats(const Shared<UserFighterData>& fighter);
  void ShowLooks(const UserFighterData& fighter);

  std::vector<Ref<CellStatusGroup>> statusGroupList;
  Ref<Node> goSimpleGroup, goDetailGroup;
  Ref<Text> txtName, txtLike, txtHate, txtAtkValue, txtHpValue;
  Ref<Image> imgMask, imgWeapon, imgLight;
  Shared<UserFighterData> mCurFighterData;
};

}  // namespace pomble
