// League fights, from the dealing of a stage's fighters to the rewards.

#include "server/actions/Actions.h"
#include "server/rules/Fights.h"
#include "server/rules/Leagues.h"

namespace pomble::server {
namespace {

constexpr int kGaveUp = -1;
constexpr int kPlaces = 4;

Stage& RequestedStage(Player& player, const Request& request) {
  return OpenStage(player, request.Int("areaid"), request.Int("stageid"));
}

bool IsFighting(const Stage& stage) { return stage.leagueStatus() != LeagueStatus::Ready; }

int Cooldown(Player& player, const Stage& stage) {
  return StageCooldown(player.tables, OpenArea(player, stage.AreaID), stage.StageID, player.world.now);
}

DateTime& LastPlayDate(Player& player, const Stage& stage) {
  return OpenArea(player, stage.AreaID).*UserAreaRecord::LastPlayDateOf(stage.StageID);
}

void CountResult(Player& player, const Stage& stage, bool isWin) {
  UserInfoRecord& user = player.user();
  Increase(isWin ? user.WinCount : user.LoseCount);
  Increase(isWin ? user.WinCombo : user.LoseCombo);
  (isWin ? user.LoseCombo : user.WinCombo) = 0;
  user.TopWinCombo = std::max(user.TopWinCombo, user.WinCombo);
  user.TopLoseCombo = std::max(user.TopLoseCombo, user.LoseCombo);

  auto& fighter = CollectionEntry(player, stage.TribeID, stage.StageID);
  Increase(fighter.PlayCount);
  if (isWin) {
    Increase(fighter.WinCount);
    fighter.Collected = true;
    player.CountForQuests(QuestCompleteType::WinNormalLeague);
  }
  player.CountForQuests(isWin ? QuestCompleteType::WinCertainArea : QuestCompleteType::LoseCertainArea, 1,
                        stage.AreaID);
}

void PayWin(Player& player, const Stage& stage, const LeagueRow& league, bool isTierUp) {
  const int followers = WinFollowers(isTierUp ? league.TierUpReward : league.WinReward, player.faith(),
                                     SetBonus(player, TotemSetEffect::BonusFollower));
  player.Give(RewardType::Follower, stage.Penalty + followers);
  const auto material = static_cast<RewardType>(stage.matTypeList()[stage.SelectFighter - 1]);
  player.Give(material, WithSetBonus(league[material], SetBonus(player, TotemSetEffect::BonusMat)));
  if (isTierUp) player.Give(static_cast<RewardType>(league.RewardType), league.RewardValue);
}

/// Takes the stage by value: promotion moves the stages in memory.
void SettleFight(Player& player, const Request& request, Stage fought) {
  const auto league = player.tables.league.Find(fought.LeagueID);
  const bool isWin = request.Int("winfighter", kGaveUp, kPlaces) == fought.SelectFighter;
  const bool isTierUp = fought.leagueStatus() == LeagueStatus::TierUpPlaying;

  PayPickedCoins(player, request, CoinsPerBalloon(player.tables, *league));
  CountMiracles(player, request, &ItemRecordTransferData::UseCount);
  CountResult(player, fought, isWin);
  if (isWin) PayWin(player, fought, *league, isTierUp);
  if (isWin && isTierUp) EnterLeague(player, *player.tables.league.Find(league->LeagueID + 1));

  Stage& stage = OpenStage(player, fought.AreaID, fought.StageID);
  DealStage(player, stage);
  stage.Ended = true;
  // The result screen offers an immediate rematch after a loss and on the furthest stage, so those never rest.
  if (isWin && !IsFurthestStage(player, stage)) LastPlayDate(player, stage) = player.world.now;
}

}  // namespace

// A fight still running here was abandoned. Its penalty was taken when it began.
ResUserLeagueData UpdateFighterInfo(Player& player, const Request& request) {
  Stage& stage = RequestedStage(player, request);
  if (IsFighting(stage)) DealStage(player, stage);
  ResUserLeagueData reply;
  reply.stagedata = stage;
  return reply;
}

ResResetStageTimeData RefreshFighterInfo(Player& player, const Request& request) {
  Stage& stage = RequestedStage(player, request);
  player.Pay(RewardType::Coin, player.tables.league.Find(stage.LeagueID)->RefreshPrice);
  DealStage(player, stage);
  ResResetStageTimeData reply;
  reply.areadata = player.areas();
  reply.stagedata = stage;
  return reply;
}

ResEndPlayData ResetStageTime(Player& player, const Request& request) {
  const Stage& stage = RequestedStage(player, request);
  player.Pay(RewardType::Coin, StageSkipPrice(player.tables, stage.AreaID, stage.StageID, Cooldown(player, stage)));
  LastPlayDate(player, stage) = {};
  ResEndPlayData reply;
  reply.areadata = player.areas();
  reply.stagedata = StageRecords(player);
  return reply;
}

ResStartPlayData StartPlay(Player& player, const Request& request) {
  UserInfoRecord& user = player.user();
  Stage& stage = RequestedStage(player, request);
  const auto league = player.tables.league.Find(stage.LeagueID);
  const bool isTierUp = request.Flag("tierup");
  Require(Cooldown(player, stage) == 0);
  Require(!isTierUp || CanTierUp(*league, OpenArea(player, stage.AreaID), user.Level));
  const auto tribe = Found(player.tables.tribe.Find(request.Int("tribeId")));
  Require(tribe->Area <= stage.AreaID);

  const int places = isTierUp ? league->TierUpFighterCount : league->FighterCount;
  const bool hasRival = isTierUp || stage.StageID == kStagesPerArea;
  stage.SelectFighter = request.Int("selectfighter", 1, hasRival ? places - 1 : places);
  stage.EnermyFighter = hasRival ? places : 0;
  stage.Status = static_cast<int>(isTierUp ? LeagueStatus::TierUpPlaying : LeagueStatus::Playing);
  stage.TribeID = tribe->TribeID;
  stage.Ended = false;

  // The penalty is taken now and returned with a win, so quitting the game is no way out of a loss. A repeated
  // request first gets back what it took before. The first two tutorial fights cannot be lost and risk nothing.
  Increase(user.Follower, stage.Penalty);
  const int penalty = user.MainScenario < step::kLevelUp ? 0 : isTierUp ? league->TierUpPenalty : league->LosePenalty;
  stage.Penalty = LossFollowers(player.tables, penalty, user.Level, user.Follower);
  user.Follower -= stage.Penalty;

  ResStartPlayData reply;
  reply.userfollower = user.Follower;
  reply.stagedata = stage;
  return reply;
}

// A repeat pays nothing, but carries everything: the client may never have seen the first reply.
ResEndPlayData EndPlay(Player& player, const Request& request) {
  const Stage stage = RequestedStage(player, request);
  Require(IsFighting(stage) || stage.Ended);
  if (IsFighting(stage)) SettleFight(player, request, stage);

  ResEndPlayData reply;
  reply.areadata = player.areas();
  reply.stagedata = StageRecords(player);
  reply.userrecord = player.itemUses();
  reply.updatedFighterCollection = CollectionEntry(player, stage.TribeID, stage.StageID);
  return reply;
}

}  // namespace pomble::server
