#pragma once

#include <set>

#include "engine/Prelude.h"
#include "game/battle/Msg.h"
#include "game/data/Data_Fighter.h"

namespace pomble {

class TestBedPanelMain;

/// What one chosen fighter did over all repetitions.
struct TestBedBattleData {
  int FighterID = 0;
  int WinCount = 0;
  int JumpAttack = 0;
  int Attack = 0;
  int AttackSuccess = 0;
  int SkillCasting = 0;
  int SkillExcute = 0;
};

/// Lets chosen fighters meet again and again with no server, and counts what they do. R starts a battle over and Escape
/// ends the test.
class SceneTestBed : public Component, public IMsgUnit {
 public:
  static constexpr size_t kMostFighters = 4;
  static inline Ref<SceneTestBed> instance;

  /// With no repetitions the battle simply stays ended.
  void StartTest(int areaID, int stageID, int repetitions);
  void EndTest();
  void AddBattleData(int fighterID, MsgType msgType);

  /// In the order chosen.
  SharedList<Data_Fighter> selectFighterList;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Update() override;
  void OnMsg(const Msg& msg) override;

  Routine CoLoad(int areaID, int stageID);
  void SetStage(int areaID, int stageID) const;
  void CountAttempts();
  void EndBattleCallback(const Ref<UnitFighter>& winUnit);
  void Restart();
  TestBedBattleData& DataOf(int fighterID);

  Ref<TestBedPanelMain> mainPanel;
  Ref<Node> mOverlay;
  int mRound = 0;
  int mCurRound = 0;
  std::vector<TestBedBattleData> mBattleDataDic;
  std::set<Ref<UnitFighter>> mAttacking;
};

}  // namespace pomble
