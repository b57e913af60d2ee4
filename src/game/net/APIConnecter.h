#pragma once

#include <cstdint>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "game/net/RankData.h"
#include "model/DateTime.h"
#include "model/Enums.h"
#include "model/Shared.h"
#include "model/protocol/ProtocolEnums.h"
#include "model/protocol/ReplyRows.h"
#include "model/protocol/RequestType.h"
#include "model/protocol/ServerState.h"

namespace pomble {

class RequestBody;
struct IngameStatistics;
struct RequestData;
struct ResponseData;
struct UserMiracleDeckData;
struct UserTotemDeckData;

/// The client of the game server, with one call for each action. A callback runs once, on a later frame, when the reply
/// is already in the caches; a reply is applied even if the callback's owner is gone. A request that gets no reply is
/// sent again, and if the player gives up on it the callback never runs: see `onRequestDropped`.
class APIConnecter : public Component {
 public:
  using Callback = Action<ServerState>;

  // The account.
  static void SyncData(LoginPlatform platform, const std::string& token, Callback callback);
  static void Login(LoginPlatform platform, const std::string& token, Callback callback);
  static void GetSummary(Callback callback);
  static void GetUserInfo(const std::string& platform, const std::string& token, Callback callback);
  static void AccountLink(const std::string& beforePlatform, const std::string& beforeToken,
                          const std::string& afterPlatform, const std::string& afterToken, bool isChange,
                          Callback callback);
  static void ChangeName(const std::string& name, Callback callback);
  static void ChangeComment(const std::string& comment, Callback callback);
  static void SaveMainScenario(int index, Callback callback);
  static void SaveSubScenario(int index, Callback callback);
  static void ReportShare(ShareType shareType, Callback callback);
  /// Sent once, and nobody waits for it.
  static void SendLog(const std::string& str);

  // Stages.
  static void UpdateFighterInfo(int areaID, int stageID, Callback callback);
  static void UpdateFighterInfoTuto(Callback callback);
  static void RefreshFighterInfo(int areaID, int stageID, Callback callback);
  static void ResetStageTime(int areaID, int stageID, Callback callback);
  static void StartPlay(int selectFighter, int areaID, int stageID, int tribeId, int isTierUp, Callback callback);
  static void EndPlay(int areaID, int stageID, int winner, int tribeId, int grade, const std::string& getItems,
                      const IngameStatistics& ingameStats, Callback callback);

  // Coins and the store.
  static void GetCoin(Callback callback);
  static void UpgradeCoinBox(Callback callback);
  static void BuyGoods(int goodsID, Callback callback);
  /// `receipt` is the SDK's purchase record.
  static void Invoice(const std::string& receipt, Callback callback);
  static void UpdateGoodsInfo(const std::vector<int>& goodsList, Callback callback);
  static void UseCoupon(const std::string& code, Callback callback);
  static void ViewAds(AdsType adsType, Callback callback);
  static void SaveAdsViewCount(Callback callback);

  // Totems and miracles.
  static void CreateTotemBox(int mat1, int mat2, int mat3, int count, Callback callback);
  static void FastOpenTotemBox(Callback callback);
  static void GetTotemBox(Callback callback);
  static void GetTotemBoxTuto(Callback callback);
  static void UpgradeTotem(std::int64_t totemID, Callback callback);
  static void RefreshTotemAbility(std::int64_t totemID, Callback callback);
  static void SellTotem(const std::vector<std::int64_t>& totemList, Callback callback);
  static void MergeTotem(const std::vector<std::int64_t>& totemList, Callback callback);
  static void EquipTotem(const Shared<UserTotemDeckData>& deck, Callback callback);
  static void UpgradeInven(Callback callback);
  static void UpgradeItem(int itemID, Callback callback);
  static void EquipMiracle(const Shared<UserMiracleDeckData>& deck, Callback callback);

  // Quests, faith and collections.
  static void GetAllquest(Callback callback);
  static void GetQuestReward(int questID, Callback callback);
  static void GetAchievementReward(int achievementID, Callback callback);
  static void BuyFaithPart(int faithGroupId, FaithPart faithPart, Callback callback);
  static void RewardTotemCollection(int category, Callback callback);
  static void RewardFighterCollection(int tribeId, Callback callback);

  // PvP. The two lists take None for the whole world, and answer at once from a cache that is under a minute old.
  static void GetRankList(Country country, Callback callback);
  static void GetAroundUserList(Country country, Callback callback);
  static void GetUserInfoSetData(std::int64_t otherUid, Callback callback);
  static void GetMatchUserData(Callback callback);
  static void RefreshMatchUserData(Callback callback);
  static void StartPlayPvP(Callback callback);
  /// `winPlayer` is 1 for a win and 2 for a loss.
  static void EndPlayPvP(int winPlayer, const std::string& getItems, const std::string& enemyName,
                         const IngameStatistics& ingameStats, Callback callback);
  static void CheckAbandonPvP(Callback callback);
  static void CheckPvPTierUpReward(Callback callback);
  static void CheckPvPSeasonReward(Callback callback);
  static void BuyPvPToken(Callback callback);
  static void EquipTribe(int tribeID, Callback callback);

  /// Tells the player what a result code means and offers the way out. Screens also call it for a shortage that they
  /// notice themselves. The screens that it leads to are named in FailureHooks.
  static void CommonFail(ServerState state);
  /// Applies what any reply may carry: progress, the time and the server's announcement.
  static void UpdateInfo(const ResponseData& resData);

  static DateTime serverTime();
  /// One flag for all requests, which falls when any of them ends.
  static bool WaitForResponseNow() { return mWaitForResponseNow; }
  /// The player declined to send this request again, so its callback will never run.
  static inline Event<RequestType> onRequestDropped;

  // What the replies leave behind.
  static inline std::int64_t uid = 0;
  static inline std::string sid = "0";
  static inline std::vector<LoginPlatform> linkedPlatformList;
  static inline Shared<RankList> cacheRankData, cacheRankData_local;
  static inline Shared<RankList> cacheAroundListData, cacheAroundListData_local;
  /// Each serves both scopes of its list.
  static inline DateTime lastUpdateRankTime, lastUpdateAroundListTime;
  static inline int cacheCurrentRank = 0;
  static inline DateTime pvpSeasonTime;
  /// Mails and notices that are still to be shown.
  static inline std::stack<MailData> cacheMailData;
  static inline std::vector<NoticeData> cacheNoticeData;
  /// What the last purchase or coupon added to each of the four materials; empty when it changed none.
  static inline std::vector<int> cacheGetMatData;
  static inline int couponRewardType = 0;
  static inline int couponRewardCount = 0;

 private:
  static void Init();
  static RequestBody SetDefaultParam(RequestType reqType);
  static void Send(const RequestBody& body, Callback callback);
  static void Request(Shared<RequestData> data);
  static bool Accept(const Shared<RequestData>& data, const std::string& cipherText);
  static void HoldForResend(Shared<RequestData> data);
  static void ResendHeld();
  static void DropHeld();
  static void OfferResend(ServerState state);

  void OnCreate() override;
  Routine CoRequest(Shared<RequestData> data);
  Routine CoAdvanceNotice(std::string message, DateTime soonTime, DateTime startTime, DateTime endTime);

  static inline Ref<APIConnecter> mInstance;
  static inline bool mWaitForResponseNow = false;
  /// Automatic resends of all requests together; a success does not reset it.
  static inline int mCurRetryCount = 0;
  static inline std::string mStateMsg;
  /// The request whose reply came last.
  static inline Shared<RequestData> mLastAnswered;
  /// The requests that the open dialog offers to send again.
  static inline SharedList<RequestData> mHeld;

  RoutineHandle mAdvanceNotice;
};

}  // namespace pomble
