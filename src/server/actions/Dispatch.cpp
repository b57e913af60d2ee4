/*
 * Turns one request into one JSON reply. Dispatch finds the request type, answers table syncing
 * and login directly, and for the rest builds a Player, checks the session and calls the matching
 * entry of kActions. Each entry is an instance of Serve, which wraps an action function with the
 * work common to all of them and hands its reply to Stamped for conversion. The player's changes
 * are saved only after the action has returned.
 */
#include "server/actions/Dispatch.h"

#include "model/Json.h"
#include "model/protocol/RequestType.h"
#include "server/actions/Actions.h"
#include "server/rules/Identities.h"
#include "server/rules/Progress.h"

namespace pomble::server {
namespace {

// A result code that the action has set is kept, such as the QuestNotCleared of a repeated quest
// claim. Only an untouched None becomes Success, so actions need no code of their own for the
// normal case.
template <class Reply>
nlohmann::json Stamped(Reply reply, const World& world) {
  reply.time = world.now;
  if (reply.resultCode == ServerState::None) reply.resultCode = ServerState::Success;
  return ToJson(reply);
}

// The action is a template argument, so each instance has the same plain function signature even
// though the actions return different reply types. That is what lets them share one map.
template <auto Action>
nlohmann::json Serve(Player& player, const Request& request) {
  // Taken before CatchUp, so that changes from catching up and from both progress updates fall
  // between the snapshot and ReportChanges, not just those of the action.
  ProgressSnapshot before(player);
  player.CatchUp();
  UpdateProgress(player);  // So that the action counts for today's quests.
  auto reply = Action(player, request);
  // Picks up what the action itself achieved. It has to come before ReportChanges and before the
  // user record is copied into the reply.
  UpdateProgress(player);

  before.ReportChanges(player, reply);
  // Replies without these members skip the step at compile time. A userdata set by the action
  // wins, while userpvpdata is always overwritten with the state after the action. Actions can
  // therefore change the player and simply return an empty reply.
  if constexpr (requires { reply.userdata; }) {
    if (!reply.userdata) reply.userdata = player.user();
  }
  if constexpr (requires { reply.userpvpdata; }) reply.userpvpdata = player.pvp();
  return Stamped(std::move(reply), player.world);
}

// SyncData and Login are absent because Dispatch answers them before a Player exists. Any other
// type needs an entry, or at() throws std::out_of_range.
const std::map<RequestType, nlohmann::json (*)(Player&, const Request&)> kActions = {
    {RequestType::GetUserInfo, Serve<GetUserInfo>},
    {RequestType::AccountLink, Serve<AccountLink>},
    {RequestType::ChangeName, Serve<ChangeName>},
    {RequestType::ChangeComment, Serve<ChangeComment>},
    {RequestType::SaveMainScenario, Serve<SaveMainScenario>},
    {RequestType::SaveSubScenario, Serve<SaveSubScenario>},
    {RequestType::LogCallback, Serve<LogCallback>},
    {RequestType::UpdateFighterInfo, Serve<UpdateFighterInfo>},
    {RequestType::UpdateFighterInfoTuto, Serve<UpdateFighterInfo>},
    {RequestType::RefreshFighterInfo, Serve<RefreshFighterInfo>},
    {RequestType::ResetStageTime, Serve<ResetStageTime>},
    {RequestType::StartPlay, Serve<StartPlay>},
    {RequestType::EndPlay, Serve<EndPlay>},
    {RequestType::GetCoinBox, Serve<GetCoinBox>},
    {RequestType::UpgradeCoinBox, Serve<UpgradeCoinBox>},
    {RequestType::ViewAds, Serve<ViewAds>},
    {RequestType::SaveAdsViewCount, Serve<SaveAdsViewCount>},
    {RequestType::ReportShare, Serve<ReportShare>},
    {RequestType::UpgradeItem, Serve<UpgradeItem>},
    {RequestType::EquipMiracle, Serve<EquipMiracle>},
    {RequestType::EquipTotem, Serve<EquipTotem>},
    {RequestType::UpgradeTotem, Serve<UpgradeTotem>},
    {RequestType::RefreshTotemAbility, Serve<RefreshTotemAbility>},
    {RequestType::SellTotem, Serve<SellTotem>},
    {RequestType::UpgradeInven, Serve<UpgradeInven>},
    {RequestType::CreateTotemBox, Serve<CreateTotemBox>},
    {RequestType::FastOpenTotemBox, Serve<FastOpenTotemBox>},
    {RequestType::GetTotemBox, Serve<GetTotemBox>},
    {RequestType::GetTotemBoxTuto, Serve<GetTotemBoxTuto>},
    {RequestType::MergeTotem, Serve<MergeTotem>},
    {RequestType::UpdateGoodsInfo, Serve<UpdateGoodsInfo>},
    {RequestType::BuyGoods, Serve<BuyGoods>},
    {RequestType::Invoice, Serve<Invoice>},
    {RequestType::NoticeList, Serve<NoticeList>},
    {RequestType::GetSummary, Serve<GetSummary>},
    {RequestType::UseCoupon, Serve<UseCoupon>},
    {RequestType::GetAllQuest, Serve<GetAllQuest>},
    {RequestType::GetQuestReward, Serve<GetQuestReward>},
    {RequestType::GetAchievementReward, Serve<GetAchievementReward>},
    {RequestType::BuyFaith, Serve<BuyFaith>},
    {RequestType::RewardTotemCollection, Serve<RewardTotemCollection>},
    {RequestType::RewardFighterCollection, Serve<RewardFighterCollection>},
    {RequestType::GetMatchUser, Serve<GetMatchUser>},
    {RequestType::RefreshMatchUser, Serve<RefreshMatchUser>},
    {RequestType::StartPlayPvP, Serve<StartPlayPvP>},
    {RequestType::EndPlayPvP, Serve<EndPlayPvP>},
    {RequestType::CheckAbandonPvP, Serve<CheckAbandonPvP>},
    {RequestType::BuyPvPToken, Serve<BuyPvPToken>},
    {RequestType::EquipTribe, Serve<EquipTribe>},
    {RequestType::GetRankList, Serve<GetRankList>},
    {RequestType::GetAroundUserList, Serve<GetAroundUserList>},
    {RequestType::GetUserInfoSetData, Serve<GetUserInfoSetData>},
    {RequestType::CheckPvPTierUpReward, Serve<CheckPvPTierUpReward>},
    {RequestType::CheckPvPSeasonReward, Serve<CheckPvPSeasonReward>},
};

}  // namespace

nlohmann::json Dispatch(World& world, const TableSync& sync, const Request& request) {
  const RequestType type = FindAction(request.Text("action"));
  Require(type != RequestType::None);
  // These two run before the session check and outside Serve, so they get the time and result code
  // but no progress update.
  if (type == RequestType::SyncData) return Stamped(sync.ChangesSince(request.Text("syncdata")), world);
  if (type == RequestType::Login) return Stamped(Login(world, request), world);

  Player player(world, request.Id("uid"));
  CheckSession(world.database, player.uid(), request.Text("sid"));
  // A Refusal thrown in the action leaves from here, and Save is not reached.
  nlohmann::json reply = kActions.at(type)(player, request);
  // The client throws a log's reply away, so the quest news in it must come again with the next one.
  if (type != RequestType::LogCallback) player.Save();
  return reply;
}

}  // namespace pomble::server
