/*
 * Turns the JSON text of a server reply into changes of the game's stored state. ApplyReply hands
 * it to Dispatch, which pairs the action with a store function, and the parameter type of that
 * function decides what the text is parsed into. Finish then passes the reply to UpdateInfo, runs
 * the store function if the result code counts as success, and returns the code. The store
 * functions write to static state in APIConnecter and the user data classes, so their order
 * matters wherever old values are compared with new ones.
 */
#include "game/net/ResultHandlers.h"

#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/net/APIConnecter.h"
#include "game/net/Infra.h"
#include "game/net/QBP.h"
#include "game/net/ToggleContentData.h"
#include "game/pvp/HallOfFameData.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/state/UserAchievementData.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserFaithData.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/state/UserGoodsData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserItemData.h"
#include "game/state/UserPvPData.h"
#include "game/state/UserPvPResultData.h"
#include "game/state/UserQuestData.h"
#include "game/state/UserRecordData.h"
#include "game/state/UserTotemCollectionData.h"
#include "game/state/UserTotemData.h"
#include "model/Json.h"
#include "model/Numbers.h"
#include "model/protocol/Responses.h"

namespace pomble {
namespace {

using Api = APIConnecter;
using enum AchieveType;

// Data is named by the caller and Record is deduced from the list. An absent list changes nothing,
// just as an empty one does, so a reply may leave out what has not changed.
template <class Data, class Record>
void StoreEach(const OptionalList<Record>& records) {
  if (!records) return;
  for (const Record& record : *records) Data::SetData(record);
}

// Reports the count as a fraction of each goal, where 1 means reached. A count of 50 against the
// goals 10, 50 and 100 reports 5, 1 and 0.5; values above 1 are passed on uncut. The count is a
// double, so the division keeps its fraction.
void ReportProgress(double count, std::initializer_list<std::pair<AchieveType, int>> goals) {
  for (const auto& [achievement, goal] : goals) Infra::ReportAchieve(achievement, static_cast<float>(count / goal));
}

/// The player's record, or a blank one should a reply come before any login.
UserInfoRecord Player() { return UserInfoData::me() ? UserInfoRecord(*UserInfoData::me()) : UserInfoRecord{}; }

// The grades are looked up after the totems are stored, and in the store rather than in the reply.
// An achievement is therefore reported again with later replies for as long as such a totem is
// held.
void ReceiveTotems(const OptionalList<UserTotemRecord>& totems) {
  UserTotemData::SetData(totems);
  if (UserTotemData::HasGrade(TotemGrade::Rare)) Infra::ReportAchieve(Bluecoloertotem, 1);
  if (UserTotemData::HasGrade(TotemGrade::Unique)) Infra::ReportAchieve(Purplecoloertotem, 1);
  if (UserTotemData::HasGrade(TotemGrade::Legend)) Infra::ReportAchieve(Goldencoloertotem, 1);
}

/// Has to run while the player's record is still the old one.
void NoteMaterialGains(const std::optional<UserInfoRecord>& after) {
  // Cleared before anything else, so that a reply without a player record, or without gains, does
  // not leave the gains of an earlier one to be shown.
  Api::cacheGetMatData.clear();
  if (!after) return;
  const UserInfoRecord before = Player();
  std::vector<int> gains;
  for (const auto material :
       {&UserInfoRecord::Mat1, &UserInfoRecord::Mat2, &UserInfoRecord::Mat3, &UserInfoRecord::Mat4}) {
    // The difference is taken as a double and then cut to an integer. If Mat1 goes from 5 to 8 and
    // the others stay, the list becomes 3, 0, 0, 0. A material that was spent gives a negative
    // number.
    gains.push_back(TruncateToInt(static_cast<double>(*after.*material) - before.*material));
  }
  // The cache gets either four entries, in the order Mat1 to Mat4, or none at all when nothing
  // changed.
  if (std::ranges::any_of(gains, [](int gain) { return gain != 0; })) Api::cacheGetMatData = gains;
}

// Builds a new list each time and does not touch a cached one, so whoever still holds the old list
// keeps it unchanged.
Shared<RankList> RankListOf(const ResRankData& res) {
  const auto list = MakeShared<RankList>();
  if (res.toprank) list->toprank = RankData{*res.toprank};
  for (const RankRecord& row : res.ranklist.value_or(std::vector<RankRecord>{})) {
    // The size is read before the row is added, so the rows are numbered from 0 in the order of
    // the reply.
    list->ranklist.push_back({row, static_cast<int>(list->ranklist.size())});
  }
  list->country = res.country;
  list->currentrank = res.currentrank;
  return list;
}

// What each action stores when it has succeeded.

void NoResult(ResponseData&) {}

// The common case: the reply brings a new player record and nothing else to store. Other store
// functions call it first when they need the new record for what follows.
template <class Res>
void UserResult(Res& res) {
  UserInfoData::SetMe(res.userdata);
}

/// Clears what a login reply does not replace.
void ForgetLastAccount() {
  Api::cacheMailData = {};
  Api::cacheNoticeData.clear();
  Api::cacheRankData = Api::cacheRankData_local = Api::cacheAroundListData = Api::cacheAroundListData_local = nullptr;
}

void LoginResult(ResLoginData& res) {
  // The comparison needs the old uid, so it comes before the assignment. A login to the same
  // account keeps its mail and ranking caches.
  if (res.uid != Api::uid) ForgetLastAccount();
  Api::uid = res.uid;
  Api::sid = res.sid;
  UserResult(res);
  UserAreaData::ReadData(res.areadata);
  UserAreaStageData::ReadData(res.leaguedata);
  UserTotemData::ReadData(res.totemdata);
  UserItemData::ReadData(res.itemdata);
  UserGoodsData::ReadData(res.goodsdata);
  UserQuestData::ReadData(res.userquest);
  UserTotemDeckData::SetData(res.totemdeck);
  UserAchievementData::ReadData(res.userachievement);
  UserFaithData::ReadData(res.userFaith);
  UserFighterCollectionData::ReadData(res.userFighterCollection);
  UserTotemCollectionData::ReadData(res.userTotemCollection);
  UserMiracleDeckData::SetData(res.miracledeck);
  UserPvPData::SetUserPvPData(res.uid, res.userpvpdata);
  UserRecordData::ReadData(res.userrecord);
  // Refilled from nothing, so a reply without the list leaves no platform linked.
  Api::linkedPlatformList.clear();
  for (const int platform : res.linkedplatform.value_or(std::vector<int>{})) {
    Api::linkedPlatformList.push_back(static_cast<LoginPlatform>(platform));
  }
  // Absent notices keep the cached ones, which ForgetLastAccount has already emptied if the
  // account changed. The season time below is likewise kept when the reply has none.
  if (res.noticedata) Api::cacheNoticeData = *res.noticedata;
  ToggleContentData::ReadData(res.togglecontent);
  Api::pvpSeasonTime = res.pvpseasontime.value_or(Api::pvpSeasonTime);
  Api::cacheCurrentRank = res.currentrank;
  // The SDK learns the user before Transaction is called, so that call already runs under the new
  // uid.
  QBP::SetUserId(res.uid);
  QBP::Transaction();
}

// When the tables cannot be applied, the code in the reply itself is changed. Finish reads it
// after this function has run, so the caller sees ServerFail although the server reported success.
void SyncDataResult(ResSyncData& res) {
  if (!DataManager::Apply(res.tables, res.timestamp)) res.resultCode = ServerState::ServerFail;
}

void GetSummaryResult(ResSummaryData& res) {
  UserResult(res);
  // Mail is added to what is cached, not put in its place; ForgetLastAccount is what empties it
  // here.
  for (const MailData& mail : res.maildata.value_or(std::vector<MailData>{})) Api::cacheMailData.push(mail);
  StoreEach<UserItemData>(res.itemdata);
}

// Without a record the cached user stays as it was. Otherwise the cache is read back from the
// store, so it refers to what was stored under this uid.
void GetUserInfoResult(ResUserInfoData& res) {
  if (!res.userdata) return;
  UserInfoData::SetUserInfoData(res.uid, res.userdata);
  UserInfoData::cachedUserInfoData = UserInfoData::GetUserInfoData(res.uid);
}

void UpdateFighterInfoResult(ResUserLeagueData& res) { UserAreaStageData::SetData(res.stagedata); }

void RefreshFighterInfoResult(ResResetStageTimeData& res) {
  UserResult(res);
  UserAreaData::ReadData(res.areadata);
  UserAreaStageData::SetData(res.stagedata);
}

void ResetStageTimeResult(ResEndPlayData& res) {
  UserResult(res);
  UserAreaData::ReadData(res.areadata);
}

void StartPlayResult(ResStartPlayData& res) {
  // In place, so that the currency bar does not announce the stake.
  if (const auto me = UserInfoData::me()) me->Follower = res.userfollower;
  // The current stage changes only if the reply brings one, and it is taken from the store's
  // answer, not from the reply's own record.
  if (res.stagedata) GameManager::currentStage = UserAreaStageData::SetData(res.stagedata);
}

void EndPlayResult(ResEndPlayData& res) {
  UserResult(res);
  StoreEach<UserAreaStageData>(res.stagedata);
  StoreEach<UserAreaData>(res.areadata);
  StoreEach<UserItemData>(res.itemdata);
  // Has to follow UserResult, because Player reads the stored record and the rank should carry the
  // new Follower value.
  Infra::ReportRank(RankType::GodofGod, Player().Follower);
  UserFighterCollectionData::SetData(res.updatedFighterCollection);
  UserRecordData::ReadData(res.userrecord);
}

void UpgradeCoinBoxResult(ResUserInfoData& res) {
  UserResult(res);
  // Level 1 is the start and counts as no upgrade. At level 4 the count is 3, which reports 3, 1
  // and 0.6 for the three goals.
  ReportProgress(Player().CoinBoxLevel - 1.0, {{Coinboxcleaning, 1}, {Coinboxrepair, 3}, {Coinboxmaster, 5}});
}

void BuyGoodsResult(ResRewardData& res) {
  // The gains are the difference between the stored record and the one in the reply. After
  // UserResult both would be the same and every gain would be 0.
  NoteMaterialGains(res.userdata);
  UserResult(res);
  ReceiveTotems(res.totemdata);
  UserGoodsData::SetData(res.goodsdata);
}

void UpdateGoodsInfoResult(ResUserGoodsData& res) {
  UserResult(res);
  UserGoodsData::SetData(res.goodsDatas);
}

void UseCouponResult(ResCouponRewardData& res) {
  NoteMaterialGains(res.userdata);
  UserResult(res);
  ReceiveTotems(res.totemdata);
  Api::couponRewardType = res.couponrewardtype;
  Api::couponRewardCount = res.couponrewardcount;
}

void CreateTotemBoxResult(ResUserInfoData& res) {
  UserResult(res);
  // Uses the count in the record just stored, so the box made by this request is included if the
  // server counted it.
  ReportProgress(Player().TotemCreateCount,
                 {{Doyouknowtotem, 10}, {Totemisgood, 50}, {Totemiswonderful, 100}, {Totemismylife, 500}});
}

void GetTotemBoxResult(ResUserInfoData& res) {
  UserResult(res);
  ReceiveTotems(res.totemdata);
}

void UpgradeTotemResult(ResTotemData& res) {
  UserResult(res);
  UserTotemData::SetData(res.totemdata);
}

void SellTotemResult(ResTotemData& res) {
  UserResult(res);
  // The new deck is in place before the sold totems are removed one by one.
  UserTotemDeckData::SetData(res.totemdeck);
  for (const auto id : res.totemlist.value_or(std::vector<std::int64_t>{})) UserTotemData::SetAsSoldAndRemove(id);
}

// The totems used up by a merge are removed exactly as in a sale. The resulting totem is stored
// afterwards, wrapped in a list of one because it goes through the overload for lists.
void MergeTotemResult(ResTotemData& res) {
  SellTotemResult(res);
  if (res.totemdata) UserTotemData::SetData(OptionalList<UserTotemRecord>(std::in_place, 1, *res.totemdata));
}

void UpgradeItemResult(ResUpgradeItemData& res) {
  UserResult(res);
  UserItemData::SetData(res.item);
  // Counts the items after the new one is stored. Five items report 1 and 0.5.
  ReportProgress(static_cast<double>(UserItemData::list().size()), {{Miracleissurprise, 5}, {Whatamiracle, 10}});
}

void GetAllQuestResult(ResGetQuestData& res) { UserQuestData::ReadData(res.userquest); }

void BuyFaithPartResult(ResBuyFaithPartData& res) {
  UserResult(res);
  UserFaithData::SetData(res.newUserFaith);
}

void RewardTotemCollectionReward(ResRewardTotemCollectionData& res) {
  UserTotemCollectionData::AddRewardedData(res.category);
  UserResult(res);
}

void RewardFighterCollectionReward(ResRewardFighterCollectionData& res) {
  UserFighterCollectionData::SetTribeAsRewarded(res.tribeID);
  UserResult(res);
}

// Country 0 selects the general cache and any other value the local one. The reply's own field
// decides, so the list lands in the right cache whatever was asked for last.
void GetRankListResult(ResRankData& res) {
  (res.country == 0 ? Api::cacheRankData : Api::cacheRankData_local) = RankListOf(res);
  UserPvPResultData::ReadData(res.userpvpresult);
  Api::lastUpdateRankTime = Api::serverTime();
  Api::pvpSeasonTime = res.pvpseasontime.value_or(Api::pvpSeasonTime);
  Api::cacheCurrentRank = res.currentrank;
}

void GetAroundUserListResult(ResRankData& res) {
  (res.country == 0 ? Api::cacheAroundListData : Api::cacheAroundListData_local) = RankListOf(res);
  UserPvPResultData::ReadData(res.userpvpresult);
  Api::lastUpdateAroundListTime = Api::serverTime();
}

// Totems of the other player go through SetDataOther, apart from the player's own, which use
// SetData.
void GetUserInfoSetDataResult(ResUserInfoSetData& res) {
  if (res.totemdata) UserTotemData::SetDataOther(res.totemdata);
  InDataUserInfoSet::Cache().SetData(res);
}

// Differs from GetMatchUser in that the reply also brings a new record of the player.
void RefreshMatchUserDataResult(ResUserInfoSetData& res) {
  UserResult(res);
  GetUserInfoSetDataResult(res);
}

// Stores the PvP data alone, under the uid kept from login, and leaves the player record as it is.
void StartPlayPvPResult(ResUserPvPData& res) { UserPvPData::SetUserPvPData(Api::uid, res.userpvpdata); }

template <class Res>
void PvPResult(Res& res) {
  UserResult(res);
  UserPvPData::SetUserPvPData(Api::uid, res.userpvpdata);
}

void CheckAbandonPvPResult(ResEndPlayPvP& res) {
  PvPResult(res);
  UserFighterCollectionData::SetData(res.updatedFighterCollection);
}

// Does all that an abandoned match needs and then adds the rank and the records.
void EndPlayPvPResult(ResEndPlayPvP& res) {
  CheckAbandonPvPResult(res);
  Api::cacheCurrentRank = res.currentrank;
  UserRecordData::ReadData(res.userrecord);
  // Makes both ranking lists look a full lifetime old, since the match may have changed them. At a
  // server time of 1000 seconds this writes 940, so the 60 seconds of the cache are already used
  // up.
  Api::lastUpdateRankTime = Api::lastUpdateAroundListTime = Api::serverTime() - RankList::kLifetime;
}

void CheckPvPSeasonRewardResult(ResPvPRewardData& res) {
  PvPResult(res);
  HallOfFameData::ReadData(res.halloffame);
}

// The order of the steps.

template <class Res>
ServerState Finish(Res& res, void (*store)(Res&), ServerState alsoSuccess = ServerState::Success) {
  // Runs for failed replies too, and before the store function, which may still change the result
  // code, as SyncDataResult does.
  Api::UpdateInfo(res);
  // Some checks answer with a code of their own when there is a reward, and alsoSuccess lets that
  // code store its data. Left at its default it adds nothing to the first test.
  if (res.resultCode == ServerState::Success || res.resultCode == alsoSuccess) store(res);
  return res.resultCode;
}

// Parsing comes first and throws JsonError on a bad text, so nothing has been stored by then.
template <class Res>
ServerState Handle(std::string_view reply, void (*store)(Res&), ServerState alsoSuccess = ServerState::Success) {
  auto res = ParseJson<Res>(reply);
  return Finish(res, store, alsoSuccess);
}

ServerState HandleLogin(std::string_view reply) {
  auto res = ParseJson<ResLoginData>(reply);
  // Without these the new session would run on the caches of the last one.
  if (res.resultCode == ServerState::Success && (!res.userdata || res.sid.empty())) throw JsonError("no player");
  // Reached by failed logins as well; they pass the check above and store nothing, but their code
  // still gets to the caller.
  return Finish(res, LoginResult);
}

ServerState HandleQuestReward(std::string_view reply) {
  auto res = ParseJson<ResRewardQuestData>(reply);
  // Both quests are passed on before the result code is looked at, so a refused reward can still
  // bring the client's quest up to date. Only the player record waits for success.
  UserQuestData::SetData(res.clearedQuest);
  UserQuestData::SetData(res.valueCorrectQuest);
  return Finish(res, UserResult<ResRewardQuestData>);
}

ServerState HandleAchievementReward(std::string_view reply) {
  auto res = ParseJson<ResRewardAchievementData>(reply);
  // Stored whatever the result code, as with quests. The player record follows on success, and
  // UpdateInfo comes last here, which is why this handler does not go through Finish.
  UserAchievementData::SetData(res.clearedAchievement);
  if (res.resultCode == ServerState::Success) UserResult(res);
  Api::UpdateInfo(res);
  return res.resultCode;
}

// A new action needs a case only if its reply has something to store. Choosing the store function
// also chooses the type that is parsed, so the two must suit the reply of that action.
ServerState Dispatch(RequestType action, std::string_view reply) {
  using enum RequestType;
  // clang-format off
  switch (action) {
    case Login:                   return HandleLogin(reply);
    case SyncData:                return Handle(reply, SyncDataResult);
    case GetSummary:              return Handle(reply, GetSummaryResult);
    case GetUserInfo:
    case AccountLink:             return Handle(reply, GetUserInfoResult);
    case ChangeName:
    case ChangeComment:           return Handle(reply, UserResult<ResChangeNameData>);
    case GetCoinBox:
    case FastOpenTotemBox:
    case UpgradeInven:
    case ViewAds:
    case SaveMainScenario:
    case SaveSubScenario:         return Handle(reply, UserResult<ResUserInfoData>);
    case UpdateFighterInfo:
    case UpdateFighterInfoTuto:   return Handle(reply, UpdateFighterInfoResult);
    case RefreshFighterInfo:      return Handle(reply, RefreshFighterInfoResult);
    case ResetStageTime:          return Handle(reply, ResetStageTimeResult);
    case StartPlay:               return Handle(reply, StartPlayResult);
    case EndPlay:                 return Handle(reply, EndPlayResult);
    case UpgradeCoinBox:          return Handle(reply, UpgradeCoinBoxResult);
    case BuyGoods:
    case Invoice:                 return Handle(reply, BuyGoodsResult);
    case UpdateGoodsInfo:         return Handle(reply, UpdateGoodsInfoResult);
    case UseCoupon:               return Handle(reply, UseCouponResult);
    case CreateTotemBox:          return Handle(reply, CreateTotemBoxResult);
    case GetTotemBox:
    case GetTotemBoxTuto:         return Handle(reply, GetTotemBoxResult);
    case UpgradeTotem:
    case RefreshTotemAbility:     return Handle(reply, UpgradeTotemResult);
    case SellTotem:               return Handle(reply, SellTotemResult);
    case MergeTotem:              return Handle(reply, MergeTotemResult);
    case UpgradeItem:             return Handle(reply, UpgradeItemResult);
    case GetAllQuest:             return Handle(reply, GetAllQuestResult);
    case GetQuestReward:          return HandleQuestReward(reply);
    case GetAchievementReward:    return HandleAchievementReward(reply);
    case BuyFaith:                return Handle(reply, BuyFaithPartResult);
    case RewardTotemCollection:   return Handle(reply, RewardTotemCollectionReward);
    case RewardFighterCollection: return Handle(reply, RewardFighterCollectionReward);
    case GetRankList:             return Handle(reply, GetRankListResult);
    case GetAroundUserList:       return Handle(reply, GetAroundUserListResult);
    case GetUserInfoSetData:
    case GetMatchUser:            return Handle(reply, GetUserInfoSetDataResult);
    case RefreshMatchUser:        return Handle(reply, RefreshMatchUserDataResult);
    case StartPlayPvP:            return Handle(reply, StartPlayPvPResult);
    case EndPlayPvP:              return Handle(reply, EndPlayPvPResult);
    case CheckAbandonPvP:         return Handle(reply, CheckAbandonPvPResult);
    // PvPSeasonReward is a second code for success here; without it the reply that carries the
    // reward would be dropped.
    case CheckPvPSeasonReward:    return Handle(reply, CheckPvPSeasonRewardResult, ServerState::PvPSeasonReward);
    // PvPTierUpReward plays the same part for this action.
    case CheckPvPTierUpReward:    return Handle(reply, PvPResult<ResPvPRewardData>, ServerState::PvPTierUpReward);
    case BuyPvPToken:
    case EquipTribe:              return Handle(reply, PvPResult<ResPvPRewardData>);
    // The rest store nothing. In particular, the client already holds a deck that it has sent.
    default:                      return Handle(reply, NoResult);
  }
  // clang-format on
}

}  // namespace

// Answers the server's code, or nothing when the reply could not be read. Callers have to tell
// these apart, since a failure code is still a proper reply. Exceptions other than JsonError pass
// through.
std::optional<ServerState> ApplyReply(RequestType action, std::string_view reply) {
  try {
    return Dispatch(action, reply);
  } catch (const JsonError&) {
    // The parser's message may quote the reply, and with it a session id.
    return std::nullopt;
  }
}

}  // namespace pomble
