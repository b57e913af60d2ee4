/*
 * Turns what a client reports about a fight into coins, miracle counts and quest progress, and
 * reads bonuses and grades from the player's own records. Reported figures are bounded before they
 * count: coins by what the crowd can drop, miracles by ownership and a ceiling. SetBonus feeds the
 * coin payout, and the play counts in the collection entries are what TribeGrade adds up.
 */
#include "server/rules/Fights.h"

#include "model/Numbers.h"

namespace pomble::server {
namespace {

constexpr int kMaxReportedCoins = 100'000'000;
constexpr int kMaxUsesOfOneMiracle = 10'000;

// Null unless body, mask and wing are all found, so a partly filled floor gives no bonus.
Shared<TotemSetRow> SetOnFloor(Player& player, int floor) {
  const auto body = player.FindTotem(player.totemDeck().GetTotem(floor, TotemType::Body));
  const auto mask = player.FindTotem(player.totemDeck().GetTotem(floor, TotemType::Mask));
  const auto wing = player.FindTotem(player.totemDeck().GetTotem(floor, TotemType::Wing));
  return body && mask && wing ? FindTotemSet(player.tables, body->TotemID, mask->TotemID, wing->TotemID) : nullptr;
}

}  // namespace

float SetBonus(Player& player, TotemSetEffect effect) {
  float best = 0;
  for (int floor = 0; floor < UserTotemDeckRecord::kFloors; ++floor) {
    const auto set = SetOnFloor(player, floor);
    // Floors compete and do not add up: effects of 0.1 and 0.2 give 0.2.
    if (set && set->setEffect() == effect) best = std::max(best, set->SetEffectValue);
  }
  return best;
}

void PayPickedCoins(Player& player, const Request& request, int coinsPerBalloon) {
  auto picked = request.Counts("getitem", kMaxReportedCoins);
  // The cap applies before the set bonus, so the sum paid may exceed it: with a cap of 300, a
  // report of 500 counts as 300 and the bonus is added to that.
  const int coins = std::min(picked[static_cast<int>(RewardType::Coin)], kMaxCoinBalloons * coinsPerBalloon);
  const int paid = WithSetBonus(coins, SetBonus(player, TotemSetEffect::BonusCoin));
  player.Give(RewardType::Coin, paid);
  player.CountForQuests(QuestCompleteType::GetCoin, paid);
}

void CountMiracles(Player& player, const Request& request, int ItemRecordTransferData::* column) {
  for (const auto [itemID, uses] : request.Counts("ingamestats", kMaxUsesOfOneMiracle, "itemUseCounts")) {
    if (uses == 0 || !FindRecord(player.items(), &UserItemRecord::ItemID, itemID)) continue;
    Increase(EnsureRecord(player.itemUses(), &ItemRecordTransferData::ItemID, itemID).*column, uses);
    Increase(player.user().TotalMiracleUse, uses);
    player.CountForQuests(QuestCompleteType::UseMiracle, uses, itemID);
  }
}

FighterCollectionTransferData& CollectionEntry(Player& player, int tribeID, int grade) {
  for (auto& entry : player.fighters()) {
    if (entry.TribeID == tribeID && entry.Grade == grade) return entry;
  }
  // The caller gets a reference into the player's list, and adding another entry may move it.
  return player.fighters().emplace_back(FighterCollectionTransferData{.TribeID = tribeID, .Grade = grade});
}

// Plays in all grades add up, weighted by grade, and are cut to a whole number only at the end.
// FavorID 1 means grade 0.
int TribeGrade(Player& player, int tribeID) {
  double exp = 0;
  for (const auto& entry : player.fighters()) {
    if (entry.TribeID == tribeID)
      exp += static_cast<double>(entry.PlayCount) * FavorabilityExpPerPlay(player.tables, entry.Grade);
  }
  return FindFavorabilityByExp(player.tables, TruncateToInt(exp))->FavorID - 1;
}

}  // namespace pomble::server
