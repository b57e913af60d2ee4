// The store: goods for gems, for an ad and for money.

#include "model/Json.h"
#include "server/Secrets.h"
#include "server/actions/Actions.h"
#include "server/rules/Totems.h"
#include "server/store/Database.h"

namespace pomble::server {
namespace {

constexpr int kDailyTicketGoods = 22;
constexpr int kTicketCategory = 2;

struct Order {
  std::int64_t uid = 0;
  int goodsID = 0;
  std::string totemIDs;
};

bool IsLimitedOffer(const GoodsRow& goods) { return goods.Group > 0; }

bool IsOpen(Player& player, const GoodsRow& goods) {
  const auto* record = FindRecord(player.goods(), &UserGoodsRecord::GoodsID, goods.GoodsID);
  return IsGoodsOpen(player.tables, goods, player.user(), player.topLeague(), record, player.playDay());
}

/// The player's record of an open goods. A limited offer is noted as shown today; if it repeats, it is restocked.
UserGoodsRecord& Show(Player& player, const GoodsRow& goods) {
  UserGoodsRecord& record = EnsureRecord(player.goods(), &UserGoodsRecord::GoodsID, goods.GoodsID);
  if (IsLimitedOffer(goods) && record.AppearDay != player.playDay()) {
    record.AppearDay = player.playDay();
    if (goods.Repeat == 1) record.BuyCount = 0;
  }
  return record;
}

int PurchaseLimit(const GoodsRow& goods) {
  if (goods.GoodsID == kTutorialGoods) return 1;
  const bool isEndless = goods.BuyLimit <= 0 || (goods.Repeat == 1 && !IsLimitedOffer(goods));
  return isEndless ? std::numeric_limits<int>::max() : goods.BuyLimit;
}

/// Counts the purchase and hands the contents over. Payment is the caller's concern.
ResRewardData Deliver(Player& player, const GoodsRow& goods) {
  // The tutorial's goods is on no shelf: the client shows it in another's place.
  Require(goods.GoodsID == kTutorialGoods ? player.inTutorial() : IsOpen(player, goods), ServerState::InfraFail);
  UserGoodsRecord& record = Show(player, goods);
  Require(record.BuyCount < PurchaseLimit(goods), ServerState::InfraFail);
  ++record.BuyCount;

  TotemList totems;
  for (const auto& reward : player.tables.goodsreward.Group(goods.GoodsID)) {
    const int count = goods.GoodsID == kDailyTicketGoods
                          ? player.levelRow()->FreeMat
                          : player.world.dice.Between(reward->MinCount, reward->MaxCount);
    GiveReward(player, reward->rewardType(), reward->RewardID, count, totems);
  }
  ResRewardData reply;
  reply.goodsdata = record;
  if (!totems.empty()) reply.totemdata = std::move(totems);
  return reply;
}

std::vector<std::int64_t> IdsOf(const ResRewardData& reply) {
  std::vector<std::int64_t> ids;
  for (const auto& totem : reply.totemdata.value_or(TotemList())) ids.push_back(totem.ID);
  return ids;
}

/// The reply to a purchase that has been made before, for a client that never saw the first one.
ResRewardData RepeatDelivery(Player& player, int goodsID, const std::vector<std::int64_t>& totemIDs) {
  ResRewardData reply;
  reply.goodsdata = EnsureRecord(player.goods(), &UserGoodsRecord::GoodsID, goodsID);
  TotemList totems;
  for (const auto id : totemIDs) {
    if (const auto totem = player.FindTotem(id)) totems.push_back(*totem);
  }
  if (!totems.empty()) reply.totemdata = std::move(totems);
  return reply;
}

/// Whether the tutorial's present is given already. Until the tutorial is over it is given again, the same totems,
/// since the tutorial keeps the player in the store until they have been seen.
bool IsPresentGiven(Player& player, const GoodsRow& goods) {
  const auto* record = FindRecord(player.goods(), &UserGoodsRecord::GoodsID, goods.GoodsID);
  return goods.GoodsID == kTutorialGoods && player.inTutorial() && record && record->BuyCount > 0;
}

}  // namespace

// The client draws the day's limited offers. One that is not open is passed over, as happens around midnight.
ResUserGoodsData UpdateGoodsInfo(Player& player, const Request& request) {
  ResUserGoodsData reply;
  reply.uid = std::to_string(player.uid());
  reply.goodsDatas.emplace();
  std::set<int> groups;
  for (const int id : request.RowIds("goodslist")) {
    const auto goods = Found(player.tables.goods.Find(id));
    Require(IsLimitedOffer(*goods) && groups.insert(goods->Group).second);
    if (IsOpen(player, *goods)) reply.goodsDatas->push_back(Show(player, *goods));
  }
  return reply;
}

ResRewardData BuyGoods(Player& player, const Request& request) {
  UserInfoRecord& user = player.user();
  const auto goods = Found(player.tables.goods.Find(request.Int("goodsid")));
  const auto currency = static_cast<RewardType>(goods->BuyType);
  Require(currency != RewardType::Cash);
  if (IsPresentGiven(player, *goods)) return RepeatDelivery(player, goods->GoodsID, player.received().tutorialPresent);
  if (goods->Category == kTicketCategory) {
    Require(player.CountTotems() + goods->TotalCount <= user.InvenCount(), ServerState::MaxInven);
  }
  if (currency == RewardType::None) {
    Require(user.DailyTicketDate <= player.world.now, ServerState::InfraFail);
    user.DailyTicketDate = StartOfDay(player.world.now) + std::chrono::days(1);
  } else {
    player.Pay(currency, goods->Price);
  }
  ResRewardData reply = Deliver(player, *goods);
  if (goods->GoodsID == kTutorialGoods) player.received().tutorialPresent = IdsOf(reply);
  return reply;
}

ResRewardData Invoice(Player& player, const Request& request) {
  Require(player.world.options.testPurchases, ServerState::InfraFail);
  const auto goods = Found(FindGoodsByProduct(player.tables, request.Text("product")));
  Require(!request.Text("orderid").empty() && !request.Text("receipt").empty());

  Database& database = player.world.database;
  const std::string orderHash = Hash(request.Text("orderid"));
  if (const auto order =
          database.First<Order, 3>("SELECT uid, goods, totems FROM orders WHERE order_hash = ?", orderHash)) {
    Require(order->uid == player.uid() && order->goodsID == goods->GoodsID);
    return RepeatDelivery(player, order->goodsID, ParseJson<std::vector<std::int64_t>>(order->totemIDs));
  }

  ResRewardData reply = Deliver(player, *goods);
  database.Run("INSERT INTO orders VALUES (?, ?, ?, ?)", orderHash, player.uid(), goods->GoodsID,
               WriteJson(IdsOf(reply)));
  return reply;
}

}  // namespace pomble::server
