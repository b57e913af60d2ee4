/*
 * Brings accounts to set points of the game: just created, through the tutorial, or far advanced.
 * The newcomer is written straight into the records, while the tutorial is replayed through the
 * action handlers with string parameters like those of a request. The veteran mixes direct writes
 * with the rules for leagues and totems, mostly raising values to a floor so that an account
 * already further on keeps its lead. The challenger is a veteran whose PvP state is put back
 * afterwards.
 */
#include "server/rules/Profiles.h"

#include "server/actions/Actions.h"
#include "server/rules/Fights.h"
#include "server/rules/Leagues.h"
#include "server/rules/Totems.h"

namespace pomble::server {
namespace {

using enum ConfigType;

constexpr int kStartingItem = 7;
constexpr int kTutorialItem = 1;

constexpr int kVeteranCoins = 50'000'000;
constexpr int kVeteranOtherCurrency = 50'000;
constexpr int kVeteranPlaysPerFighter = 40;
constexpr int kVeteranPvPFights = 20;
constexpr int kVeteranSpareSets = 2;
/// The flags of the league, its hall of fame and its tiers in `SubScenario`.
constexpr int kPvPLessons = 0b111 << 23;

/// A veteran stands this far along each ladder, which leaves it something to upgrade.
int MostOf(int steps) { return std::max(1, steps * 3 / 4); }

std::string Number(std::int64_t number) { return std::to_string(number); }

// Runs a whole fight on stage 1 of area 1, always backing fighter 1. A win is therefore reported
// as winner 1 and a loss as winner 2. StartPlay has to come first, since EndPlay finishes the
// fight that it began.
void PlayTutorialFight(Player& player, int tribeID, bool isTierUp, bool isWin) {
  StartPlay(player, {{"areaid", "1"},
                     {"stageid", "1"},
                     {"selectfighter", "1"},
                     {"tribeId", Number(tribeID)},
                     {"tierup", Number(isTierUp)}});
  EndPlay(player, {{"areaid", "1"},
                   {"stageid", "1"},
                   {"winfighter", isWin ? "1" : "2"},
                   {"getitem", "{}"},
                   {"ingamestats", R"({"itemUseCounts":{}})"}});
}

void MakeTutorialTotems(Player& player) {
  const UserInfoRecord& user = player.user();
  // The box gets just the smallest amount it takes, from Mat1 first, then Mat2, with the remainder
  // asked of Mat3. If 10 are needed and the player has 6 of Mat1 and 3 of Mat2, the split is 6, 3
  // and 1.
  const int needed = player.tables.totembox.first()->MinMat;
  const int mat1 = std::min(user.Mat1, needed);
  const int mat2 = std::min(user.Mat2, needed - mat1);
  CreateTotemBox(
      player,
      {{"mat1", Number(mat1)}, {"mat2", Number(mat2)}, {"mat3", Number(needed - mat1 - mat2)}, {"boxcount", "1"}});
  player.user().TotemBoxCreateDate = {};

  const TotemList totems = *GetTotemBoxTuto(player, {}).totemdata;
  // The set goes on floor 0, where a totem's index in the list is its part number.
  for (int part = 0; part < std::ssize(totems); ++part) player.totemDeck().Set(0, part, totems[part].ID);
  UpgradeTotem(player, {{"totemid", Number(totems.front().ID)}});
}

void GiveVeteranWealth(Player& player) {
  const GameTables& tables = player.tables;
  UserInfoRecord& user = player.user();
  // Nine tenths of the way up the table: with 50 levels this is level 45, unless the player is
  // already higher.
  const auto level = FindUserLevel(tables, std::max(user.Level, tables.userlevel.size() * 9 / 10));
  user.Level = level->Level;
  // Half of NeedFollower below the row's total: a total of 1000 and a need of 200 give 900.
  user.Follower = std::max(user.Follower, level->TotalFollower - level->NeedFollower / 2);
  user.CoinBoxLevel = std::max(user.CoinBoxLevel, MostOf(tables.coinbox.size()));
  user.TotemTotalMat = std::max(user.TotemTotalMat, tables.totembox.Find(MostOf(tables.totembox.size()) - 1)->TotalMat);
  // The rows are indexed from 0, hence the minus one: of 20 rows, MostOf gives 15 and the row at
  // index 14 is read.
  user.Inven = std::max(user.Inven, tables.toteminven.rows().at(MostOf(tables.toteminven.size()) - 1)->AfterInven);

  player.Give(RewardType::Coin, kVeteranCoins);
  for (const auto type : {RewardType::Gem, RewardType::Materials, RewardType::Mat4, RewardType::FaithToken}) {
    player.Give(type, kVeteranOtherCurrency);
  }
}

void GiveVeteranMiracles(Player& player) {
  std::map<ItemCategory, std::vector<int>> owned;
  for (const auto& row : player.tables.item) {
    const auto levels = static_cast<int>(player.tables.itemlevel.Group(row->ItemID).size());
    if (row->ShopHide > 0 || levels == 0) continue;
    UserItemRecord& item = EnsureRecord(player.items(), &UserItemRecord::ItemID, row->ItemID);
    // Levels are only ever raised, and the player's total grows by the same amount so that the two
    // stay in step. An item with 20 levels aims for 15: at level 4 it gains 11, at level 17
    // nothing.
    const int gained = std::max(0, MostOf(levels) - item.Level);
    item.Level += gained;
    player.user().TotalMiracleLevelCount += gained;
    owned[row->itemCategory()].push_back(row->ItemID);
  }
  using enum ItemCategory;
  // The deck takes the first items of each category in table order. The table must offer at least
  // one food, two weapons and two spells that are not hidden, or at() throws.
  player.miracleDeck() = {owned[Food].at(0), owned[Weapon].at(0), owned[Weapon].at(1), owned[Spell].at(0),
                          owned[Spell].at(1)};
}

/// The families whose legends only the store sells were owned and sold but for those, so that a set bought there
/// completes one in the collection. They get no abilities, so that the veteran's other draws stay as they were.
void SellStoreFamilies(Player& player) {
  // The store's families are gathered in a pass of their own, because an ordinary kind may stand
  // in the table before the special one that marks its family.
  std::set<int> storeFamilies;
  for (const auto& kind : player.tables.totem) {
    if (kind->SpecialType != 0) storeFamilies.insert(kind->Category);
  }
  for (const auto& kind : player.tables.totem) {
    if (kind->SpecialType == 0 && storeFamilies.contains(kind->Category)) {
      RemoveTotem(player, player.AddTotem({.TotemID = kind->TotemID, .Level = 1}));
    }
  }
}

void GiveVeteranTotems(Player& player) {
  constexpr int kLegend = static_cast<int>(TotemGrade::Legend);
  // One family was owned whole and then sold, which completes it in the collection.
  const int family = player.tables.totem.first()->Category;
  for (int grade = 1; grade <= kLegend; ++grade) {
    for (const auto& totem : GiveTotemSet(player, family, grade)) RemoveTotem(player, totem);
  }
  SellStoreFamilies(player);

  // The level row follows from the player's level, so GiveVeteranWealth must have run before this.
  const int level = MostOf(player.levelRow()->MaxTotemLevel);
  // The drawn body only decides the family; the set is then given whole, with a body of its own.
  const auto giveSet = [&](int grade, int setLevel) {
    return GiveTotemSet(player, DrawTotemKind(player, grade, TotemType::Body)->Category, grade, setLevel);
  };
  for (int floor = 0; floor < player.levelRow()->TotemStep; ++floor) {
    // Every two floors the grade drops by one: floors 0 and 1 get Legend, floors 2 and 3 the grade
    // below it.
    const TotemList set = giveSet(kLegend - floor / 2, level);
    for (int part = 0; part < std::ssize(set); ++part) player.totemDeck().Set(floor, part, set[part].ID);
  }
  for (int grade = 1; grade < kLegend; ++grade) {
    for (int i = 0; i < kVeteranSpareSets; ++i) giveSet(grade, 1);
  }
}

/// Earlier areas' tribes are collected to a higher grade, so the collection has whole, partial and missing tribes.
void GiveVeteranRecord(Player& player) {
  for (const auto& tribe : player.tables.tribe) {
    // Area 1 gets grades 1 to 4, area 4 only grade 1, and an area beyond that none.
    for (int grade = 1; grade <= kStagesPerArea + 1 - tribe->Area; ++grade) {
      auto& entry = CollectionEntry(player, tribe->TribeID, grade);
      entry.Collected = true;
      entry.PlayCount += kVeteranPlaysPerFighter;
      // Of 40 plays MostOf counts 30 as wins, and the player's own totals get the same 30 wins and
      // 10 losses for each entry.
      entry.WinCount += MostOf(kVeteranPlaysPerFighter);
      player.user().WinCount += MostOf(kVeteranPlaysPerFighter);
      player.user().LoseCount += kVeteranPlaysPerFighter - MostOf(kVeteranPlaysPerFighter);
    }
  }

  PvPState& pvp = player.pvp();
  // Half way up the tiers, or the best tier so far if that is higher. The trophies below are at
  // least what this tier needs, so that tier and trophies agree.
  const auto tier = FindPvPTier(player.tables, std::max(pvp.TopTier, player.tables.pvptier.size() / 2));
  pvp.Tier = pvp.TopTier = pvp.RewardProgress = tier->TierID;
  pvp.Trophy = pvp.TopTrophy = std::max(pvp.TopTrophy, tier->NeedTrophy);
  pvp.PlayCount += kVeteranPvPFights;
  pvp.SeasonPlayCount += kVeteranPvPFights;
  pvp.WinCountAttack += MostOf(kVeteranPvPFights);
}

}  // namespace

void MakeNewcomer(Player& player) {
  const DateTime now = player.world.now;
  UserInfoRecord& user = player.user();
  user.UserID = player.uid();
  user.Level = user.CoinBoxLevel = 1;
  user.Inven = player.Config(START_INVEN);
  user.CreateDate = user.LastGetCoinDate = user.DailyTicketDate = now;
  for (const auto& [type, key] : {std::pair(RewardType::Follower, START_FOLLOWER),
                                  {RewardType::Coin, START_COIN},
                                  {RewardType::Gem, START_GEM},
                                  {RewardType::Mat1, START_MAT1},
                                  {RewardType::Mat2, START_MAT2},
                                  {RewardType::Mat3, START_MAT3},
                                  {RewardType::Mat4, START_MAT4}}) {
    player.Give(type, player.Config(key));
  }

  player.items() = {{.ItemID = kStartingItem, .Level = 1}};
  player.miracleDeck().MiracleID1 = kStartingItem;
  // Matches the single item at level 1; GiveVeteranMiracles later adds only what it gains to this
  // count.
  user.TotalMiracleLevelCount = 1;
  // This creates the first area record, which UpdateProgress relies on when it reads the front of
  // the list.
  EnterLeague(player, *player.tables.league.first());

  PvPState& pvp = player.pvp();
  pvp.Trophy = pvp.TopTrophy = player.Config(PVP_START_TROPHY);
  // The tier is looked up from the starting trophies rather than configured, so the two cannot
  // disagree.
  pvp.Tier = pvp.TopTier = pvp.RewardProgress = FindPvPTierByTrophy(player.tables, pvp.Trophy)->TierID;
  pvp.Token = player.Config(PVP_TOKEN_MAX);
  pvp.LastPlayDate = now;
  pvp.SelectTribe = player.tables.tribe.first()->TribeID;
  pvp.Season = player.world.season;
}

// The steps run in the order of the tutorial, as later ones build on earlier ones. The first
// tier-up fight is lost, the totems are made and put on the deck, and the same fight is then won.
void PlayTutorial(Player& player) {
  player.user().Name = "Rookie";
  PlayTutorialFight(player, 1, false, true);
  UpgradeItem(player, {{"itemid", Number(kTutorialItem)}});
  player.miracleDeck().MiracleID2 = kTutorialItem;
  PlayTutorialFight(player, 2, false, true);
  SaveMainScenario(player, {{"mainscenario", Number(step::kLevelUp)}});
  PlayTutorialFight(player, 1, true, false);
  MakeTutorialTotems(player);
  PlayTutorialFight(player, 1, true, true);
  BuyGoods(player, {{"goodsid", Number(kTutorialGoods)}});
  SaveMainScenario(player, {{"mainscenario", Number(step::kTutorialEnd)}});
}

void MakeVeteran(Player& player) {
  UserInfoRecord& user = player.user();
  if (user.Name.empty()) user.Name = "Veteran";
  if (user.Comment.empty()) user.Comment = "Seen it all.";
  user.MainScenario = step::kLast;
  // Sets every bit but the sign, so that all lessons kept as flags count as seen.
  user.SubScenario = std::numeric_limits<int>::max();

  Received& received = player.received();
  received.tutorialBox = true;
  for (const auto& mail : player.world.bulletin.mails) received.mails.push_back(mail.id);
  for (const auto& notice : player.world.bulletin.notices) received.notices.push_back(notice.id);

  // Each league overwrites its area's grade and league, so the last one in the table for an area
  // is where the player ends up. On the way every grade gets its stage.
  for (const auto& league : player.tables.league) EnterLeague(player, *league);
  // Wealth comes first because it sets the level that the totems' floors and levels depend on.
  GiveVeteranWealth(player);
  GiveVeteranMiracles(player);
  GiveVeteranTotems(player);
  GiveVeteranRecord(player);
}

void MakeChallenger(Player& player) {
  // This must be a copy and not a reference, since MakeVeteran overwrites the PvP state. The name
  // is also set beforehand, as MakeVeteran fills in only an empty one.
  const PvPState untried = player.pvp();
  player.user().Name = "Challenger";
  MakeVeteran(player);
  player.pvp() = untried;
  player.user().Comment.clear();
  // MakeVeteran has set all the flags, so only bits 23 to 25 are cleared again.
  player.user().SubScenario &= ~kPvPLessons;
}

}  // namespace pomble::server
