/*
 * Checks object pools, number lists and the lookup of sprites by number. The pool tests take,
 * return and destroy objects in a set order and then look at which one comes back. The sprite
 * tests run in two directions: a few numbers are compared with expected names, and the packaged
 * tables are walked to see that the numbers they use lead to a picture.
 */
#include "game/battle/UnitWeapon.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourceCommon.h"
#include "game/core/ResourceLobby.h"
#include "game/core/ResourcePvP.h"
#include "game/core/SUtil.h"
#include "game/core/VestaObjectPool.h"
#include "game/data/DataManager.h"
#include "model/tables/GameTables.h"
#include "support/EngineTest.h"

namespace pomble {
namespace {

using PoolTest = EngineTest;
using RegistryTest = EngineTest;

TEST_F(PoolTest, SceneObjectsAreMadeOnDemandReusedLastFirstAndSkippedOnceDead) {
  VestaObjectPool<Image> pool;
  // Without a loaded prototype there is nothing to copy, so a request gives null.
  EXPECT_FALSE(pool.Request());
  pool.SetParent(canvas());
  pool.Load(InstantiateText(R"(<Image sprite="white"/>)")->Get<Image>(), 2, VestaObjectPool<Image>::Deactivate);
  // Two copies were made in advance, so the third request has to create one. It goes through
  // Deactivate as well, which is why it comes out inactive.
  const std::array taken{pool.Request(), pool.Request(), pool.Request()};
  EXPECT_EQ(canvas()->childCount(), 3);
  EXPECT_FALSE(taken[2]->node().activeSelf());

  for (const auto& image : taken) pool.Return(image);
  // This one was returned last and would be handed out next. Since it is dead, the pool must pass
  // over it and give the one returned before it.
  taken[2]->node().Destroy();
  EXPECT_EQ(pool.Request(), taken[1]);

  pool.Dispose();
  // An object that comes back after Dispose is not taken in, so late returns cannot fill the pool
  // again.
  pool.Return(taken[1]);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_FALSE(pool.Request());
}

TEST_F(PoolTest, OnlyABattleHasShieldsAndBlowpipes) {
  for (const WeaponType type : {WeaponType::Shield, WeaponType::Blow}) {
    // Loads again for each type, because LoadLobby at the end of the previous pass has taken the
    // battle weapons away.
    ResourceCommon::Load();
    EXPECT_EQ(ResourceCommon::GetWeapon(type, nullptr)->type(), type);
    ResourceCommon::LoadLobby();
    EXPECT_FALSE(ResourceCommon::GetWeapon(type, nullptr));
  }
}

TEST_F(PoolTest, ASecondReleaseIsReportedAndNotKept) {
  SObjectPool<std::string> pool(nullptr, [](std::string& text) { text.clear(); });
  const auto first = pool.Get();
  *first = "used";
  // The result is dropped, but the pool still counts it as active, since it was never released.
  pool.Get();
  pool.Release(first);
  pool.Release(first);
  // Accounts for the error logged by the second release, which would otherwise fail the test.
  ExpectErrors(1);
  // Two strings were made, one is out and one is back. Keeping the second release would give two
  // inactive, and the same string could then be handed to two users.
  EXPECT_EQ(std::tuple(pool.countAll(), pool.countActive(), pool.countInactive()), std::tuple(2, 1, 1));
  EXPECT_EQ(*pool.Get(), "");
}

TEST(SUtilTest, ListsOfNumbers) {
  // The middle number does not fit into 32 bits.
  EXPECT_EQ(SUtil::ListToStr(std::vector<int64_t>{3, 10'000'000'000, -7}), "3,10000000000,-7");
  std::vector values{1, 2};
  // Empty text leaves the list as it was instead of clearing it.
  SUtil::StrToList("", values);
  EXPECT_EQ(values, (std::vector{1, 2}));
  SUtil::StrToList("5,6", values);
  EXPECT_EQ(values, (std::vector{5, 6}));
  // A failure is not undone: the old contents are gone and the numbers read before the damage
  // remain, here the 7. Trailing characters as in 8x are damage too.
  for (const auto* damaged : {"7,,8", "7,", "7,8x"}) {
    EXPECT_THROW(SUtil::StrToList(damaged, values), std::invalid_argument) << damaged;
    EXPECT_EQ(values, std::vector{7});
  }
}

TEST_F(RegistryTest, NumbersLeadToTheRightSprites) {
  const TotemRow wing{.AssetID = 9, .TotemType = static_cast<int>(TotemType::Wing)};
  // Tribes 4 and 5 lie on either side of a change of folder, and item numbers without a picture
  // fall back to picture 0.
  const std::pair<Sprite, std::string_view> cases[] = {
      {ResourceCommon::GetMask(4, 4), "fighter/mask1/4_4"},
      {ResourceCommon::GetMask(5, 1), "fighter/mask2/5_1"},
      {ResourceCommon::GetItemImage(99'999), "fighter/item/0"},
      {ResourceCommon::GetItemIconImage(-1), "icons/item/0"},
      {ResourceCommon::GetTotemImage(wing), "totem/3/wing_2"},
      {ResourceCommon::GetTotemIconImage(wing), "totem/3/wing_2_icon"},
      {ResourceCommon::GetPvPTierIconImage(26), "icons/pvptier/25"},
      {ResourceCommon::GetProjectileImage(WeaponType::Bow), "fighter/projectile/2"},
  };
  for (const auto& [sprite, name] : cases) EXPECT_EQ(sprite.name(), name);
  // These lookups have no fallback picture and return an empty sprite.
  EXPECT_FALSE(ResourceCommon::GetBuffIconImage(0));
  EXPECT_FALSE(ResourceCommon::GetSkillItem(9));
}

// A sprite that does not exist is logged as an error, which fails the test.
TEST_F(RegistryTest, EveryNumberInUseHasItsPicture) {
  DataManager::LoadPackaged();
  const GameTables& tables = DataManager::tables();
  // The returned sprites can be ignored in these loops, because the lookup itself reports a
  // missing one.
  for (const auto& row : tables.goods) ResourceLobby::GetGoodsSprite(row->AssetID);
  for (const auto& row : tables.coinbox) ResourceLobby::GetCoinBoxSprite(row->BoxID);
  for (const auto& row : tables.skill) ResourceCommon::GetSkillIconImage(row->SkillID);
  for (const auto& row : tables.buff) ResourceCommon::GetBuffIconImage(row->IconID);
  for (const auto& row : tables.totem) {
    ResourceCommon::GetTotemImage(*row);
    ResourceCommon::GetTotemIconImage(*row);
  }
  for (const auto& row : tables.pvptier) {
    ResourceCommon::GetPvPTierIconImageByID(row->IconID);
    ResourcePvP::GetTierFrameSprite(row->Grade);
  }
  for (int grade = 1; grade <= 4; ++grade) {
    for (const auto& row : tables.tribe) ResourceCommon::GetMask(row->TribeID, grade);
  }

  // Each entry holds a lookup with its first and last number, both included. These ranges are
  // written out here instead of being read from a table, so a new picture needs its range
  // extended.
  const std::tuple<Sprite (*)(int), int, int> families[] = {
      {ResourceCommon::GetRewardImage, 1, 15},         {ResourceCommon::GetTierIconImage, 1, 10},
      {ResourceLobby::GetSculptureSprite, 0, 3},       {ResourceLobby::GetTotemFragSprite, 0, 2},
      {ResourceLobby::GetStageTitleSprite, 1, 4},      {ResourceLobby::GetTotemTypeSprite, 1, 3},
      {ResourceLobby::GetTotemInvenFrameSprite, 1, 4}, {ResourceLobby::GetArenaFlagSprite, 0, 1},
      {ResourceLobby::GetArenaTitleSprite, 1, 2},      {ResourceLobby::GetLeagueTagSprite, 0, 1},
      {ResourceLobby::GetTotemRibbonSprite, 1, 4},     {ResourceLobby::GetTotemFrameSprite, 1, 4},
      {ResourcePvP::GetRankframeSprite, -1, 5},        {ResourcePvP::GetFighterGradeIconSprite, 0, 4},
  };
  for (const auto& [get, first, last] : families) {
    for (int number = first; number <= last; ++number) EXPECT_TRUE(get(number));
  }
}

}  // namespace
}  // namespace pomble
