/*
 * Follows totems from the materials in a box to the deck, the merge, the upgrade, the sale and the
 * collection. Most tests pair one accepted request with refusals that differ from it in a single
 * point, and ExpectRefused also checks that a refusal leaves the account alone. Prices and limits
 * are read from the tables and the configuration, except in the test of the quote, which loads two
 * rows of its own to have fixed numbers.
 */
#include "server/ServerTest.h"

namespace pomble::server {
namespace {

using Totems = ServerTest;
using enum TotemType;

Params Box(int mat1, int mat2, int mat3, int count) {
  return {{"mat1", mat1}, {"mat2", mat2}, {"mat3", mat3}, {"boxcount", count}};
}

// Lists the ids by slot, with 0 for an empty one: slot 2 holding 9 in a deck of five gives
// 0,0,9,0,0. The map is taken by value because reading an absent slot adds it.
std::string Deck(std::map<int, std::int64_t> filled, int slots = 15) {
  std::vector<std::int64_t> ids;
  for (int slot = 0; slot < slots; ++slot) ids.push_back(filled[slot]);
  return Joined(ids);
}

TEST(TotemBoxQuote, MovesFromOneTierTowardTheNext) {
  GameTables tables;
  tables.Load(TableType::TotemBox,
              "BoxLevel,MinMat,MaxMat,MatCoin,CommonValue,RareValue\n1,10,20,2,1,0\n2,21,40,6,0.5,0.5\n");
  // Nine materials are below the least amount of the first tier, which is answered with box 0.
  EXPECT_EQ(QuoteTotemBox(tables, 9, 1).boxID, 0);
  const TotemBoxQuote half = QuoteTotemBox(tables, 15, 3);
  EXPECT_EQ(half.boxID, 1);
  // 15 lies halfway from 10 to 20, so the price per material is halfway from 2 to 6, which is 4,
  // and the three boxes cost 180. The chances move the same way: 1 toward 0.5 gives 0.75, and 0
  // toward 0.5 gives 0.25.
  EXPECT_EQ(half.price, 4 * 15 * 3);
  EXPECT_THAT(half.chances, testing::ElementsAre(0.75f, 0.25f, 0, 0));
  // At the exact middle the box is still that of the lower tier; one material more gives the next.
  EXPECT_EQ(QuoteTotemBox(tables, 16, 1).boxID, 2);
  // There is no tier after the last to move toward, so its price of 6 holds even above MaxMat: 50
  // times 6.
  EXPECT_EQ(QuoteTotemBox(tables, 50, 1).price, 300);
}

TEST_F(Totems, BoxesTakeTheirTimeAndGiveThePartsOfTheirMaterials) {
  Start(Profile::Veteran);
  const UserInfoRecord before = User();
  const auto box = tables().totembox.Find(4);
  const UserInfoRecord working = *client.Send("createtotembox", Box(0, box->MinMat * 5, 0, 5)).userdata;
  EXPECT_EQ(before.Mat2 - working.Mat2, box->MinMat * 5);
  // At the least amount of a tier the price per material is just its MatCoin.
  EXPECT_EQ(before.Coin - working.Coin, box->MinMat * 5 * box->MatCoin);
  EXPECT_EQ(working.TotemTotalMat - before.TotemTotalMat, box->MinMat * 5);
  // A second order is refused while the smith is at work.
  ExpectRefused(WrongRequest, "createtotembox", Box(box->MinMat, 0, 0, 1));

  // The boxes may be collected SMITH_SPURT_TIME seconds before their full time. With 5 boxes of
  // 100 seconds and a spurt of 5, they are refused at 494 seconds and given at 495.
  now += std::chrono::seconds(box->CoolTime * 5 - Config(ConfigType::SMITH_SPURT_TIME) - 1);
  ExpectRefused(WrongRequest, "gettotembox");
  now += 1s;
  const ResUserInfoData opened = client.Send("gettotemboxtuto");
  ASSERT_EQ(opened.totemdata->size(), 5u) << "the tutorial's set is not for veterans";
  for (const auto& totem : *opened.totemdata) {
    const auto kind = tables().totem.Find(totem.TotemID);
    // The order held nothing but the second material, and that one yields masks.
    EXPECT_EQ(kind->totemType(), Mask);
    EXPECT_EQ(kind->SpecialType, 0);
    EXPECT_EQ(totem.IsNew, 1);
    // Totems above grade 1 come with an ability and those of grade 1 without; the comparison
    // checks both directions.
    EXPECT_EQ(totem.AbilityType1 != 0, kind->Grade > 1);
  }
  ExpectRefused(WrongRequest, "gettotembox");
}

TEST_F(Totems, HurryingTheSmithCostsEachStartedMinuteOnce) {
  Start(Profile::Veteran);
  const auto box = tables().totembox.Find(5);
  const int stones = client.Send("createtotembox", Box(box->MinMat, 0, 0, 1)).userdata->Mat4;
  // 61 seconds remain, which is two started minutes. The request is sent twice, yet the price is
  // taken once.
  now += std::chrono::seconds(box->CoolTime - 61);
  client.Send("fastopentotembox");
  const UserInfoRecord user = *client.Send("fastopentotembox").userdata;
  EXPECT_EQ(stones - user.Mat4, 2 * Config(ConfigType::TOTEMBOX_GEM_PER_TIME));
  EXPECT_LT(TotemBoxRemaining(tables(), user, now), 1);
}

TEST_F(Totems, TheSmithRefusesWhatHisPanelCannotAskFor) {
  Start(Profile::New);
  const int least = tables().totembox.first()->MinMat;
  ExpectRefused(WrongRequest, "createtotembox", Box(least - 1, 0, 0, 1));
  ExpectRefused(WrongRequest, "createtotembox", Box(least, 1, 0, 1));
  ExpectRefused(WrongRequest, "createtotembox", Box(least, least, 0, 2));
  // The sum is the valid least amount, so it is the negative part that gets refused.
  ExpectRefused(WrongRequest, "createtotembox", Box(least + 1, -1, 0, 1));
  // The shortages are added without undoing the earlier ones, so the codes also show the order of
  // the checks: lack of materials and of room are both reported before the lack of coins. The last
  // order uses the second material, as the first is gone by then.
  Edit([](Player& player) { player.user().Coin = 0; });
  ExpectRefused(NeedCoin, "createtotembox", Box(least, 0, 0, 1));
  Edit([](Player& player) { player.user().Mat1 = 0; });
  ExpectRefused(NeedMat, "createtotembox", Box(least, 0, 0, 1));
  Edit([](Player& player) { player.user().Inven = 0; });
  ExpectRefused(MaxInven, "createtotembox", Box(0, least, 0, 1));
}

TEST_F(Totems, FourOfAGradeMergeIntoOneOfTheNext) {
  Start(Profile::Veteran);
  // The merged level is the mean rounded down: 1, 3, 5 and 6 add up to 15, and a quarter of that
  // is 3.75, so level 3.
  const std::vector ids = {GiveTotem(2, Wing, 1), GiveTotem(2, Wing, 3), GiveTotem(2, Wing, 5), GiveTotem(2, Wing, 6)};
  ExpectRefused(WrongRequest, "mergetotem",
                {{"totemlist", Joined(std::vector{ids[0], ids[1], ids[2], GiveTotem(1, Wing)})}});
  ExpectRefused(WrongRequest, "mergetotem", {{"totemlist", Joined(std::vector{ids[0], ids[1], ids[2]})}});
  // A totem in the deck cannot be merged. Emptying the deck afterwards makes the same list
  // acceptable.
  client.Send("equiptotem", {{"totemlist", Deck({{2, ids[3]}})}});
  ExpectRefused(WrongRequest, "mergetotem", {{"totemlist", Joined(ids)}});
  client.Send("equiptotem", {{"totemlist", Deck({})}});

  const int stones = User().Mat4;
  const auto merged = client.Send<ResTotemData>("mergetotem", {{"totemlist", Joined(ids)}});
  EXPECT_EQ(merged.totemlist, ids);
  EXPECT_EQ(merged.totemdata->Level, 3);
  EXPECT_EQ(tables().totem.Find(merged.totemdata->TotemID)->Grade, 3);
  EXPECT_EQ(tables().totem.Find(merged.totemdata->TotemID)->totemType(), Wing);
  EXPECT_EQ(stones - merged.userdata->Mat4, Config(ConfigType::TOTEM_MERGE_PRICE_RARE));
  // The four totems were used up by the merge, so the list no longer names anything the player
  // has.
  ExpectRefused(WrongRequest, "mergetotem", {{"totemlist", Joined(ids)}});
}

TEST_F(Totems, DecksHoldOnlyWhatIsOwnedAndFits) {
  Start(Profile::New);
  const auto body = GiveTotem(1, Body);
  // A body goes into slot 0, as the test of the sale shows. Refused are two other slots, an id
  // that the player was not given, and a list of 14 slots instead of 15.
  for (const auto& deck : {Deck({{1, body}}), Deck({{3, body}}), Deck({{0, body + 1}}), Deck({{0, body}}, 14)}) {
    ExpectRefused(WrongRequest, "equiptotem", {{"totemlist", deck}});
  }
  for (const char* deck : {"7,1,0,0,0", "0,0,0,0,7", "7,7,0,0,0", "7"}) {
    ExpectRefused(WrongRequest, "equipmiracle", {{"miracle", deck}});
  }
  // A second account on the same server, with its own session, names a totem that belongs to the
  // first.
  TestClient thief = NewClient();
  thief.Login("thief");
  EXPECT_EQ(thief.Try("selltotem", {{"totemlist", body}}), WrongRequest);
  EXPECT_EQ(thief.Try("equiptotem", {{"totemlist", Deck({{0, body}})}}), WrongRequest);
}

TEST_F(Totems, ASoldTotemLeavesTheDeckButStaysInTheCollection) {
  Start(Profile::New);
  const auto body = GiveTotem(2, Body, 3);
  client.Send("equiptotem", {{"totemlist", Deck({{0, body}})}});
  const int coins = User().Coin;
  const auto sale = client.Send<ResTotemData>("selltotem", {{"totemlist", body}});
  // Level selects the row and grade the column, hence RareSell for a totem of grade 2.
  EXPECT_EQ(sale.userdata->Coin - coins, tables().totemprice.Find(3)->RareSell);
  EXPECT_TRUE(sale.totemdeck->IsEmpty());
  // The record stays in the list and is marked as sold, but it cannot be sold again.
  EXPECT_TRUE(State().totemdata->at(0).Sold);
  ExpectRefused(WrongRequest, "selltotem", {{"totemlist", body}});
}

TEST_F(Totems, UpgradesStopAtTheLimitsOfPlayerAndGrade) {
  Start(Profile::New);
  ExpectRefused(WrongRequest, "upgradetotem",
                {{"totemid", GiveTotem(1, Body, tables().userlevel.first()->MaxTotemLevel)}});
  ExpectRefused(WrongRequest, "refreshtotemability", {{"totemid", GiveTotem(1, Body)}});
  const auto lateItem =
      tables().itemlevel.FindIf([](const ItemLevelRow& row) { return row.Level == 1 && row.OpenLevel > 1; });
  ExpectRefused(WrongRequest, "upgradeitem", {{"itemid", lateItem->ItemID}});

  Edit([&](Player& player) {
    // Levels count from 1, so the size of the table is the highest one. The player's limit no
    // longer binds first, and the cap of the grade is what refuses the common totem.
    player.user().Level = tables().userlevel.size();
    // Exactly the price of one upgrade, so the first succeeds and leaves 0, and the next lacks
    // coins.
    player.user().Coin = tables().totemprice.Find(1)->RarePrice;
  });
  ExpectRefused(WrongRequest, "upgradetotem",
                {{"totemid", GiveTotem(1, Body, Config(ConfigType::TOTEM_MAX_LEVEL_COMMON))}});
  const auto rare = GiveTotem(2, Mask);
  EXPECT_EQ(client.Send<ResTotemData>("upgradetotem", {{"totemid", rare}}).userdata->Coin, 0);
  ExpectRefused(NeedCoin, "upgradetotem", {{"totemid", rare}});
  ExpectRefused(NeedCoin, "upgradeitem", {{"itemid", 1}});
}

TEST_F(Totems, WholeCollectionsPayOnce) {
  Start(Profile::Veteran);
  const int family = static_cast<int>(TotemCategory::Dragon);
  ExpectRefused(WrongRequest, "rewardTotemCollection", {{"category", family}});
  ExpectRefused(WrongRequest, "rewardFighterCollection",
                {{"tribeID", tables().tribe.Highest(&TribeRow::Area)->TribeID}});
  Edit([&](Player& player) {
    for (const auto& kind : tables().totem) {
      // Each totem is removed right after it is given: a collection counts what was once owned,
      // not what is still held. The qualified name is needed because the fixture's own GiveTotem
      // hides the free function.
      if (kind->Category == family) RemoveTotem(player, server::GiveTotem(player, *kind));
    }
  });

  const int gems = User().Gem;
  client.Send("rewardTotemCollection", {{"category", family}});
  client.Send("rewardFighterCollection", {{"tribeID", 1}});
  // Both rewards are paid in gems, so one difference covers the two claims.
  EXPECT_EQ(User().Gem - gems, Config(ConfigType::TOTEM_COLLECTION_COMPLETE_REWARD) +
                                   Config(ConfigType::FIGHTER_COLLECTION_COMPLETE_REWARD));
  ExpectRefused(AlreadyRewarded, "rewardTotemCollection", {{"category", family}});
  ExpectRefused(AlreadyRewarded, "rewardFighterCollection", {{"tribeID", 1}});
}

}  // namespace
}  // namespace pomble::server
