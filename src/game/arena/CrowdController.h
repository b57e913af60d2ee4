#pragma once

#include <map>

#include "engine/Prelude.h"
#include "game/battle/Msg.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class UnitCrowd;
struct Data_Crowd;
struct UserItemData;

/// The audience of a battle: it fills the stands, starts at every death, pays for the player's kills with coin
/// balloons, gives its verdict at the end, and in some leagues throws things into the arena.
class CrowdController : public Component, public IMsgUnit {
 public:
  static inline Ref<CrowdController> instance;

  /// The seats along those lines. In PvP the middle of the stand stays free.
  struct Seat {
    Vec2 position;
    float z;
  };
  static std::vector<Seat> SeatsOn(const std::vector<float>& lines, bool isPvP);

  /// Once, after the arena is in place.
  void Load(int crowdCount);
  /// When the result begins. The crowd stops throwing, and no longer heeds the fighters.
  void StopGimmickProcess() {
    gimmickProcess.Stop();
    mHasResult = true;
  }
  void OnMsg(const Msg& msg) override;
  /// Startles that fraction of the spectators.
  void Surprise(float percent);
  void DropItem(const UnitCrowd& unit, const Shared<UserItemData>& itemData, CrowdGimmickType crowdType);

  /// The chance that a spectator hops in any one frame.
  float loudWeight = 0;

 private:
  void OnCreate() override;
  void Update() override;
  void SeatCrowd(const std::vector<Seat>& seats);
  void LoadItems();
  Ref<UnitCrowd> GetUnitcrowd(CrowdGimmickType type) const;
  /// That many spectators at random, or all there are.
  std::vector<Ref<UnitCrowd>> PickCrowd(int count);
  Routine CoGimmickProcess();
  Routine ShowVerdict(bool isLike);
  Routine ShowReward();

  Shared<Data_Crowd> data;
  std::map<int, Shared<UserItemData>> mItemDic;
  std::vector<Ref<UnitCrowd>> mCrowdList, mItemCrowdList, mBadCrowdList;
  /// The coin balloons shown so far, and the coins in each.
  int mCurTalkBoxCount = 0;
  int mTalkBoxCoin = 1;
  RoutineHandle gimmickProcess;
  bool mHasResult = false;
};

}  // namespace pomble
