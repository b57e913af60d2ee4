/*
 * Reports a finished battle to the server and holds back the player's exit until that report is
 * settled. Send makes the first attempt and keeps its outcome in mResultState. Confirm starts
 * CoEndPlay, which waits for that attempt and then either finishes or sends the result again
 * through the same Request. OnRequestDropped moves the state on when a request is dropped, so that
 * the wait does not hang on it.
 */
#include "game/battle/EndPlayReport.h"

#include "game/battle/IngameEnv.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/Stage.h"
#include "game/battle/UnitFighter.h"
#include "game/net/APIConnecter.h"
#include "game/net/Infra.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleLoading.h"
#include "model/Json.h"

namespace pomble {
namespace {

using enum AchieveType;

constexpr int kMasterGrade = 4;
constexpr AchieveType kAreaMasters[] = {Junglemaster, Waterfallmaster, Rockmaster, TundraMaster, FlamesMaster};

// Progress goes out as count over goal and may pass 1: 50 wins give 5 for TriumphalArch, 0.5 for
// Victorytoast and 0.1 for Triumphalist. A loss reports Ironwill and nothing else.
void ReportAchievements(const UserAreaStageData& played, bool isWin) {
  const auto me = UserInfoData::me();
  if (!isWin) return Infra::ReportAchieve(Ironwill, me->LoseCount / 10.0f);
  Infra::ReportAchieve(TriumphalArch, me->WinCount / 10.0f);
  Infra::ReportAchieve(Victorytoast, me->WinCount / 100.0f);
  Infra::ReportAchieve(Triumphalist, me->WinCount / 500.0f);
  Infra::ReportAchieve(Smallbrotherhood, me->Follower / 100.0f);
  Infra::ReportAchieve(Bigbrotherhood, me->Follower / 1000.0f);
  Infra::ReportAchieve(Amazingbrotherhood, me->Follower / 5000.0f);
  Infra::ReportAchieve(Noblebrotherhood, me->Follower / 10000.0f);
  const auto league = played.leagueData();
  if (league->Grade != kMasterGrade) {
    if (played.leagueStatus() == LeagueStatus::TierUpPlaying) Infra::ReportAchieve(NewbieGod, 1);
  } else if (league->AreaID >= 1 && league->AreaID <= std::ssize(kAreaMasters)) {
    // AreaID counts from 1 and the table from 0, so area 3 takes entry 2, Rockmaster.
    Infra::ReportAchieve(kAreaMasters[league->AreaID - 1], 1);
  }
}

/// What was picked up in the fight, as a JSON object by reward type.
std::string PickedUpRewards() {
  std::map<std::string, int> rewards;
  for (const auto& [type, count] : GameManager::ingameRewardDic) rewards[std::to_string(type)] = count;
  return WriteJson(rewards);
}

}  // namespace

POMBLE_COMPONENT(EndPlayReport);

void EndPlayReport::OnCreate() { APIConnecter::onRequestDropped.Add({this, &EndPlayReport::OnRequestDropped}); }

void EndPlayReport::OnRequestDropped(RequestType type) {
  if (type != RequestType::EndPlay && type != RequestType::EndPlayPvP) return;
  // In Send the first attempt was lost, and Fail ends the wait in CoEndPlay. Otherwise it was the
  // retry, so the loading screen goes and Confirm is let in again.
  if (mResultState == ResultState::Send) {
    mResultState = ResultState::Fail;
  } else {
    ModuleLoading::Hide();
    mIsConfirming = false;
  }
}

void EndPlayReport::Send(int winnerSlot, bool isWin) {
  // Set before the request leaves, so that a drop is counted against this attempt.
  mResultState = ResultState::Send;
  Request(winnerSlot, isWin, Guarded([this](ServerState reply) {
            mResultState = reply == ServerState::Success ? ResultState::Success : ResultState::Fail;
            if (mResultState == ResultState::Fail && IsPvPStage()) APIConnecter::CommonFail(reply);
          }));
}

void EndPlayReport::Confirm(int winnerSlot, bool isWin, Action<> onConfirmed) {
  // The flag is raised in the same step as the test, so repeated calls while one is pending start
  // no second routine.
  if (!std::exchange(mIsConfirming, true)) StartRoutine(CoEndPlay(winnerSlot, isWin, std::move(onConfirmed)));
}

Routine EndPlayReport::CoEndPlay(int winnerSlot, bool isWin, Action<> onConfirmed) {
  if (mResultState == ResultState::Send) {
    ModuleLoading::Show();
    co_await Until([this] { return mResultState != ResultState::Send; });
    ModuleLoading::Hide();
  }
  if (mResultState == ResultState::Success) co_return onConfirmed();
  // Reached after Fail, or when Send was not called. This reply is not written to mResultState,
  // which is how OnRequestDropped tells the retry from the first attempt.
  Request(winnerSlot, isWin, WhileBusy(onConfirmed, Guarded([this] { mIsConfirming = false; })));
}

void EndPlayReport::Request(int winnerSlot, bool isWin, Action<ServerState> onReply) {
  IngameStatistics& stats = SceneIngame::instance->IngameStats();
  stats.playTimeSeconds = SceneIngame::instance->GetPlayTime();
  const auto stage = GameManager::currentStage;
  const bool isPvP = IsPvPStage();
  // Keeps its own copy of the stage pointer, so the achievements belong to the battle just fought
  // even if currentStage has changed when the reply comes.
  const auto callback = Unowned([=](ServerState reply) {
    if (reply == ServerState::Success) {
      if (!isPvP) ReportAchievements(*stage, isWin);
      ++GameManager::adsEventCount;
    }
    onReply(reply);
  });
  if (isPvP)
    return APIConnecter::EndPlayPvP(isWin ? 1 : 2, PickedUpRewards(), InDataUserInfoSet::Cache().name, stats, callback);
  const int tribeID = IngameEnv::instance->selectFighter->data->fighterData->TribeID;
  APIConnecter::EndPlay(stage->AreaID, stage->StageID, winnerSlot, tribeID, stage->leagueData()->Grade,
                        PickedUpRewards(), stats, callback);
}

}  // namespace pomble
