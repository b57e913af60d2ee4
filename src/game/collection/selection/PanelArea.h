#pragma once

#include "game/collection/selection/ItemAreaStage.h"
#include "game/ui/SUIPanel.h"

namespace pomble {

class FieldArea;
class ItemArea;
struct UserAreaData;

/// The map of an area, laid over its field: the stages, the other areas, and the way to the next promotion.
class PanelArea : public SUIPanel {
 public:
  static constexpr float AREA_INFO_WIDTH_OPEN = 620;
  static constexpr float AREA_INFO_WIDTH_CLOSE = 56;

  void UpdateInfo() override { ShowInfo(); }
  void ShowInfo() override;
  void HideInfo() override;
  void BackPress() override;

  void SetArea(int areaID);
  void ShowAreaInfo(bool isShow);
  void EnterStage(int areaID, int stageID);
  void OnClickArea(int index);
  void OnClickAreaDetailInfo();
  void OnPressArena(int arenaID);
  void OnReleaseArena(int arenaID);
  void OutStage();

  std::vector<Ref<ItemAreaStage>> stageList;
  /// The back button, and the row of areas.
  Ref<Node> goBtnGroup, goAreaIconGroup;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ShowStanding(const UserAreaData* area);
  void HideTalkBoxes();

  Ref<CanvasGroup> mGroup;
  std::vector<Ref<ItemArea>> areaList;
  Ref<Node> goAreaGroup, rtInfo;
  Ref<Text> txtCurLeagueFollower, txtReward;
  Ref<Image> imgCurTier, imgProgress;
  Ref<FieldArea> mCurrentArea;
  int mAreaID = 0;
};

}  // namespace pomble
