/*
 * Copies the cached statues into plain records and sums them anew on each call, so a caller that
 * needs several effects does better to keep one result of bonuses.
 */
#include "game/state/UserFaithData.h"

#include "game/data/DataManager.h"
#include "model/rules/Formulas.h"

namespace pomble {

int UserFaithData::GetEffectAmount(FaithEffect effect) { return bonuses()[effect]; }

FaithBonuses UserFaithData::bonuses() {
  std::vector<UserFaithRecord> statues;
  for (const auto& statue : list()) statues.push_back(*statue);
  return SumFaithBonuses(DataManager::tables(), statues);
}

}  // namespace pomble
