/*
 * Does a round of errands through server requests, one after another. Income and rewards come
 * first, so that the later steps can spend them on statues, the coin box, miracles and totems. The
 * steps decide by the user data and read it again after a request, so they count on Ask to return
 * with the reply already applied.
 */
#include "drive/Steward.h"

#include "drive/Requests.h"
#include "drive/TotemKeeper.h"
#include "game/data/DataManager.h"
#include "game/state/UserAchievementData.h"
#include "game/state/UserFaithData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserQuestData.h"
#include "model/rules/Lookups.h"

namespace pomble::drive {
namespace {

constexpr int kDailyMaterialsGoodsID = 22;

/// For each slot of the bar, the items that it would like there, the best first.
const std::array<std::vector<int>, UserMiracleDeckRecord::kSlots> kWishes{{{7}, {15, 2, 1}, {8}, {20}, {25, 21}}};

const GameTables& Tables() { return DataManager::tables(); }
const UserInfoData& Me() { return *UserInfoData::me(); }

void CollectIncome(Session& session) {
  Ask(session, "the coin box", APIConnecter::GetCoin);
  const bool isOffered = Me().Level >= Tables().goods.Find(kDailyMaterialsGoodsID)->OpenValue;
  if (isOffered && Me().DailyTicketDate <= APIConnecter::serverTime()) {
    Ask(session, "the daily materials", [](auto reply) { APIConnecter::BuyGoods(kDailyMaterialsGoodsID, reply); });
  }
}

void ClaimRewards(Session& session) {
  Ask(session, "the quests", APIConnecter::GetAllquest);
  for (const auto& quest : SharedList<UserQuestData>(UserQuestData::list())) {
    if (quest->QuestStatus != UserQuestStatus::Clear) continue;
    Ask(session, "a quest's reward", [&](auto reply) { APIConnecter::GetQuestReward(quest->QuestID, reply); });
  }
  for (const auto& chain : SharedList<UserAchievementData>(UserAchievementData::list())) {
    // One level of each chain is claimed in a round: with 2 rewarded and 4 cleared, level 3 is
    // claimed now and level 4 is left for the next round.
    if (chain->RewardedLevel >= chain->ClearedLevel) continue;
    const int id = FindAchievement(Tables(), chain->AchievementGroupID, chain->RewardedLevel + 1)->AchievementID;
    Ask(session, "an achievement's reward", [=](auto reply) { APIConnecter::GetAchievementReward(id, reply); });
  }
}

void BuildStatues(Session& session) {
  for (const auto& part : Tables().faith) {
    const auto statue = UserFaithData::GetData(part->GroupID);
    if (statue && statue->HasPart(part->Parts)) continue;
    // The parts are bought in the table's order. The first one that costs too much ends the round,
    // so tokens are saved for it and not spent on a cheaper part further on.
    if (part->RequireFaithToken > Me().FaithToken) return;
    Ask(session, "a statue's part", [&](auto reply) { APIConnecter::BuyFaithPart(part->GroupID, part->Parts, reply); });
  }
}

/// Answers whether the next box is open, but more materials must be saved for it.
bool UpgradeCoinBox(Session& session) {
  const auto box = Tables().coinbox.Find(Me().CoinBoxLevel);
  if (!Tables().coinbox.Find(box->BoxID + 1) || Me().Level < box->NeedLevel) return false;
  // The row of the present box holds the price of the next. Only a lack of materials answers true;
  // with no next box, or too low a level, there is nothing to save for yet.
  if (Me().Mat1 < box->NeedMat1 || Me().Mat2 < box->NeedMat2 || Me().Mat3 < box->NeedMat3) return true;
  Ask(session, "the next coin box", APIConnecter::UpgradeCoinBox);
  return false;
}

int LevelOf(int itemID) {
  const auto item = UserItemData::GetData(itemID);
  return item ? item->Level : 0;
}

void UpgradeMiracle(Session& session, int itemID) {
  // Climbs one level at a time until the table, the player's level or the coins stop it. An item
  // not yet owned counts as level 0, so the first request is for level 1.
  while (const auto next = FindItemLevel(Tables(), itemID, LevelOf(itemID) + 1)) {
    if (next->OpenLevel > Me().Level || next->Price > Me().Coin) return;
    Ask(session, "a miracle's level", [=](auto reply) { APIConnecter::UpgradeItem(itemID, reply); });
  }
}

void TendMiracles(Session& session) {
  UserMiracleDeckRecord deck;
  for (int slot = 0; slot < Me().levelData()->SlotCount; ++slot) {
    for (const int itemID : kWishes.at(slot)) {
      UpgradeMiracle(session, itemID);
      // An item still at level 0 could not be had, so the next wish is tried: in the second slot
      // 15, then 2, then 1. Once one is owned, the wishes after it get no coins for this slot.
      if (LevelOf(itemID) == 0) continue;
      deck.Set(slot, itemID);
      break;
    }
  }
  // A deck that would not change costs no request.
  if (deck.slots() == UserMiracleDeckData::GetData(DeckType::Me)->slots()) return;
  const auto chosen = MakeShared<UserMiracleDeckData>(deck);
  Ask(session, "the miracle deck", [&](auto reply) { APIConnecter::EquipMiracle(chosen, reply); });
  UserMiracleDeckData::SetData(deck);
}

}  // namespace

void RunErrands(Session& session) {
  CollectIncome(session);
  ClaimRewards(session);
  BuildStatues(session);
  const bool isSavingMaterials = UpgradeCoinBox(session);
  TendMiracles(session);

  const TotemKeeper keeper(session);
  keeper.CollectBoxes();
  keeper.BuyTicket();
  keeper.EquipBest();
  keeper.ClearOutSpares();
  // Box orders wait while the coin box lacks only materials, so that they do not use up what is
  // being saved.
  if (!isSavingMaterials) keeper.OrderBoxes();
  keeper.UpgradeDeck();
}

}  // namespace pomble::drive
