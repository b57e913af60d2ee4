/*
 * Follows items from the drop to the hand, through use, throwing and breaking, and back to the
 * ground. Drop puts an item into the arena, and Hand also waits until the fighter standing there
 * holds it. An item lying in the arena is in unitItemList and a flying one in throwItemList, so
 * the tests read from these lists where it went.
 */
#include "game/battle/ThrowItem.h"
#include "game/battle/UnitItem.h"
#include "game/data/ConfigItem.h"
#include "support/BattleTest.h"

namespace pomble {
namespace {

constexpr int kStone = 1;
constexpr int kAxe = 2;
constexpr int kSpear = 3;
constexpr int kApple = 7;

class ItemTest : public BattleTest {
 protected:
  static void Drop(int itemID, float x) { RoleManager::UseMiracle(MakeShared<UserItemData>(itemID, 1), {x, 0}, true); }

  void Hand(int itemID, UnitFighter& unit) {
    Drop(itemID, unit.position().x);
    // Pick-up happens by itself in simulated time, so the unit must be free to take items, with no
    // BanItem on it.
    ASSERT_TRUE(SimulateUntil([&] { return unit.weapon->data->ItemID == itemID; }, 2));
  }
};

TEST_F(ItemTest, DroppedFoodIsEatenUnlessPickUpsAreBanned) {
  Stage({.fighters = {Plain(), Plain()}}, 4);
  me().data->curHp = foe().data->curHp = 1;
  Give(foe(), BuffType::BanItem, 0);
  Drop(kApple, me().position().x);
  Drop(kApple, foe().position().x);
  Simulate(2);
  EXPECT_GT(me().data->curHp, 1);
  EXPECT_EQ(foe().data->curHp, 1);
  EXPECT_EQ(env().unitItemList.size(), 1u);
}

TEST_F(ItemTest, ItemsComeToRestInsideTheArenaAndGiftsNearTheirTarget) {
  Stage();
  Drop(kAxe, 9);
  RoleManager::CrowdDropItem(MakeShared<UserItemData>(kApple, 1), {-7, 1}, {-3, -1});
  Simulate(3);
  EXPECT_NEAR(env().unitItemList.at(0)->node().position().x, 7.6f, 0.05f);
  EXPECT_NEAR(env().unitItemList.at(1)->node().position().x, -3, 0.5f);
  EXPECT_TRUE(env().HasItem(me()));
  EXPECT_EQ(env().GetNearItem(me()), env().unitItemList[1]) << "the foe stands before the axe";
}

TEST_F(ItemTest, AWeaponIsPickedUpUsedAndBroken) {
  Stage();
  Hand(kAxe, me());
  const int uses = Data_Equip::GetData(kAxe)->Count;
  foe().data->isImmortal = true;
  for (int blow = 0; blow < uses; ++blow) {
    EXPECT_FALSE(me().IsDefaultWeapon());
    // Both are put back so that each blow starts from the same gap of 1.2. The axe must last
    // through exactly its Count of blows and leave nothing on the ground when it breaks.
    me().node().SetX(0);
    foe().node().SetX(1.2f);
    me().Act(UnitAction::Attack, true);
    ASSERT_TRUE(Finish(me()) && Finish(foe()));
  }
  EXPECT_TRUE(me().IsDefaultWeapon());
  EXPECT_TRUE(me().weapon->node().isActive());
  EXPECT_TRUE(env().unitItemList.empty());
}

TEST_F(ItemTest, AWeaponTakenDuringAGuardWaitsAndThenReplacesTheParkedOne) {
  Stage({.fighters = {Plain(), Plain()}}, 7);
  Hand(kAxe, me());
  me().Act(UnitAction::Shield, true);
  // The shield is in hand now, yet the reach still comes from the axe, which is parked meanwhile.
  EXPECT_EQ(me().GetStatus(UnitStatus::AtkRange), Data_Equip::GetData(kAxe)->AtkRange);
  Drop(kSpear, me().position().x);
  ASSERT_TRUE(SimulateUntil([] { return me().invenWeapon->data->ItemID == kSpear; }, 1));
  EXPECT_TRUE(me().IsSubWeapon());
  ASSERT_EQ(env().unitItemList.size(), 1u);
  EXPECT_EQ(env().unitItemList[0]->itemData->ItemID, kAxe);
  // Without the ban the fighter could pick up the axe lying at its feet, and the last check would
  // no longer show that the parked spear came back to hand.
  Give(me(), BuffType::BanItem, 0);
  ASSERT_TRUE(Finish(me()));
  EXPECT_EQ(me().weapon->data->ItemID, kSpear);
}

TEST_F(ItemTest, AThrownWeaponHitsAndFallsBackWithOneUseLess) {
  Stage({.fighters = {Plain(), Plain()}}, 5);
  Hand(kAxe, me());
  const int uses = me().weapon->remainCount;
  me().Act(UnitAction::ThrowItem, true);
  ASSERT_TRUE(SimulateUntil([] { return HpLost(foe()) > 0; }, 2));
  EXPECT_TRUE(me().IsDefaultWeapon());
  EXPECT_TRUE(env().throwItemList.empty());
  // The throw itself costs one use, and what is left carries over to the item on the ground.
  EXPECT_EQ(env().unitItemList.at(0)->remainCount, uses - 1);
}

TEST_F(ItemTest, AThrownSpearFliesPointFirstAndOtherWeaponsTumble) {
  for (const int itemID : {kSpear, kAxe}) {
    Stage({.fighters = {Plain(), Plain()}}, 5);
    Hand(itemID, me());
    me().Act(UnitAction::ThrowItem, true);
    ASSERT_TRUE(SimulateUntil([] { return !env().throwItemList.empty(); }, 1));
    const ThrowItem& thrown = *env().throwItemList.at(0);
    const float spriteY = thrown.node().Find("sprItem")->localPosition().y;
    // The axe keeps its sprite at the pivot of its type and must not stand at 90 degrees, while
    // the spear's sprite sits at 0 and its node is turned by exactly that angle.
    const float pivot = ConfigItem::weaponCenterPivotDic.at(Data_Equip::GetData(itemID)->equipType());
    EXPECT_EQ(spriteY, itemID == kSpear ? 0 : pivot) << itemID;
    EXPECT_EQ(std::abs(thrown.node().localRotation()) == 90, itemID == kSpear) << itemID;
  }
}

TEST_F(ItemTest, AThrowBrokenOffIntoIdleKeepsTheWeapon) {
  Stage({.fighters = {Plain(), Plain()}}, 5);
  Hand(kAxe, me());
  me().Act(UnitAction::ThrowItem, true);
  // The striking frame and the end of the motion come in the same step.
  me().anim->ChangeMotion(UnitMotion::Idle);
  // The flag goes up after Idle has replaced the throw, so the flag alone must not let go of the
  // axe.
  me().data->atkTime = true;
  ASSERT_TRUE(Finish(me()));
  EXPECT_EQ(me().weapon->data->ItemID, kAxe);
  EXPECT_TRUE(env().throwItemList.empty());
}

TEST_F(ItemTest, AStoneIsThrownAsAnAttackAndAMissEndsAtTheWall) {
  Stage({.fighters = {Plain(), Plain()}}, 5);
  Hand(kStone, me());
  // With its collider off the foe cannot stop the stone, which flies on to the wall.
  foe().colBody->SetEnabled(false);
  me().Act(UnitAction::Attack, true);
  ASSERT_TRUE(SimulateUntil([] { return !env().throwItemList.empty(); }, 1));
  EXPECT_TRUE(SimulateUntil([] { return env().throwItemList.empty(); }, 1.5f));
  EXPECT_EQ(HpLost(foe()), 0);
}

TEST_F(ItemTest, AShieldStaysWithItsFighterOverARoundReset) {
  Stage();
  me().Act(UnitAction::Shield, true);
  const auto shield = me().weapon;
  // UseWeapon must leave the shield in hand, and after the reset the foe must get a shield of its
  // own rather than this hidden one.
  me().UseWeapon();
  EXPECT_EQ(me().weapon, shield);
  me().ResetAll();
  EXPECT_FALSE(shield->node().isActive());
  foe().Act(UnitAction::Shield, true);
  EXPECT_NE(foe().weapon, shield);
}

}  // namespace
}  // namespace pomble
