/*
 * Answers lookups on fighters, tribes, favorability, statuses and acts. The methods mostly pass
 * `tables()` or their own `table()` to a shared rule and cast what it finds back to the `Data_*`
 * type with `As`. Stage fighters go through one static list that is refilled at each request.
 */
#include "engine/io/Format.h"
#include "game/data/Data_Act.h"
#include "game/data/Data_Fighter.h"
#include "game/data/Data_Status.h"
#include "game/data/Data_Tribe.h"
#include "game/data/Data_TribeFavorability.h"
#include "game/data/Draw.h"
#include "game/data/Fronts.h"
#include "model/rules/Formulas.h"
#include "model/rules/Lookups.h"

namespace pomble {

using fronts::As;
using fronts::tables;

void Data_Fighter::SetData(const Shared<Data_Fighter>& row) {
  table().Put(row);
  // `list()` and `GetAll()` read a separate copy of the rows, so without this they would miss the
  // row just put.
  Relist();
}

SharedList<Data_Fighter>& Data_Fighter::GetStageFighterList(int area, int grade, int level) {
  // The caller gets a reference to the shared list, so the next request changes what it sees.
  return curList() = As<Data_Fighter>(FindStageFighters(tables(), area, grade, level));
}

SharedList<Data_Fighter>& Data_Fighter::curList() {
  static SharedList<Data_Fighter> rows;
  return rows;
}

int Data_Tribe::GetAllTribeCount() { return table().size(); }

Shared<Data_Tribe> Data_Tribe::GetRandomTribe(int areaID) {
  return As<Data_Tribe>(DrawAny(FindTribeCandidates(tables(), areaID)));
}

std::vector<int>& Data_Tribe::skillList() {
  // Built at first use, then kept. IDs of 7, 0, 9, 0, 0 become {7, 9}.
  if (mSkillList.empty()) {
    mSkillList = {SkillID1, SkillID2, SkillID3, SkillID4, SkillID5};
    std::erase(mSkillList, 0);
  }
  return mSkillList;
}

std::string Data_Tribe::GetBonusStatusToString(UnitStatus status) const {
  using enum UnitStatus;
  const bool isPercent =
      status == AtkPower || status == Hp || status == Speed || status == CriProb || status == CriPower;
  if (!isPercent && status != Stamina) return "";

  const float bonus = (*this)[status];
  // A percentage is stored as a fraction: 0.15 becomes "15%", and the green branch adds the plus.
  // A negative number brings its own minus.
  std::string text = isPercent ? Format("{0:N0}%", bonus * 100) : Format("{0:N0}", bonus);
  if (bonus > 0) return "<color=#8ED931>+" + text + "</color>";
  if (bonus < 0) return "<color=#AA3443>" + text + "</color>";
  return text;
}

// Takes the first row, so it depends on the table's order, while `max` compares NeedExp.
Shared<Data_TribeFavorability> Data_TribeFavorability::min() { return As<Data_TribeFavorability>(table().first()); }

Shared<Data_TribeFavorability> Data_TribeFavorability::max() {
  return As<Data_TribeFavorability>(table().Highest(&TribeFavorabilityRow::NeedExp));
}

Shared<Data_TribeFavorability> Data_TribeFavorability::GetDataByExp(int exp) {
  return As<Data_TribeFavorability>(FindFavorabilityByExp(tables(), exp));
}

float Data_TribeFavorability::GetFavorabilityAmount(int exp) { return FavorabilityProgress(tables(), exp); }

float Data_Status::GetValue(UnitStatus status) {
  const auto row = GetData(static_cast<int>(status));
  return row ? row->MaxValue : 0;
}

Shared<Data_Act> Data_Act::GetData(UnitAction action) { return TableFront::GetData(static_cast<int>(action)); }

}  // namespace pomble
