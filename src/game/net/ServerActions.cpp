// The request of each action. Keys, their spelling and their order are part of the protocol.

#include "game/battle/IngameStatistics.h"
#include "game/core/SUtil.h"
#include "game/data/DataManager.h"
#include "game/net/APIConnecter.h"
#include "game/net/AttribEventLogger.h"
#include "game/net/QBP.h"
#include "game/net/RequestBody.h"
#include "game/net/SdkRecord.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserTotemDeckData.h"
#include "model/Json.h"

namespace pomble {
namespace {

// Product prices come in millionths of a currency unit, so 4,990,000 divided by this is 4.99.
constexpr double kMicrosPerUnit = 1'000'000;

// Builds the JSON by hand: doubled braces stand for literal ones, and each item becomes a quoted
// key beside its bare count. Item 3 used twice and item 7 once in 12 seconds give
// {"itemUseCounts":{"3":2,"7":1},"playTimeSeconds":12.0}; with no items used the inner object is
// empty.
std::string TextOf(const IngameStatistics& statistics) {
  std::vector<std::string> uses;
  uses.reserve(statistics.itemUseCounts.size());
  for (const auto& [item, count] : statistics.itemUseCounts) uses.push_back(fmt::format(R"("{}":{})", item, count));
  // The alternate form keeps the ".0" of a whole number.
  return fmt::format(R"({{"itemUseCounts":{{{}}},"playTimeSeconds":{:#}}})", fmt::join(uses, ","),
                     statistics.playTimeSeconds);
}

// A missing list is not fresh, whatever its time says. The age is taken by the server's clock and
// the comparison is strict, so a list exactly kLifetime old is asked for again.
bool IsFresh(const Shared<RankList>& list, DateTime fetched) {
  return list && APIConnecter::serverTime() - fetched < RankList::kLifetime;
}

}  // namespace

// The callback hears only the last outcome: a ServerFail that comes with a changed timestamp
// starts the whole request over with the same arguments. Each round reads the timestamp afresh, so
// a ServerFail that leaves it alone goes to the callback and the repeating ends.
void APIConnecter::SyncData(LoginPlatform platform, const std::string& token, Callback callback) {
  // This copy must be taken before sending, since the reply is judged by comparing it with the
  // timestamp as it stands by then.
  const std::string timestamp = DataManager::timestamp();
  const auto onReply = Unowned([=](ServerState state) {
    // A lost cache file made the client forget its timestamp, so asking once more brings every table.
    const bool isCacheLost = state == ServerState::ServerFail && DataManager::timestamp() != timestamp;
    isCacheLost ? SyncData(platform, token, callback) : callback(state);
  });
  Send(SetDefaultParam(RequestType::SyncData).Add("platform", platform).Add("token", token).Add("syncdata", timestamp),
       onReply);
}

// The receipt has to parse, since it names the purchase; a JsonError from it leaves here before
// anything is logged or sent. The product's details are looser: an empty or unreadable record
// becomes a default SdkProduct, and the claim goes out with that price and currency.
void APIConnecter::Invoice(const std::string& receipt, Callback callback) {
  const auto purchase = ParseJson<SdkReceipt>(receipt);
  // What was paid for is claimed even if its details are not to be had.
  const auto product = ReadSdkRecord<SdkProduct>(QBP::GetProduct(purchase.product_id)).value_or(SdkProduct{});
  const double price = static_cast<double>(product.priceAmountMicros) / kMicrosPerUnit;
  // Logged before the request is sent, so the event does not depend on what the server answers.
  AttribEventLogger::EventPurchase(price, product.priceCurrencyCode);
  // The price travels as text without a trailing ".0": 4,990,000 micros become 4.99 and 5,000,000
  // become 5. Under receipt goes the purchase token alone, not the whole record.
  Send(SetDefaultParam(RequestType::Invoice)
           .Add("store", StoreType::Google)
           .Add("receipt", purchase.purchase_token)
           .Add("currency", product.priceCurrencyCode)
           .Add("product", purchase.product_id)
           .Add("price", fmt::format("{}", price))
           .Add("orderid", purchase.order_id),
       callback);
}

// Sends the same platform and token as SyncData but no timestamp, and hands the callback straight
// to Send, so nothing is asked twice from here.
void APIConnecter::Login(LoginPlatform platform, const std::string& token, Callback callback) {
  Send(SetDefaultParam(RequestType::Login).Add("platform", platform).Add("token", token), callback);
}

void APIConnecter::GetSummary(Callback callback) { Send(SetDefaultParam(RequestType::GetSummary), callback); }

void APIConnecter::GetUserInfo(const std::string& platform, const std::string& token, Callback callback) {
  Send(SetDefaultParam(RequestType::GetUserInfo).Add("beforeplatform", platform).Add("beforetoken", token), callback);
}

// The after pair is sent under the change keys. All four account arguments are strings, so the
// compiler does not notice when a platform and a token, or the two accounts, trade places.
void APIConnecter::AccountLink(const std::string& beforePlatform, const std::string& beforeToken,
                               const std::string& afterPlatform, const std::string& afterToken, bool isChange,
                               Callback callback) {
  Send(SetDefaultParam(RequestType::AccountLink)
           .Add("beforeplatform", beforePlatform)
           .Add("beforetoken", beforeToken)
           .Add("changeplatform", afterPlatform)
           .Add("changetoken", afterToken)
           .Add("setchange", isChange),
       callback);
}

void APIConnecter::ChangeName(const std::string& name, Callback callback) {
  Send(SetDefaultParam(RequestType::ChangeName).Add("name", name), callback);
}

void APIConnecter::ChangeComment(const std::string& comment, Callback callback) {
  Send(SetDefaultParam(RequestType::ChangeComment).Add("comment", comment), callback);
}

void APIConnecter::SaveMainScenario(int index, Callback callback) {
  Send(SetDefaultParam(RequestType::SaveMainScenario).Add("mainscenario", index), callback);
}

void APIConnecter::SaveSubScenario(int index, Callback callback) {
  Send(SetDefaultParam(RequestType::SaveSubScenario).Add("subscenario", index), callback);
}

void APIConnecter::ReportShare(ShareType shareType, Callback callback) {
  Send(SetDefaultParam(RequestType::ReportShare).Add("shareType", shareType), callback);
}

void APIConnecter::UpdateFighterInfo(int areaID, int stageID, Callback callback) {
  Send(SetDefaultParam(RequestType::UpdateFighterInfo).Add("areaid", areaID).Add("stageid", stageID), callback);
}

// Unlike UpdateFighterInfo, this names area 1, stage 1 every time, so the caller has nothing to
// choose.
void APIConnecter::UpdateFighterInfoTuto(Callback callback) {
  Send(SetDefaultParam(RequestType::UpdateFighterInfoTuto).Add("areaid", 1).Add("stageid", 1), callback);
}

void APIConnecter::RefreshFighterInfo(int areaID, int stageID, Callback callback) {
  Send(SetDefaultParam(RequestType::RefreshFighterInfo).Add("areaid", areaID).Add("stageid", stageID), callback);
}

void APIConnecter::ResetStageTime(int areaID, int stageID, Callback callback) {
  Send(SetDefaultParam(RequestType::ResetStageTime).Add("areaid", areaID).Add("stageid", stageID), callback);
}

// The body does not follow the parameters: tribeId goes between areaid and stageid. All five
// values are ints, isTierUp included, so swapped arguments still compile.
void APIConnecter::StartPlay(int selectFighter, int areaID, int stageID, int tribeId, int isTierUp, Callback callback) {
  Send(SetDefaultParam(RequestType::StartPlay)
           .Add("selectfighter", selectFighter)
           .Add("areaid", areaID)
           .Add("tribeId", tribeId)
           .Add("stageid", stageID)
           .Add("tierup", isTierUp),
       callback);
}

// In the body the items and statistics come before grade and tribeId, which also trade places
// against the parameters. The statistics are a JSON text of their own held in one value, while
// getItems goes in just as the caller made it.
void APIConnecter::EndPlay(int areaID, int stageID, int winner, int tribeId, int grade, const std::string& getItems,
                           const IngameStatistics& ingameStats, Callback callback) {
  Send(SetDefaultParam(RequestType::EndPlay)
           .Add("areaid", areaID)
           .Add("stageid", stageID)
           .Add("winfighter", winner)
           .Add("getitem", getItems)
           .Add("ingamestats", TextOf(ingameStats))
           .Add("grade", grade)
           .Add("tribeId", tribeId),
       callback);
}

void APIConnecter::GetCoin(Callback callback) { Send(SetDefaultParam(RequestType::GetCoinBox), callback); }

void APIConnecter::UpgradeCoinBox(Callback callback) { Send(SetDefaultParam(RequestType::UpgradeCoinBox), callback); }

void APIConnecter::BuyGoods(int goodsID, Callback callback) {
  Send(SetDefaultParam(RequestType::BuyGoods).Add("goodsid", goodsID), callback);
}

// The ids are joined into one text, so the request has a single goodslist value however many goods
// are asked about.
void APIConnecter::UpdateGoodsInfo(const std::vector<int>& goodsList, Callback callback) {
  Send(SetDefaultParam(RequestType::UpdateGoodsInfo).Add("goodslist", SUtil::ListToStr(goodsList)), callback);
}

void APIConnecter::UseCoupon(const std::string& code, Callback callback) {
  Send(SetDefaultParam(RequestType::UseCoupon).Add("couponcode", code), callback);
}

// The kind of ad goes under itemid, a key that UpgradeItem uses for an item; the request type
// tells the two apart.
void APIConnecter::ViewAds(AdsType adsType, Callback callback) {
  Send(SetDefaultParam(RequestType::ViewAds).Add("itemid", adsType), callback);
}

void APIConnecter::SaveAdsViewCount(Callback callback) {
  Send(SetDefaultParam(RequestType::SaveAdsViewCount), callback);
}

void APIConnecter::CreateTotemBox(int mat1, int mat2, int mat3, int count, Callback callback) {
  Send(SetDefaultParam(RequestType::CreateTotemBox)
           .Add("mat1", mat1)
           .Add("mat2", mat2)
           .Add("mat3", mat3)
           .Add("boxcount", count),
       callback);
}

void APIConnecter::FastOpenTotemBox(Callback callback) {
  Send(SetDefaultParam(RequestType::FastOpenTotemBox), callback);
}

void APIConnecter::GetTotemBox(Callback callback) { Send(SetDefaultParam(RequestType::GetTotemBox), callback); }

void APIConnecter::GetTotemBoxTuto(Callback callback) { Send(SetDefaultParam(RequestType::GetTotemBoxTuto), callback); }

// Totem ids are 64-bit here and in RefreshTotemAbility, SellTotem and MergeTotem. Passing one
// through an int would spoil ids above 2,147,483,647.
void APIConnecter::UpgradeTotem(std::int64_t totemID, Callback callback) {
  Send(SetDefaultParam(RequestType::UpgradeTotem).Add("totemid", totemID), callback);
}

void APIConnecter::RefreshTotemAbility(std::int64_t totemID, Callback callback) {
  Send(SetDefaultParam(RequestType::RefreshTotemAbility).Add("totemid", totemID), callback);
}

void APIConnecter::SellTotem(const std::vector<std::int64_t>& totemList, Callback callback) {
  Send(SetDefaultParam(RequestType::SellTotem).Add("totemlist", SUtil::ListToStr(totemList)), callback);
}

void APIConnecter::MergeTotem(const std::vector<std::int64_t>& totemList, Callback callback) {
  Send(SetDefaultParam(RequestType::MergeTotem).Add("totemlist", SUtil::ListToStr(totemList)), callback);
}

// GetList turns the deck into a list first, which then goes under totemlist, the key that
// SellTotem and MergeTotem use too.
void APIConnecter::EquipTotem(const Shared<UserTotemDeckData>& deck, Callback callback) {
  Send(SetDefaultParam(RequestType::EquipTotem).Add("totemlist", SUtil::ListToStr(UserTotemDeckData::GetList(deck))),
       callback);
}

void APIConnecter::UpgradeInven(Callback callback) { Send(SetDefaultParam(RequestType::UpgradeInven), callback); }

void APIConnecter::UpgradeItem(int itemID, Callback callback) {
  Send(SetDefaultParam(RequestType::UpgradeItem).Add("itemid", itemID), callback);
}

void APIConnecter::EquipMiracle(const Shared<UserMiracleDeckData>& deck, Callback callback) {
  Send(SetDefaultParam(RequestType::EquipMiracle).Add("miracle", SUtil::ListToStr(UserMiracleDeckData::GetList(deck))),
       callback);
}

void APIConnecter::GetAllquest(Callback callback) { Send(SetDefaultParam(RequestType::GetAllQuest), callback); }

void APIConnecter::GetQuestReward(int questID, Callback callback) {
  Send(SetDefaultParam(RequestType::GetQuestReward).Add("rewardquestid", questID), callback);
}

// This key has capitals while its counterpart for quests, rewardquestid, has none, so neither
// spelling can be worked out from the other.
void APIConnecter::GetAchievementReward(int achievementID, Callback callback) {
  Send(SetDefaultParam(RequestType::GetAchievementReward).Add("rewardAchievementID", achievementID), callback);
}

void APIConnecter::BuyFaithPart(int faithGroupId, FaithPart faithPart, Callback callback) {
  Send(SetDefaultParam(RequestType::BuyFaith).Add("faithGroupID", faithGroupId).Add("faithPart", faithPart), callback);
}

void APIConnecter::RewardTotemCollection(int category, Callback callback) {
  Send(SetDefaultParam(RequestType::RewardTotemCollection).Add("category", category), callback);
}

// The key is tribeID here but tribeId in StartPlay, EndPlay and EquipTribe.
void APIConnecter::RewardFighterCollection(int tribeId, Callback callback) {
  Send(SetDefaultParam(RequestType::RewardFighterCollection).Add("tribeID", tribeId), callback);
}

// A fresh list needs no request: the callback then runs with Success before this method returns,
// so the caller must be ready for it beforehand. Country::None looks at cacheRankData, every other
// country at cacheRankData_local.
void APIConnecter::GetRankList(Country country, Callback callback) {
  if (IsFresh(country == Country::None ? cacheRankData : cacheRankData_local, lastUpdateRankTime)) {
    return callback(ServerState::Success);
  }
  Send(SetDefaultParam(RequestType::GetRankList).Add("country", country), callback);
}

// Works as GetRankList does but with its own lists and its own fetch time, so a fresh ranking does
// not hold back this request.
void APIConnecter::GetAroundUserList(Country country, Callback callback) {
  if (IsFresh(country == Country::None ? cacheAroundListData : cacheAroundListData_local, lastUpdateAroundListTime)) {
    return callback(ServerState::Success);
  }
  Send(SetDefaultParam(RequestType::GetAroundUserList).Add("country", country), callback);
}

void APIConnecter::GetUserInfoSetData(std::int64_t otherUid, Callback callback) {
  Send(SetDefaultParam(RequestType::GetUserInfoSetData).Add("otheruid", otherUid), callback);
}

void APIConnecter::GetMatchUserData(Callback callback) { Send(SetDefaultParam(RequestType::GetMatchUser), callback); }

void APIConnecter::RefreshMatchUserData(Callback callback) {
  Send(SetDefaultParam(RequestType::RefreshMatchUser), callback);
}

void APIConnecter::StartPlayPvP(Callback callback) { Send(SetDefaultParam(RequestType::StartPlayPvP), callback); }

// The winner's key is winplayer, where EndPlay has winfighter, and the enemy's name is sent in
// place of area, stage, grade and tribe. The statistics take the same form as there.
void APIConnecter::EndPlayPvP(int winPlayer, const std::string& getItems, const std::string& enemyName,
                              const IngameStatistics& ingameStats, Callback callback) {
  Send(SetDefaultParam(RequestType::EndPlayPvP)
           .Add("winplayer", winPlayer)
           .Add("getitem", getItems)
           .Add("enemyname", enemyName)
           .Add("ingamestats", TextOf(ingameStats)),
       callback);
}

void APIConnecter::CheckAbandonPvP(Callback callback) { Send(SetDefaultParam(RequestType::CheckAbandonPvP), callback); }

void APIConnecter::CheckPvPTierUpReward(Callback callback) {
  Send(SetDefaultParam(RequestType::CheckPvPTierUpReward), callback);
}

void APIConnecter::CheckPvPSeasonReward(Callback callback) {
  Send(SetDefaultParam(RequestType::CheckPvPSeasonReward), callback);
}

void APIConnecter::BuyPvPToken(Callback callback) { Send(SetDefaultParam(RequestType::BuyPvPToken), callback); }

void APIConnecter::EquipTribe(int tribeID, Callback callback) {
  Send(SetDefaultParam(RequestType::EquipTribe).Add("tribeId", tribeID), callback);
}

}  // namespace pomble
