/*
 * Plays a number of rounds between pairs of tribes and turns them into figures on how balanced
 * they are. Run steps through grades and areas, and for each fight the Tournament picks a league
 * and two tribes, opens the fight and watches it frame by frame. Wins and habits gather by tribe,
 * and lengths in a list of their own; the table on stderr and the final report are both drawn from
 * these. Each fight also leaves a CSV row in the log.
 */
#include <fstream>

#include "drive/Duel.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/UnitFighter.h"
#include "game/data/DataManager.h"
#include "game/data/Data_Tribe.h"

namespace pomble::drive {
namespace {

constexpr int kGrades = 4;
constexpr float kShortestGoodFight = 15;
constexpr float kLongestGoodFight = 50;

/// What a fighter may be seen doing, for telling the tribes' characters apart.
const std::vector<std::pair<std::string, std::vector<UnitAction>>> kHabits{
    {"strike", {UnitAction::Attack}},
    {"guard", {UnitAction::Shield}},
    {"jump", {UnitAction::JumpAttack, UnitAction::JumpNear, UnitAction::JumpFar}},
    {"roll", {UnitAction::Roll}},
    {"skill", {UnitAction::UseSkill}},
    {"chase", {UnitAction::MoveNear}},
    {"flee", {UnitAction::MoveFar}},
    {"stand", {UnitAction::Idle}},
};

struct TribeRecord {
  // The share is of the frames in which the tribe was watched: 30 out of 120 give 25. It needs at
  // least one such frame.
  int PercentOfTimeIn(const std::vector<UnitAction>& actions) const {
    int count = 0;
    for (const auto& [action, frameCount] : framesByAction) count += std::ranges::count(actions, action) * frameCount;
    return RoundToInt(100.0f * count / frames);
  }

  Score overall;
  std::array<Score, kGrades> byGrade;
  int frames = 0;
  std::map<UnitAction, int> framesByAction;
  double distanceSum = 0;
};

class Tournament {
 public:
  Tournament(Session& session, uint32_t seed, std::ostream& log) : mSession(session), mRandom(seed), mLog(log) {
    mLog << "League,Seconds,Winner,Tribe1,Skills1,Tribe2,Skills2\n";
  }

  /// Plays a round between two of the area's tribes, in a league of that grade.
  void Play(int areaID, int grade) {
    std::vector<int> tribes = TribesOfArea(areaID);
    const int first = LeastTried(tribes, grade);
    // Taken out so that the opponent, drawn at random from the rest, is another tribe.
    std::erase(tribes, first);
    const std::array pair{first, Pick(mRandom, tribes)};
    auto leagues = Data_League::list();
    std::erase_if(leagues, [=](const auto& league) { return league->AreaID != areaID || league->Grade != grade; });
    const auto league = Pick(mRandom, leagues);

    int frames = 0;
    EvenFight(*league, pair[0], pair[1]).Open(mSession.engine());
    const int winner = PlayRound([&] {
      mSession.Frame();
      ++frames;
      Watch();
    });
    mLengths.push_back(static_cast<float>(frames) / Time::kFramesPerSecond);
    mLog << fmt::format("{},{:.1f},{}", league->LeagueID, mLengths.back(), winner);
    for (const auto& fighter : IngameEnv::instance->unitList) {
      mLog << fmt::format(",{},{}", fighter->data->fighterData->TribeID, fmt::join(fighter->data->skillIDList, " "));
    }
    mLog << '\n';
    // A round with winner 0 is in the log and the lengths but in neither tribe's score. Otherwise
    // slot 1 stands for `pair[0]`, so winner 2 gives the first tribe a loss and the second a win.
    for (int slot = 1; winner != 0 && slot <= std::ssize(pair); ++slot) {
      TribeRecord& tribe = mTribes[pair[slot - 1]];
      tribe.overall.Add(slot == winner);
      tribe.byGrade[grade - 1].Add(slot == winner);
    }
  }

  void PrintTable() const {
    fmt::print(stderr, "tribe  character  fights  won%   by grade       distance  % of the time:");
    for (const auto& [name, actions] : kHabits) fmt::print(stderr, " {}", name);
    for (const auto& [tribeID, tribe] : mTribes) {
      // Only the part before the first underscore is shown, or the whole name if it has none.
      const std::string graph = Data_Tribe::GetData(tribeID)->GetPattern(1);
      fmt::print(stderr, "\n{:5}  {:9}  {:6}  {:4}  ", tribeID, graph.substr(0, graph.find('_')), tribe.overall.fights,
                 tribe.overall.percent());
      for (const Score& score : tribe.byGrade) fmt::print(stderr, "{:3} ", score.percent());
      fmt::print(stderr, "{:8.1f}{:16}", tribe.distanceSum / tribe.frames, "");
      for (const auto& [name, actions] : kHabits)
        fmt::print(stderr, " {:{}}", tribe.PercentOfTimeIn(actions), name.size());
    }
    fmt::print(stderr, "\n");
  }

  Report Summarise() {
    // Once sorted, a share can be read off as a position: of 200 lengths, 0.5 gives index 100.
    // This needs at least one fight, which Run ensures, and shares below 1.
    std::ranges::sort(mLengths);
    const auto lengthAt = [&](double share) {
      return std::lround(mLengths[static_cast<size_t>(share * mLengths.size())]);
    };
    // Score serves as a plain tally here: a fight of good length counts as a win, so percent() is
    // the share of such fights. Both bounds are included.
    Score goodLength;
    for (const float length : mLengths) goodLength.Add(length >= kShortestGoodFight && length <= kLongestGoodFight);
    std::vector<int> overall;
    std::vector<int> byGrade;
    for (const auto& [tribeID, tribe] : mTribes) {
      overall.push_back(tribe.overall.percent());
      // Pools every tribe's four grades in one list, so the extremes reported are those of a
      // single tribe in a single grade.
      std::ranges::transform(tribe.byGrade, std::back_inserter(byGrade), &Score::percent);
    }
    return {{"fights", mLengths.size()},
            {"seconds_p5", lengthAt(0.05)},
            {"seconds_p50", lengthAt(0.5)},
            {"seconds_p95", lengthAt(0.95)},
            {"percent_15_to_50_seconds", goodLength.percent()},
            {"win_percent_min", std::ranges::min(overall)},
            {"win_percent_max", std::ranges::max(overall)},
            {"grade_win_percent_min", std::ranges::min(byGrade)},
            {"grade_win_percent_max", std::ranges::max(byGrade)}};
  }

 private:
  /// Makes up for the late tribes' being at home in fewer areas.
  int LeastTried(const std::vector<int>& tribes, int grade) {
    // The look-up creates an empty record for a new tribe, so one that has not fought in this
    // grade counts 0 and goes ahead of those that have. Ties go to the first in the list.
    return std::ranges::min(tribes, {}, [&](int tribeID) { return mTribes[tribeID].byGrade[grade - 1].fights; });
  }

  // Called after each frame. Each fighter adds a frame to its own tribe, and the distance is taken
  // between the first and last units, so both sides record the same one.
  void Watch() {
    const auto& fighters = IngameEnv::instance->unitList;
    for (const auto& fighter : fighters) {
      TribeRecord& tribe = mTribes[fighter->data->fighterData->TribeID];
      ++tribe.frames;
      ++tribe.framesByAction[fighter->data->curAction];
      tribe.distanceSum += std::abs(fighters.front()->position().x - fighters.back()->position().x);
    }
  }

  // The session and the log are borrowed and must outlive the tournament.
  Session& mSession;
  RandomSource mRandom;
  std::ostream& mLog;
  std::map<int, TribeRecord> mTribes;
  std::vector<float> mLengths;
};

void Run(SessionOptions options, const Arguments& arguments, Report& report) {
  const int count = std::max(1, std::stoi(arguments.at("--count")));
  const int onlyArea = std::stoi(arguments.at("--area"));
  Log::SetLevel(Log::Level::Warn);
  Session session(options);
  // The tables must be loaded before the league list is read on the next line.
  DataManager::LoadPackaged();
  // Takes the last league's area as the number of areas, which relies on the list being in order
  // of area.
  const int areas = Data_League::list().back()->AreaID;
  std::ofstream log(arguments.at("--log"));
  Tournament tournament(session, options.seed, log);
  for (int fight = 0; fight < count; ++fight) {
    // The grade changes with each fight and the area after every four: fights 0 to 3 are area 1 in
    // grades 1 to 4, and fight 4 is area 2 in grade 1. After the last area it starts over.
    tournament.Play(onlyArea != 0 ? onlyArea : fight / kGrades % areas + 1, fight % kGrades + 1);
  }
  tournament.PrintTable();
  report = tournament.Summarise();
}

[[maybe_unused]] const bool kIsRegistered = Register({
    "tribes",
    "Plays even fights without miracles, and shows their lengths and each tribe's wins and habits",
    {{"--count", "How many", "2000"},
     {"--area", "The only area to play in; 0 for all", "0"},
     {"--log", "A CSV file for the result of each fight"}},
    Run,
});

}  // namespace
}  // namespace pomble::drive
