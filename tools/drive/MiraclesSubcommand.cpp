/*
 * Measures how often the player wins even fights when only the player's side has miracles. Run
 * turns the arguments into a Trial, which then rates either each open item alone or one deck under
 * three styles of play. Each measurement starts its random source anew from the same seed, so that
 * the results can be compared with one another.
 */
#include "drive/Backer.h"
#include "drive/Duel.h"
#include "engine/layout/Values.h"
#include "game/data/DataManager.h"
#include "game/data/Data_Item.h"
#include "game/state/UserMiracleDeckData.h"
#include "model/tables/GameTables.h"

namespace pomble::drive {
namespace {

/// The highest level of an item that a player of that level can own; 0 for none.
int BestLevel(int itemID, int playerLevel) {
  // Counts the rows that are open, which equals the highest level as long as levels start at 1 and
  // open in order. With rows opening at 1, 4 and 9, a player of level 5 gets 2.
  const auto& levels = DataManager::tables().itemlevel.Group(itemID);
  return static_cast<int>(
      std::ranges::count_if(levels, [=](const auto& row) { return row->OpenLevel <= playerLevel; }));
}

/// Even fights in one league, in which only the player has miracles.
struct Trial {
  int WinPercent(const std::vector<int>& deck, Backer::Style style) const {
    // Each deck and style meets the same pairs of tribes.
    RandomSource random(seed);
    Backer backer(session, style, seed);
    const std::vector<int> tribes = TribesOfArea(league.AreaID);
    Score score;
    for (int fight = 0; fight < count; ++fight) {
      // The first tribe is drawn in a statement of its own. Two draws among the arguments of one
      // call would have no fixed order, and the pairs could then differ between builds.
      const int tribeID = Pick(random, tribes);
      BattleSetup setup = EvenFight(league, tribeID, Pick(random, tribes));
      setup.miracles = deck;
      setup.Open(session.engine());
      // The levels are set after each Open, on the deck that is then in place. Entries with item 0
      // are passed over.
      for (const auto& item : UserMiracleDeckData::GetData(DeckType::Me)->itemDataList) {
        if (item->ItemID != 0) item->Level = BestLevel(item->ItemID, playerLevel());
      }
      score.Add(PlayRound([&] { backer.Act(); }) == 1);
    }
    return score.percent();
  }

  /// That of a player who has just come to the league.
  int playerLevel() const { return league.TierUpLevel - 1; }

  // Both references are borrowed, so the session and the league must outlive the trial.
  Session& session;
  const Data_League& league;
  int count;
  uint32_t seed;
};

void RateEachMiracle(const Trial& trial, Report& report) {
  for (const auto& item : Data_Item::list()) {
    // An item with no open level would have nothing to fight with at this league.
    if (item->ShopHide > 0 || BestLevel(item->ItemID, trial.playerLevel()) == 0) continue;
    const int percent = trial.WinPercent({item->ItemID}, Backer::Style::Careful);
    fmt::print(stderr, "item {}: {}%\n", item->ItemID, percent);
    report["win_percent_by_item"][std::to_string(item->ItemID)] = percent;
  }
}

void Run(SessionOptions options, const Arguments& arguments, Report& report) {
  Log::SetLevel(Log::Level::Warn);
  Session session(options);
  DataManager::LoadPackaged();
  const auto league = Data_League::GetData(std::stoi(arguments.at("--league")));
  if (!league) throw Failure("no such league");
  const Trial trial{session, *league, std::stoi(arguments.at("--count")), options.seed};
  if (arguments.at("--deck") == "each") return RateEachMiracle(trial, report);

  // All the ids are checked before the first fight, so a bad one fails at once and not after a
  // long measurement.
  std::vector<int> deck;
  for (const auto word : SplitWords(arguments.at("--deck"))) {
    deck.push_back(std::stoi(std::string(word)));
    if (BestLevel(deck.back(), trial.playerLevel()) == 0) throw Failure(fmt::format("item {} is not open yet", word));
  }
  if (deck.empty()) throw Failure("the deck is empty");
  // The deck is the same in all three runs, and only the backer's style changes.
  report["win_percent_idle"] = trial.WinPercent(deck, Backer::Style::Idle);
  report["win_percent_careless"] = trial.WinPercent(deck, Backer::Style::Careless);
  report["win_percent_careful"] = trial.WinPercent(deck, Backer::Style::Careful);
}

[[maybe_unused]] const bool kIsRegistered = Register({
    "miracles",
    "Plays even fights with no miracles, with careless ones and with well-aimed ones, and compares the odds",
    {{"--count", "How many of each", "200"},
     {"--league", "Where", "5"},
     {"--deck", "The item ids, or \"each\" to rate every open miracle alone", "7 2 19"}},
    Run,
});

}  // namespace
}  // namespace pomble::drive
