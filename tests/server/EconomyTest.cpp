/*
 * Checks how players earn and spend: the coin box, ads, the store, invoices, and the mails and
 * coupons of the bulletin. The tests move the shared clock `now` by hand to reach caps, midnights
 * and rest periods without waiting. Values from the game tables and the config serve as
 * expectations, so most amounts follow the data instead of being fixed here. Options, including
 * the bulletin file, have to be set before Start for the server to see them.
 */
#include <fstream>

#include "server/ServerTest.h"

namespace pomble::server {
namespace {

using Economy = ServerTest;

TEST_F(Economy, TheCoinBoxFillsToItsCapAndAnAdPaysMoreOnlyForAFullOne) {
  Start(Profile::Veteran);
  const UserInfoRecord start = User();
  const int cap = tables().coinbox.Find(start.CoinBoxLevel)->MaxCoin;
  // One second short of the first payout, so collecting adds nothing and the box is not full
  // enough for the ad either.
  now += std::chrono::seconds(Config(ConfigType::COIN_DURATION) - 1);
  EXPECT_EQ(client.Send("getcoinbox").userdata->Coin, start.Coin);
  ExpectRefused(InfraFail, "viewads", {{"itemid", 0}});

  now += 1000h;
  client.Send("getcoinbox");
  // The second collection in the same moment adds nothing: 1000 hours yield one cap, not more.
  EXPECT_EQ(client.Send("getcoinbox").userdata->Coin, start.Coin + cap);
  now += 1000h;
  // The ad pays the cap times a weight that need not give a whole number, so half a coin of
  // rounding is allowed.
  EXPECT_NEAR(client.Send("viewads", {{"itemid", 0}}).userdata->Coin - start.Coin - cap,
              cap * ConfigValue(tables(), ConfigType::ADS_COIN_BONUS_WEIGHT), 0.5);
}

TEST_F(Economy, AdGemsAndTheFreeTicketComeBackAtMidnight) {
  Start(Profile::Veteran);
  const UserInfoRecord before = User();
  const int limit = Config(ConfigType::ADS_DAY_LIMIT);
  // Each view is followed by saveadsviewcount. That action must not use up the daily limit as
  // well, or the loop would be refused before its end.
  for (int i = 0; i < limit; ++i) {
    EXPECT_EQ(client.Try("viewads", {{"itemid", 1}}), Success);
    client.Send("saveadsviewcount");
  }
  const UserInfoRecord after = *client.Send("buygoods", {{"goodsid", 22}}).userdata;
  EXPECT_GE(after.Gem - before.Gem, limit * Config(ConfigType::ADS_REWARD));
  EXPECT_EQ(after.Mat3 - before.Mat3, FindUserLevel(tables(), before.Level)->FreeMat);

  // Midnight lies 12 hours after the start on the test clock. One second earlier the ad and the
  // free ticket are still used up; at midnight both return and the view count starts again from 1.
  now += 12h - 1s;
  ExpectRefused(InfraFail, "viewads", {{"itemid", 1}});
  ExpectRefused(InfraFail, "buygoods", {{"goodsid", 22}});
  now += 1s;
  EXPECT_EQ(client.Send("viewads", {{"itemid", 1}}).userdata->AdsViewCount, 1);
  EXPECT_EQ(client.Try("buygoods", {{"goodsid", 22}}), Success);
}

TEST_F(Economy, EveryGoodsOnSaleCanBeBoughtAndGivesSomething) {
  Start(Profile::Veteran);
  for (const auto& goods : tables().goods) {
    // Goods 4 are the tutorial's present, which is refused once the tutorial is over.
    if (goods->GoodsID == 4) continue;
    SCOPED_TRACE(goods->GoodsID);
    const UserInfoRecord before = User();
    // Goods with a ProductID are bought by invoice, the rest by buygoods. The goods id doubles as
    // order id, which keeps the orders distinct, since a repeated order would not pay again.
    const auto reply =
        goods->ProductID.empty()
            ? client.Send<ResRewardData>("buygoods", {{"goodsid", goods->GoodsID}})
            : client.Send<ResRewardData>(
                  "invoice", {{"product", goods->ProductID}, {"orderid", goods->GoodsID}, {"receipt", "r"}});
    ASSERT_EQ(reply.resultCode, Success);
    EXPECT_EQ(reply.goodsdata->BuyCount, 1);
    if (goods->BuyType == 3) EXPECT_EQ(before.Gem - reply.userdata->Gem, goods->Price);
    const auto type = tables().goodsreward.Find(goods->GoodsID)->rewardType();
    // Materials is not compared as a balance of its own; growth of Mat2 stands for it.
    const auto paid = type == RewardType::Materials ? RewardType::Mat2 : type;
    EXPECT_TRUE(reply.totemdata ||
                reply.userdata->GetUserDataByRewardType(paid) > before.GetUserDataByRewardType(paid));
  }
}

TEST_F(Economy, TheStoreChecksPriceRoomAndLimit) {
  Start(Profile::New);
  const auto present = client.Send<ResRewardData>("buygoods", {{"goodsid", 4}}).totemdata.value();
  // The tutorial keeps the player in the store until the present is seen, so a client that missed the reply gets
  // the same totems again, and nothing more, until the tutorial is over.
  const auto again = client.Send<ResRewardData>("buygoods", {{"goodsid", 4}});
  // Totem ids tell single totems apart, so equal id lists mean the very same totems and not just
  // equal kinds.
  const auto ids = [](const TotemList& totems) {
    std::vector<std::int64_t> found;
    for (const auto& totem : totems) found.push_back(totem.ID);
    return found;
  };
  EXPECT_EQ(ids(again.totemdata.value()), ids(present));
  EXPECT_EQ(again.goodsdata->BuyCount, 1);
  EXPECT_EQ(State().totemdata->size(), present.size());
  // Ends the tutorial, after which the present can no longer be fetched again.
  Edit([](Player& player) { player.user().MainScenario = step::kTutorialEnd; });
  ExpectRefused(InfraFail, "buygoods", {{"goodsid", 4}});
  ExpectRefused(InfraFail, "buygoods", {{"goodsid", 22}});
  // Goods sold under a product id cannot be had through buygoods, which would bypass the invoice.
  ExpectRefused(WrongRequest, "buygoods",
                {{"goodsid", FindGoodsByProduct(tables(), "com.quorbit.pomble.gem_0")->GoodsID}});
  Edit([](Player& player) { player.user().Gem = 0; });
  ExpectRefused(NeedGem, "buygoods", {{"goodsid", 2}});
  // Gem is still 0 from the edit above, so the answer MaxInven shows that a lack of room is
  // reported before a lack of gems.
  Edit([](Player& player) { player.user().Inven = 0; });
  ExpectRefused(MaxInven, "buygoods", {{"goodsid", 2}});
}

TEST_F(Economy, ALimitedOfferRestsAfterItsDayAndSellsOut) {
  Start(Profile::Veteran);
  // A rest of more than one day is needed so that the offer is surely still away on the day after
  // it appeared.
  const auto offer = tables().goods.FindIf(
      [](const GoodsRow& row) { return row.Group > 0 && row.BuyLimit == 1 && row.LimitedCoolTime > 1; });
  // The order id varies by call. With the same one, the second purchase would count as a repeat of
  // the first instead of meeting the limit.
  const auto buy = [&](const char* order) {
    return client.Try("invoice", {{"product", offer->ProductID}, {"orderid", order}, {"receipt", "r"}});
  };
  now += 12h;
  EXPECT_EQ(
      client.Send<ResUserGoodsData>("updategoodsinfo", {{"goodslist", offer->GoodsID}}).goodsDatas->at(0).AppearDay, 1);
  now += 24h;
  EXPECT_EQ(buy("resting"), InfraFail);
  // Skips the whole rest period, so the offer is back. Its BuyLimit of 1 then allows one purchase.
  now += 24h * offer->LimitedCoolTime;
  EXPECT_EQ(buy("first"), Success);
  EXPECT_EQ(buy("second"), InfraFail);
  EXPECT_EQ(client.Try("updategoodsinfo", {{"goodslist", ""}}), Success);
}

TEST_F(Economy, AnInvoicePaysOnceAndOnlyWithTestPurchases) {
  Start(Profile::Veteran);
  const auto first = client.Send<ResRewardData>("invoice", InvoiceParams("totem_1", "order"));
  const auto totems = State().totemdata->size();
  // Sending the same order again returns the totems of the first time and adds none, so a client
  // that lost the reply can simply retry.
  const auto repeat = client.Send<ResRewardData>("invoice", InvoiceParams("totem_1", "order"));
  EXPECT_EQ(repeat.totemdata->at(2).ID, first.totemdata->at(2).ID);
  EXPECT_EQ(State().totemdata->size(), totems);
  // An order id stays tied to its product: "order" was used for totem_1 and is refused for gem_6.
  ExpectRefused(WrongRequest, "invoice", InvoiceParams("gem_6", "order"));

  options.testPurchases = false;
  Start(Profile::Veteran);
  ExpectRefused(InfraFail, "invoice", InvoiceParams("gem_0", "another"));
}

TEST_F(Economy, TheBulletinGivesEachThingOnceAndInItsTime) {
  options.bulletinFile = folder.path / "bulletin.json";
  // The temporary stream closes at the end of this statement, so the file is complete when Start
  // reads it.
  std::ofstream(options.bulletinFile) << R"({
    "toggles": {"Ads": false},
    "notices": [{"id": 1, "content": {"US": "one\ntwo"}}],
    "mails": [{"id": 1, "fromDay": 1, "text": {"US": "Hello", "JP": "やあ"}, "reward": {"type": "Gem", "count": 3}}],
    "coupons": [{"code": "GOOD", "reward": {"type": "GradeTotem", "id": 3, "count": 2}},
                {"code": "PAST", "until": "2030-05-08T00:00:00Z", "reward": {"type": "Coin", "count": 1}},
                {"code": "SOON", "from": "2031-01-01T00:00:00Z", "reward": {"type": "Coin", "count": 1}}]})";
  Start(Profile::New);
  const ResLoginData login = State();
  // A line break in a notice reaches the client as a backslash followed by an n.
  EXPECT_EQ(login.noticedata->at(0).Content, "one\\ntwo");
  EXPECT_EQ(login.togglecontent->at(2).aos, 0);
  EXPECT_TRUE(client.Send<ResSummaryData>("getsummary").maildata->empty());
  EXPECT_TRUE(State().noticedata->empty());

  now += 24h;
  // Logs in with a language of its own, which replaces the session. The new sid must be stored, or
  // the requests below would come from an outdated one.
  client.sid = client.Send<ResLoginData>("login", {{"platform", 1}, {"token", "me"}, {"lang", "JP"}}).sid;
  EXPECT_EQ(client.Send<ResSummaryData>("getsummary").maildata->at(0).Desc, "やあ");
  // Fetching the summary delivered the mail and its 3 gems, so a second fetch finds nothing.
  EXPECT_TRUE(client.Send<ResSummaryData>("getsummary").maildata->empty());
  EXPECT_EQ(User().Gem, login.userdata->Gem + 3);

  EXPECT_EQ(client.Send<ResCouponRewardData>("usecoupon", {{"couponcode", "GOOD"}}).totemdata->size(), 2u);
  ExpectRefused(CouponAlreadyUsed, "usecoupon", {{"couponcode", "GOOD"}});
  ExpectRefused(CouponExpiredToken, "usecoupon", {{"couponcode", "PAST"}});
  ExpectRefused(CouponNotAvailable, "usecoupon", {{"couponcode", "SOON"}});
  ExpectRefused(CouponInvalidRequest, "usecoupon", {{"couponcode", "NONE"}});

  // Overwrites the bulletin with one whose reward type is "Gems" where the valid name is "Gem".
  // The server must refuse to start with it.
  std::ofstream(options.bulletinFile) << R"({"mails": [{"id": 1, "reward": {"type": "Gems", "count": 3}}]})";
  EXPECT_THROW(Start(Profile::New), StartError);
}

}  // namespace
}  // namespace pomble::server
