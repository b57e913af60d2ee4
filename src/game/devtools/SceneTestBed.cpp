/*
 * Stages battles between the chosen fighters by loading the battle scene on top of this one, and
 * tallies what each fighter does. StartTest clears the tallies and starts CoLoad, which writes the
 * stage data, loads the scene, hooks into the battle's end and its messages, and enters the
 * league. Landed blows, jumps and skills arrive through OnMsg, while Update watches for attack
 * attempts. EndBattleCallback adds the wins, then schedules either Restart or the results.
 * `mOverlay` marks a test in progress: without it Update and EndTest do nothing.
 */
#include "game/devtools/SceneTestBed.h"

#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/UnitFighter.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceCommon.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/Data_League.h"
#include "game/devtools/PanelCheat.h"
#include "game/devtools/TestBedPanelMain.h"
#include "game/state/UserAreaStageData.h"

namespace pomble {
namespace {

constexpr std::string_view kBattleScene = "Ingame";
constexpr float kRestartDelay = 1;
constexpr float kResultDelay = 1.1f;

bool IsAttacking(const UnitFighter& fighter) {
  return fighter.data->curAction == UnitAction::Attack || fighter.data->curAction == UnitAction::JumpAttack;
}

}  // namespace

POMBLE_COMPONENT(SceneTestBed);

void SceneTestBed::Bind(Binder& bind) { BIND(mainPanel); }
void SceneTestBed::OnStart() { mainPanel->Show(); }

void SceneTestBed::Update() {
  if (!mOverlay) return;
  if (Input::WasKeyPressed(Key{'R'})) Restart();
  CountAttempts();
}

void SceneTestBed::StartTest(int areaID, int stageID, int repetitions) {
  mRound = repetitions;
  mCurRound = 0;
  mBattleDataDic.clear();
  mAttacking.clear();
  // Each fighter needs its entry before the battle starts, since DataOf throws on an ID that it
  // can't find.
  for (const auto& fighter : selectFighterList) mBattleDataDic.push_back({fighter->FighterID});
  StartRoutine(CoLoad(areaID, stageID));
}

void SceneTestBed::SetStage(int areaID, int stageID) const {
  const auto stage = MakeShared<UserAreaStageData>();
  stage->SelectFighter = 1;
  stage->AreaID = areaID;
  stage->StageID = stageID;
  stage->LeagueID = Data_League::GetData(areaID, stageID)->LeagueID;
  const std::array places{&stage->Fighter1, &stage->Fighter2, &stage->Fighter3, &stage->Fighter4};
  for (size_t i = 0; i < selectFighterList.size(); ++i) *places.at(i) = selectFighterList[i]->FighterID;
  GameManager::currentStage = stage;
  // The number of fighters is itself the mode's numeric value, so two fighters select the mode
  // numbered 2.
  GameManager::currentMode = static_cast<GameMode>(selectFighterList.size());
}

Routine SceneTestBed::CoLoad(int areaID, int stageID) {
  SetStage(areaID, stageID);
  // Set before the load, so that the scene can see it from its start.
  SceneIngame::isHosted = true;
  Scenes::LoadAdditive(kBattleScene);
  // Gives the loaded scene a frame before its instances are used below.
  co_await NextFrame();

  SceneIngame::instance->Prepare();
  IngameEnv::instance->OnEndBattle = {this, &SceneTestBed::EndBattleCallback};
  for (const MsgType type : {MsgType::Hit, MsgType::Jump, MsgType::SkillCasting, MsgType::SkillExcute}) {
    RoleManager::AddUnit(type, this);
  }
  GameManager::SetBackKeyHandler(SceneType::Ingame, {this, &SceneTestBed::EndTest});
  mOverlay = Instantiate("Developer/BattleOverlay", SceneIngame::instance->node());
  mOverlay->Find("btnEnd")->Get<Button>()->onClick = {this, &SceneTestBed::EndTest};
  mOverlay->GetInChildren<PanelCheat>()->Show();
  SceneIngame::instance->EnterLeague();
}

void SceneTestBed::EndTest() {
  if (!mOverlay) return;
  // Drops a pending restart or result call, which would otherwise fire after the battle scene is
  // gone.
  CancelCalls();
  mOverlay->Destroy();
  mainPanel->Show();
  IngameEnv::instance->ResetStage();
  SoundManager::instance()->ClearLoop();
  TimeScaleManager::ResetTimeScale();
  Scenes::Unload(kBattleScene);
}

void SceneTestBed::EndBattleCallback(const Ref<UnitFighter>&) {
  if (mRound == 0) return;
  // The winner passed in is ignored. Each fighter still alive gets a win, so one battle may add
  // several wins or none.
  for (const auto& fighter : IngameEnv::instance->livingFighters()) ++DataOf(fighter->data->fighterID).WinCount;
  // With 3 repetitions, the first two endings schedule a restart and the third brings the count to
  // 3 and shows the results.
  if (++mCurRound < mRound) return CallLater(kRestartDelay, {this, &SceneTestBed::Restart});
  CallLater(kResultDelay, Guarded([this] { mainPanel->ShowResult(mBattleDataDic, mRound); }));
}

void SceneTestBed::Restart() {
  const GameState state = IngameEnv::instance->gameState;
  // Once the last repetition has ended, R must not start another battle while the results are due.
  // With no repetitions this stays false, so R works without limit.
  const bool isTestOver = mRound != 0 && mCurRound > 0 && mCurRound >= mRound;
  if ((state != GameState::Play && state != GameState::End) || isTestOver) return;
  // If R is pressed during the delay after a battle, the restart already scheduled would otherwise
  // cut the new battle short.
  CancelCalls();
  // Each repetition is a match of its own.
  for (const auto& fighter : IngameEnv::instance->unitList) fighter->data->winCount = 0;
  IngameEnv::instance->ResetStage();
  IngameEnv::instance->StartStage();
}

// The bus tells only of blows that land, so attempts are counted by watching the fighters.
void SceneTestBed::CountAttempts() {
  for (const auto& fighter : IngameEnv::instance->unitList) {
    if (!IsAttacking(*fighter)) {
      // Leaving the attack makes the fighter countable again. An attack lasting many frames counts
      // once, as only its first frame inserts; going straight from Attack to JumpAttack counts as
      // one attempt too.
      mAttacking.erase(fighter);
    } else if (mAttacking.insert(fighter).second) {
      AddBattleData(fighter->data->fighterID, MsgType::NormalAttack);
    }
  }
}

void SceneTestBed::OnMsg(const Msg& msg) {
  if (!msg.sender) return;
  if (msg.type != MsgType::Hit) {
    AddBattleData(msg.sender->data->fighterID, msg.type);
  } else if (IsAttacking(*msg.sender) && std::holds_alternative<MsgDataAttack>(msg.data)) {
    // A hit is a success only if its sender is in an attack action at that moment and the message
    // carries attack data.
    AddBattleData(msg.sender->data->fighterID, MsgType::AttackSuccess);
  }
}

void SceneTestBed::AddBattleData(int fighterID, MsgType msgType) {
  static const std::map<MsgType, int TestBedBattleData::*> kCounters{
      {MsgType::NormalAttack, &TestBedBattleData::Attack},
      {MsgType::SkillCasting, &TestBedBattleData::SkillCasting},
      {MsgType::SkillExcute, &TestBedBattleData::SkillExcute},
      {MsgType::AttackSuccess, &TestBedBattleData::AttackSuccess},
      {MsgType::Jump, &TestBedBattleData::JumpAttack}};
  // A type without a counter is ignored.
  if (const auto counter = kCounters.find(msgType); counter != kCounters.end()) ++(DataOf(fighterID).*counter->second);
}

TestBedBattleData& SceneTestBed::DataOf(int fighterID) {
  // If the ID is missing, the index equals the size and `at` throws. If a fighter was chosen
  // twice, both copies count into the first entry.
  return mBattleDataDic.at(std::ranges::find(mBattleDataDic, fighterID, &TestBedBattleData::FighterID) -
                           mBattleDataDic.begin());
}

}  // namespace pomble
