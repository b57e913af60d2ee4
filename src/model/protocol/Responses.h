#pragma once

// The replies of the game server. Member names are the JSON keys; an empty optional is left out of the reply.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/protocol/ProtocolEnums.h"
#include "model/protocol/ReplyRows.h"
#include "model/protocol/ServerState.h"
#include "model/records/Records.h"
#include "model/tables/TableType.h"

namespace pomble {

/// What every reply carries, and all that a refusal does.
struct ResponseData {
  std::optional<DateTime> time;
  ServerState resultCode = ServerState::None;
  /// The maintenance text or, with Success, an advance notice that comes with the three dates.
  std::string stateMsg;
  std::optional<DateTime> soonTime, startTime, endTime;
  OptionalList<UserQuestRecord> newquests, valueupdatedquests;
  std::optional<UserQuestRecord> valueCorrectQuest;
  OptionalList<UserAchievementRecord> valueUpdatedAchievements;

  POMBLE_FIELDS(time, resultCode, stateMsg, soonTime, startTime, endTime, newquests, valueupdatedquests,
                valueCorrectQuest, valueUpdatedAchievements)
  ServerState ResultCode() const { return resultCode; }
};

/// Answers syncdata.
struct ResSyncData : ResponseData {
  /// The CSV text of each table in the order of kTableInfos, empty for one that the client already has.
  std::array<std::string, kTableInfos.size()> tables;
  /// Opaque to the client, which sends it back with its next sync.
  std::string timestamp;

  void VisitFields(auto&& visit) { Visit(*this, visit); }
  void VisitFields(auto&& visit) const { Visit(*this, visit); }

 private:
  static void Visit(auto& self, auto& visit) {
    self.ResponseData::VisitFields(visit);
    for (std::size_t i = 0; i < kTableInfos.size(); ++i) visit(kTableInfos[i].replyKey, self.tables[i]);
    visit("timestamp", self.timestamp);
  }
};

/// Answers login.
struct ResLoginData : ResponseData {
  std::int64_t uid = 0;
  std::string sid;
  std::optional<UserInfoRecord> userdata;
  OptionalList<UserAreaRecord> areadata;
  OptionalList<UserAreaStageRecord> leaguedata;
  OptionalList<UserItemRecord> itemdata;
  OptionalList<UserTotemRecord> totemdata;
  OptionalList<UserGoodsRecord> goodsdata;
  std::optional<UserTotemDeckRecord> totemdeck;
  OptionalList<NoticeData> noticedata;
  OptionalList<UserQuestRecord> userquest;
  OptionalList<UserAchievementRecord> userachievement;
  OptionalList<UserFaithRecord> userFaith;
  OptionalList<FighterCollectionTransferData> userFighterCollection;
  OptionalList<UserTotemCollectionRecord> userTotemCollection;
  OptionalList<int> linkedplatform;
  OptionalList<ItemRecordTransferData> userrecord;
  std::optional<UserPvPRecord> userpvpdata;
  std::optional<UserMiracleDeckRecord> miracledeck;
  OptionalList<ToggleContentRecord> togglecontent;
  int currentrank = 0;
  std::optional<DateTime> pvpseasontime;

  POMBLE_FIELDS_AFTER(ResponseData, uid, sid, userdata, areadata, leaguedata, itemdata, totemdata, goodsdata, totemdeck,
                      noticedata, userquest, userachievement, userFaith, userFighterCollection, userTotemCollection,
                      linkedplatform, userrecord, userpvpdata, miracledeck, togglecontent, currentrank, pvpseasontime)
};

/// Answers getsummary.
struct ResSummaryData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  OptionalList<MailData> maildata;
  OptionalList<UserItemRecord> itemdata;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, maildata, itemdata)
};

/// Answers noticelist.
struct ResNoticeData : ResponseData {
  OptionalList<NoticeData> noticedata;

  POMBLE_FIELDS_AFTER(ResponseData, noticedata)
};

/// Answers the many actions that change the player record and little else. `totemdata` holds only new totems.
struct ResUserInfoData : ResponseData {
  std::int64_t uid = 0;
  std::optional<UserInfoRecord> userdata;
  OptionalList<UserTotemRecord> totemdata;
  std::optional<UserTotemDeckRecord> totemdeck;

  POMBLE_FIELDS_AFTER(ResponseData, uid, userdata, totemdata, totemdeck)
};

/// Answers updatefighterinfo and updatefighterinfotuto.
struct ResUserLeagueData : ResponseData {
  std::optional<UserAreaStageRecord> stagedata;

  POMBLE_FIELDS_AFTER(ResponseData, stagedata)
};

/// Answers upgradeitem.
struct ResUpgradeItemData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  std::optional<UserItemRecord> item;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, item)
};

/// Answers startplay.
struct ResStartPlayData : ResponseData {
  int userfollower = 0;
  std::optional<UserAreaStageRecord> stagedata;

  POMBLE_FIELDS_AFTER(ResponseData, userfollower, stagedata)
};

/// Answers endplay and resetstagetime.
struct ResEndPlayData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  OptionalList<UserAreaRecord> areadata;
  OptionalList<UserAreaStageRecord> stagedata;
  OptionalList<UserItemRecord> itemdata;
  std::optional<FighterCollectionTransferData> updatedFighterCollection;
  OptionalList<ItemRecordTransferData> userrecord;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, areadata, stagedata, itemdata, updatedFighterCollection, userrecord)
};

/// Answers mergetotem, upgradetotem, selltotem and refreshtotemability. `totemlist` names the totems that are gone.
struct ResTotemData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  std::optional<UserTotemRecord> totemdata;
  std::optional<UserTotemDeckRecord> totemdeck;
  std::int64_t totemid = 0;
  OptionalList<std::int64_t> totemlist;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, totemdata, totemdeck, totemid, totemlist)
};

/// Answers buygoods and invoice.
struct ResRewardData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  OptionalList<UserTotemRecord> totemdata;
  std::optional<UserGoodsRecord> goodsdata;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, totemdata, goodsdata)
};

/// Answers getquestreward.
struct ResRewardQuestData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  std::optional<UserQuestRecord> clearedQuest;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, clearedQuest)
};

/// Answers getachievementreward.
struct ResRewardAchievementData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  std::optional<UserAchievementRecord> clearedAchievement;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, clearedAchievement)
};

/// Answers getranklist and getarounduserlist. `country` is 0 for the global list.
struct ResRankData : ResponseData {
  std::optional<RankRecord> toprank;
  OptionalList<RankRecord> ranklist;
  OptionalList<UserPvPResultRecord> userpvpresult;
  std::optional<DateTime> pvpseasontime;
  int country = 0;
  int currentrank = 0;

  POMBLE_FIELDS_AFTER(ResponseData, toprank, ranklist, userpvpresult, pvpseasontime, country, currentrank)
};

/// Answers changename and changecomment.
struct ResChangeNameData : ResponseData {
  std::optional<UserInfoRecord> userdata;

  POMBLE_FIELDS_AFTER(ResponseData, userdata)
};

/// Answers refreshfigterinfo (and, despite its name, not resetstagetime).
struct ResResetStageTimeData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  OptionalList<UserAreaRecord> areadata;
  std::optional<UserAreaStageRecord> stagedata;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, areadata, stagedata)
};

/// Answers buyfaith.
struct ResBuyFaithPartData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  std::optional<UserFaithRecord> newUserFaith;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, newUserFaith)
};

/// Answers rewardTotemCollection.
struct ResRewardTotemCollectionData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  int category = 0;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, category)
};

/// Answers rewardFighterCollection.
struct ResRewardFighterCollectionData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  int tribeID = 0;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, tribeID)
};

/// Answers getAllQuest.
struct ResGetQuestData : ResponseData {
  OptionalList<UserQuestRecord> userquest;

  POMBLE_FIELDS_AFTER(ResponseData, userquest)
};

/// Answers updategoodsinfo.
struct ResUserGoodsData : ResponseData {
  std::string uid;
  std::optional<UserInfoRecord> userdata;
  OptionalList<UserGoodsRecord> goodsDatas;

  POMBLE_FIELDS_AFTER(ResponseData, uid, userdata, goodsDatas)
};

/// Answers getuserinfosetdata, getmatchuser and refreshmatchuser. Only `userdata` is the asker's own.
struct ResUserInfoSetData : ResponseData {
  std::int64_t otheruid = 0;
  std::optional<UserInfoSetData> userinfoset;
  std::optional<UserTotemDeckRecord> totemdeck;
  std::optional<UserMiracleDeckRecord> miracledeck;
  OptionalList<UserTotemRecord> totemdata;
  std::optional<UserInfoRecord> userdata;

  POMBLE_FIELDS_AFTER(ResponseData, otheruid, userinfoset, totemdeck, miracledeck, totemdata, userdata)
};

/// Answers startplaypvp.
struct ResUserPvPData : ResponseData {
  std::optional<UserPvPRecord> userpvpdata;

  POMBLE_FIELDS_AFTER(ResponseData, userpvpdata)
};

/// Answers endplaypvp and checkabandonpvp.
struct ResEndPlayPvP : ResponseData {
  std::optional<UserInfoRecord> userdata;
  std::optional<UserPvPRecord> userpvpdata;
  std::optional<FighterCollectionTransferData> updatedFighterCollection;
  int currentrank = 0;
  OptionalList<ItemRecordTransferData> userrecord;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, userpvpdata, updatedFighterCollection, currentrank, userrecord)
};

/// Answers checkpvpseasonreward, checkpvptierupreward, buypvptoken and equiptribe.
struct ResPvPRewardData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  OptionalList<HallOfFameRecord> halloffame;
  std::optional<UserPvPRecord> userpvpdata;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, halloffame, userpvpdata)
};

/// Answers usecoupon.
struct ResCouponRewardData : ResponseData {
  std::optional<UserInfoRecord> userdata;
  int couponrewardtype = 0;
  int couponrewardcount = 0;
  OptionalList<UserTotemRecord> totemdata;

  POMBLE_FIELDS_AFTER(ResponseData, userdata, couponrewardtype, couponrewardcount, totemdata)
};

}  // namespace pomble
