#pragma once

#include <optional>

#include "game/ui/SUIPanel.h"

namespace pomble {

class ItemFighterInfo;
class ItemMatchPlayerGroup;
class ItemPlayerInfo;
struct InDataUserInfoSet;

/// The last step before a PvP fight: the player against `InDataUserInfoSet::Cache()`. Filling it also makes the two
/// fighters and gives them their strength. Attribute: `curve`, the ease of the cards.
class DialogMatch : public SUIPanel {
 public:
  void UpdateInfo() override { ShowInfo(); }
  void ShowInfo() override;
  void HideInfo() override { canvasGroup->alpha = 0; }
  void BackPress() override { AppearEffect(false); }

  Ref<Node> rtSelectTribe, rtBtnBack;

 private:
  static constexpr int kPlayerSlot = 1;
  static constexpr int kEnemySlot = 2;

  void Bind(Binder& bind) override;
  void SetData(const InDataUserInfoSet& enemyData);
  void SetFighterInfo(int slot);
  int RefreshPrice();

  void OnClick_Start();
  void OnClick_Refresh();
  void OnlClick_SelectTribe();
  static void EnterBattle();
  static void SetUserAreaStageDataForPvP();

  void AppearEffect(bool isShow);
  Routine CoAppear();
  Routine CoDisappear();
  void Rise(const Ref<Node>& card, float y);

  Ref<ItemPlayerInfo> itemPlayerInfo, itemEnemyInfo;
  Ref<ItemFighterInfo> itemFighterInfo;
  Ref<ItemMatchPlayerGroup> matchPlayer, matchEnemey;
  Ref<Text> txtRefreshPrice;
  Ref<Node> rtMatchGroup, rtBody, rtBtnStart, rtBtnRule;
  Ref<CanvasGroup> canvasGroup;
  Curve curve;

  /// The side whose fighter is described. Its record is looked up at each fill, since that may replace it.
  int mShownSlot = kPlayerSlot;
  /// Read once a visit.
  std::optional<int> mRefreshPrice;
  RoutineHandle mShowEffect;
};

}  // namespace pomble
