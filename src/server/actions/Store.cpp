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

/// The reply to an invoice that has been paid before, for a client that never saw the first one.
ResRewardData RepeatOrder(Player& player, const Order& order) {
  ResRewardData reply;
  reply.goodsdata = EnsureRecord(player.goods(), &UserGoodsRecord::GoodsID, order.goodsID);
  TotemList totems;
  for (const auto id : ParseJson<std::vector<std::int64_t>>(order.totemIDs)) {
    if (const auto totem = player.FindTotem(id)) totems.push_back(*totem);
  }
  if (!totems.empty()) reply.totemdata = std::move(totems);
  return reply;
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
  if (goods->Category == kTicketCategory) {
    Require(player.CountTotems() + goods->TotalCount <= user.InvenCount(), ServerState::MaxInven);
  }
  if (currency == RewardType::None) {
    Require(user.DailyTicketDate <= player.world.now, ServerState::InfraFail);
    user.DailyTicketDate = StartOfDay(player.world.now) + std::chrono::days(1);
  } else {
    player.Pay(currency, goods->Price);
  }
  return Deliver(player, *goods);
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
    return RepeatOrder(player, *order);
  }

  ResRewardData reply = Deliver(player, *goods);
  std::vector<std::int64_t> totemIDs;
  for (const auto& totem : reply.totemdata.value_or(TotemList())) totemIDs.push_back(totem.ID);
  database.Run("INSERT INTO orders VALUES (?, ?, ?, ?)", orderHash, player.uid(), goods->GoodsID, WriteJson(totemIDs));
  return reply;
}

}  // namespace pomble::server
