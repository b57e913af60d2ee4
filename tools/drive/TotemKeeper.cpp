/*
 * Deals with the smith and the altar through server requests, judging each one by the player's
 * current state and storing nothing of its own. Totems are ranked by their present power plus
 * their power at the level cap: the front of that ranking fills the deck, and the tail of what is
 * outside it is merged or sold. EquipBest also replaces the local deck, which ClearOutSpares and
 * UpgradeDeck then go by.
 */
#include "drive/TotemKeeper.h"

#include "drive/Requests.h"
#include "game/data/DataManager.h"
#include "game/data/Data_Totem.h"
#include "game/state/UserFaithData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "model/rules/Lookups.h"
#include "model/rules/Prices.h"

namespace pomble::drive {
namespace {

constexpr int kTicketGoodsID = 2;
constexpr int kGoldenTicketGoodsID = 5;
/// How many levels before the golden ticket opens it starts to save for it.
constexpr int kSavingLevels = 7;
/// The smith's level from which he merges, and makes several boxes at once.
constexpr int kSkilledSmith = 3;
// Also serves ClearOutSpares as the free room below which it sells, and as the most totems it
// sells in one go.
constexpr int kMaxBoxes = 5;
constexpr size_t kMergedTotems = 4;
// A part's position here is its column in the deck, and EquipBest relies on the body being first.
constexpr std::array kParts{TotemType::Body, TotemType::Mask, TotemType::Wing};

using Totems = SharedList<UserTotemData>;

const GameTables& Tables() { return DataManager::tables(); }
const UserInfoData& Me() { return *UserInfoData::me(); }
const UserTotemDeckData& Deck() { return *UserTotemDeckData::GetData(DeckType::Me); }
int GradeOf(const UserTotemData& totem) { return totem.totemData()->Grade; }
int FreeRoom() { return Me().InvenCount() - static_cast<int>(UserTotemData::list().size()); }
bool IsSmithSkilled() { return SmithLevel(Tables(), Me()) >= kSkilledSmith; }

// The lower of the grade's limit and the player's: with 20 and 15, the cap is 15.
int LevelCap(const UserTotemData& totem) {
  return std::min(TotemMaxLevel(Tables(), GradeOf(totem)), Me().levelData()->MaxTotemLevel);
}

int PowerAt(const UserTotemData& totem, int level) { return TotemPower(Tables(), *totem.totemData(), level); }

/// Weighs what a totem is now and what upgrades could make of it alike.
int Promise(const Shared<UserTotemData>& totem) { return totem->status() + PowerAt(*totem, LevelCap(*totem)); }

int UpgradePrice(const UserTotemData& totem) {
  return TotemUpgradePrice(*Tables().totemprice.Find(totem.Level), GradeOf(totem), UserFaithData::bonuses());
}

/// The player's totems that pass the test, the most promising first.
Totems TotemsThat(const std::function<bool(const UserTotemData&)>& test) {
  Totems totems = UserTotemData::list();
  std::erase_if(totems, [&](const auto& totem) { return !test(*totem); });
  // Being stable, the sort leaves equal totems in the order of the player's list.
  std::ranges::stable_sort(totems, std::greater(), Promise);
  return totems;
}

/// The ids of the last `count`.
std::vector<std::int64_t> WorstOf(const Totems& totems, size_t count) {
  std::vector<std::int64_t> ids;
  // `last` must not be asked for more than the span holds, so a short list is taken whole.
  for (const auto& totem : std::span(totems).last(std::min(count, totems.size()))) ids.push_back(totem->ID);
  return ids;
}

}  // namespace

void TotemKeeper::CollectBoxes() const {
  // Material in the works marks an order under way. OrderBoxes holds back on the same value, so a
  // new order has to wait for this collection.
  if (Me().totalMat() == 0 || TotemBoxRemaining(Tables(), Me(), APIConnecter::serverTime()) > 0) return;
  Ask(mSession, "the smith's boxes", APIConnecter::GetTotemBox);
}

void TotemKeeper::OrderBoxes() const {
  if (Me().totalMat() > 0 || FreeRoom() <= 0) return;
  const std::array stock{Me().Mat1, Me().Mat2, Me().Mat3};
  const auto most = std::ranges::max_element(stock);
  const int perBox = FindTotemBoxByTotalMat(Tables(), Me().TotemTotalMat)->MinMat;
  // Stock and the smith's skill set the first limit, then the loop drops one box at a time until
  // the coins suffice. With 130 of a material, 50 a box and a skilled smith, it starts from
  // min(130 / 50, 5) = 2.
  int count = std::min(*most / perBox, IsSmithSkilled() ? kMaxBoxes : 1);
  while (count > 0 && QuoteTotemBox(Tables(), perBox, count).price > Me().Coin) --count;
  if (count == 0) return;
  std::array<int, kParts.size()> order{};
  // The whole order goes to the position of the fullest material, and the other two stay at zero.
  order.at(most - stock.begin()) = perBox * count;
  Ask(mSession, "an order of boxes",
      [&](auto reply) { APIConnecter::CreateTotemBox(order[0], order[1], order[2], count, reply); });
}

void TotemKeeper::BuyTicket() const {
  const auto golden = Tables().goods.Find(kGoldenTicketGoodsID);
  // If the golden ticket opens at level 20, the plain one is bought up to level 12. From 13 on the
  // golden one is chosen, and the next line holds the gems back until level 20.
  const auto ticket = Me().Level + kSavingLevels < golden->OpenValue ? Tables().goods.Find(kTicketGoodsID) : golden;
  if (Me().Level < ticket->OpenValue || Me().Gem < ticket->Price || FreeRoom() <= 0) return;
  Ask(mSession, "a ticket", [&](auto reply) { APIConnecter::BuyGoods(ticket->GoodsID, reply); });
}

void TotemKeeper::EquipBest() const {
  const auto deck = MakeShared<UserTotemDeckData>();
  // Bodies go in first, so that the deck already shows which floors have one when the masks and
  // wings follow.
  for (int part = 0; part < std::ssize(kParts); ++part) {
    const Totems best = TotemsThat([=](const auto& totem) { return totem.totemData()->totemType() == kParts[part]; });
    for (int floor = 0; floor < Me().levelData()->TotemStep && floor < std::ssize(best); ++floor) {
      // The altar takes a mask or a wing only where a body stands.
      if (part == 0 || deck->Get(floor, 0) != 0) deck->Set(floor, part, best[floor]->ID);
    }
  }
  if (Deck().Compare(deck)) return;
  Ask(mSession, "the totem deck", [&](auto reply) { APIConnecter::EquipTotem(deck, reply); });
  UserTotemDeckData::SetData(deck);
}

void TotemKeeper::ClearOutSpares() const {
  // The spares are listed afresh for each grade, as a merge may have changed what the player owns.
  // Each grade gets at most one merge per call.
  for (int grade = 1; IsSmithSkilled() && grade < static_cast<int>(TotemGrade::Legend); ++grade) {
    const Totems spares =
        TotemsThat([=](const auto& totem) { return !Deck().IsEquip(totem.ID) && GradeOf(totem) == grade; });
    if (spares.size() < kMergedTotems || Me().Mat4 < TotemMergePrice(Tables(), grade)) continue;
    Ask(mSession, "a merge", [&](auto reply) { APIConnecter::MergeTotem(WorstOf(spares, kMergedTotems), reply); });
  }
  if (FreeRoom() >= kMaxBoxes) return;
  const auto sold = WorstOf(TotemsThat([](const auto& totem) { return !Deck().IsEquip(totem.ID); }), kMaxBoxes);
  Ask(mSession, "a sale", [&](auto reply) { APIConnecter::SellTotem(sold, reply); });
}

void TotemKeeper::UpgradeDeck() const {
  // An upgrade that adds 30 power for 200 coins scores 0.15 and beats one that adds 50 for 500, at
  // 0.1.
  const auto gainPerCoin = [](const Shared<UserTotemData>& totem) {
    return static_cast<float>(PowerAt(*totem, totem->Level + 1) - totem->status()) / UpgradePrice(*totem);
  };
  // Chooses anew after each upgrade, since the totem's next gain and price differ. It stops once
  // the best choice is too dear, without turning to a cheaper one.
  while (true) {
    const Totems growing =
        TotemsThat([](const auto& totem) { return Deck().IsEquip(totem.ID) && totem.Level < LevelCap(totem); });
    if (growing.empty()) return;
    const auto best = std::ranges::max(growing, {}, gainPerCoin);
    if (UpgradePrice(*best) > Me().Coin) return;
    Ask(mSession, "a totem's level", [&](auto reply) { APIConnecter::UpgradeTotem(best->ID, reply); });
  }
}

}  // namespace pomble::drive
