/*
 * Answers questions about store goods, coin boxes, user levels and config values, mostly by
 * passing the shared tables to the rule functions and casting the row found back to its front
 * type. Store lists are filtered by CheckOpenGoods, which gathers the player's state for the rule,
 * and then sorted. Limited offers also draw from the shared random generator, so their result
 * depends on its seed and on the order of the draws.
 */
#include <algorithm>
#include <tuple>

#include "game/data/Data_CoinBox.h"
#include "game/data/Data_Config.h"
#include "game/data/Data_Goods.h"
#include "game/data/Data_UserLevel.h"
#include "game/data/Draw.h"
#include "game/data/Fronts.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserGoodsData.h"
#include "game/state/UserInfoData.h"
#include "model/rules/Formulas.h"
#include "model/rules/Lookups.h"

namespace pomble {

using fronts::As;
using fronts::tables;

namespace {

constexpr int kLimitedGroups = 3;

template <class Predicate>
SharedList<Data_Goods> OpenGoodsWhere(Predicate matches) {
  // A list of its own, so erasing from it leaves the table whole.
  SharedList<Data_Goods> goods = Data_Goods::GetAll();
  std::erase_if(goods, [&](const auto& row) { return !matches(*row) || !Data_Goods::CheckOpenGoods(row); });
  return goods;
}

SharedList<Data_Goods> InStoreOrder(SharedList<Data_Goods> goods) {
  // Negating Group puts higher groups first, while Category and Priority rise. The stable sort
  // keeps rows that tie on all three in their earlier order.
  std::ranges::stable_sort(goods, {},
                           [](const auto& row) { return std::tuple(-row->Group, row->Category, row->Priority); });
  return goods;
}

template <class Predicate>
int FirstLevelWhere(Predicate matches) {
  const auto row = tables().userlevel.FindIf(matches);
  return row ? row->Level : -1;
}

}  // namespace

Shared<Data_Goods> Data_Goods::GetData(std::string_view productID) {
  return As<Data_Goods>(FindGoodsByProduct(tables(), productID));
}

const Shared<Data_Goods>& Data_Goods::empty() {
  static const auto row = MakeShared<Data_Goods>();
  return row;
}

bool Data_Goods::CheckOpenGoods(const Shared<Data_Goods>& row) {
  const auto me = UserInfoData::me();
  const auto area = UserAreaData::GetLastArea();
  // The checks on row and player come first, so a null in either gives false before it is
  // dereferenced. With no last area, the league counts as 0.
  return row && me &&
         IsGoodsOpen(tables(), *row, *me, area ? area->LeagueID : 0, UserGoodsData::GetData(row->GoodsID).get(),
                     me->playDay());
}

bool Data_Goods::CheckOpenGoods(int goodsID) { return CheckOpenGoods(GetData(goodsID)); }

SharedList<Data_Goods> Data_Goods::GetGoodsList(StorePanelType tab) {
  // Values below Normal, or from All upward, name no single tab and so switch the panel filter
  // off.
  const bool takesAll = tab < StorePanelType::Normal || tab >= StorePanelType::All;
  return InStoreOrder(
      OpenGoodsWhere([&](const GoodsRow& row) { return takesAll || row.PanelType == static_cast<int>(tab); }));
}

SharedList<Data_Goods> Data_Goods::GetLimitedGoodsList() {
  // Seeding with the play day makes the draws repeat through the day, as long as the open goods
  // stay the same.
  Random::Seed(UserInfoData::me()->playDay());
  SharedList<Data_Goods> offers;
  for (int group = 1; group <= kLimitedGroups; ++group) {
    const auto candidates = OpenGoodsWhere([&](const GoodsRow& row) { return row.Group == group; });
    // A group with nothing open yields no offer, so the list may hold fewer than three.
    if (candidates.empty()) continue;
    const auto drawn = DrawByWeight(candidates, &GoodsRow::LimitedProb);
    // The draw gives nothing when it lands on the total; the first candidate then stands in, so
    // the group still has its offer.
    offers.push_back(drawn ? drawn : candidates.front());
  }
  return InStoreOrder(std::move(offers));
}

// Uses the row count as the key of the top row, which holds only while keys run from 1 without
// gaps: with 10 rows it asks for 10.
Shared<Data_CoinBox> Data_CoinBox::max() { return GetData(table().size()); }

Shared<Data_UserLevel> Data_UserLevel::GetData(int level) { return As<Data_UserLevel>(FindUserLevel(tables(), level)); }

Shared<Data_UserLevel> Data_UserLevel::max() { return GetData(table().size()); }

int Data_UserLevel::GetUserLevel(int curLevel, int totalFollower) {
  return LevelForFollowers(tables(), curLevel, totalFollower);
}

int Data_UserLevel::GetTotemStepUnlockLevel(int step) {
  // Needs an exact match, unlike the two lookups below, where a row that grants more than asked
  // will also do.
  return FirstLevelWhere([&](const UserLevelRow& row) { return row.TotemStep == step; });
}

int Data_UserLevel::GetItemSlotUnlockLevel(int slotIndex) {
  // With slot counts of 2, 2 and 3 on levels 1 to 3, slot 3 gives level 3.
  return FirstLevelWhere([&](const UserLevelRow& row) { return row.SlotCount >= slotIndex; });
}

int Data_UserLevel::GetTotemUpgradeUnlockLevel(int totemLevel) {
  return FirstLevelWhere([&](const UserLevelRow& row) { return row.MaxTotemLevel >= totemLevel; });
}

SharedList<Data_UserLevel>& Data_UserLevel::GetTitleList() {
  curList().clear();
  // Keeps the first row of each run of equal neighbouring titles: A, A, B gives rows 1 and 3. A
  // title that returns after another one is listed again.
  std::ranges::unique_copy(list(), std::back_inserter(curList()), {}, [](const auto& row) { return row->Title; });
  return curList();
}

// One list shared by all callers; the next GetTitleList call refills it, so a reference kept from
// before sees the new contents.
SharedList<Data_UserLevel>& Data_UserLevel::curList() {
  static SharedList<Data_UserLevel> rows;
  return rows;
}

float Data_Config::GetData(ConfigType type) { return ConfigValue(tables(), type); }

int Data_Config::GetInt(ConfigType type) { return ConfigInt(tables(), type); }

}  // namespace pomble
