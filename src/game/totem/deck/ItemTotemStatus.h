#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

class CellStatusGroup;
class TotemDetails;
struct UserTotemData;

/// The panel beside the pole: what the whole deck gives, or one totem with the buttons that upgrade and re-roll it.
class ItemTotemStatus : public Component {
 public:
  /// With no totem, the whole deck.
  void ShowPartInfo(const Shared<UserTotemData>& totem);
  /// These swap a button for its locked twin, or back.
  void SetUpgradeButton(bool isActive);
  void SetResetAbilityButton(bool isActive);

  /// After an upgrade or a re-roll, with the totem's new record.
  Action<Shared<UserTotemData>> OnUpgradeTotem;
  Ref<Node> rtBtnUpgrade;

 private:
  void Bind(Binder& bind) override;
  void ShowTotalInfo();
  void ShowUpgrade();
  void UpgradeTotem();
  void RefreshTotemAbility();
  void OnTotemChanged(std::int64_t id);
  void OnClickSetEffect();
  void OnClickSetEffectInfo();

  Ref<Node> goAllInfo, goPartInfo;
  Ref<Text> txtAtkValueAll, txtHpValueAll;
  /// Sets, attack, health, speed and resistances.
  std::vector<Ref<CellStatusGroup>> statusGroupList;
  Ref<TotemDetails> details;
  Ref<Image> imgUpgradeBtn;
  Ref<Node> goBtnUpgradeLock, goBtnUpgradeLevelLock, goBtnResetAbility, goBtnResetAbilityLock;
  Ref<Text> txtUpgradeTitle, txtUpgradePrice, txtUpgradeLevel, txtResetAbilityPrice;
  Shared<UserTotemData> mTotem;
};

}  // namespace pomble
