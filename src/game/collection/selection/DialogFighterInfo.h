#pragma once

#include "game/ui/SUIPanel.h"
#include "model/Shared.h"

namespace pomble {

class FavorabilityGauge;
class ItemFighterCollectionInfo;
struct ViewDataFighterCollectionInfo;

/// Describes a tribe in one grade, and the player's favour with it. The layout is Panel/DialogFighterInfo.
class DialogFighterInfo : public SUIPanel {
 public:
  void SetData(const Shared<ViewDataFighterCollectionInfo>& infoData);
  void SetFavorabilityGuage(int exp);

  void UpdateInfo() override;
  void ShowInfo() override;
  void HideInfo() override;
  void BackPress() override;

 private:
  void Bind(Binder& bind) override;

  Ref<ItemFighterCollectionInfo> page;
  Ref<FavorabilityGauge> favorability;
};

}  // namespace pomble
