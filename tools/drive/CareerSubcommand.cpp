/*
 * Plays the game day after day until a goal league is won, and reports how that went. Run starts
 * the session and hands it to a Career, whose Begin must come first; each PlayDay then goes
 * through the sittings. A sitting alternates errands and battles: NextMatch chooses the fight,
 * Fight plays it, and NoteProgress records a beaten rival. What the account owns is read afresh
 * from the game's own data, while Career adds its counts and scores.
 */
#include "drive/Backer.h"
#include "drive/Duel.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "drive/Steward.h"
#include "drive/Wayfinder.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/UnitFighter.h"
#include "game/data/DataManager.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserInfoData.h"
#include "model/rules/Lookups.h"
#include "model/rules/Prices.h"

namespace pomble::drive {
namespace {

using namespace std::chrono_literals;

/// When it sits down to play, counted from the morning's sitting.
constexpr std::array kSittings{0h, 4h, 11h};
constexpr int kBattlesPerSitting = 5;
/// After this many defeats by a rival it plays league matches for the rest of the sitting.
constexpr int kTriesAtRival = 2;
/// So many days without a new league are a dead end.
constexpr int kDeadEndDays = 10;
constexpr int kMasterStageID = 4;
/// How far it goes on into the next area before it comes back for a master.
constexpr int kLeaguesPastMaster = 3;
constexpr float kLongestBattleSeconds = 1200;
constexpr float kGlanceSeconds = 0.3f;

const UserInfoData& Me() { return *UserInfoData::me(); }

/// The material that it has least of decides whom it backs, since each fighter pays another.
int ChooseFighter(const UserAreaStageData& stage) {
  // Mat4 is weighed ten to one: 3 of it count as 30, so a fighter who pays in another material
  // with a stock of 25 is chosen before it.
  const auto stock = [](int material) {
    const auto type = static_cast<RewardType>(material);
    constexpr int kStoneWorth = 10;
    return Me().GetUserDataByRewardType(type) * (type == RewardType::Mat4 ? kStoneWorth : 1);
  };
  const auto materials = stage.matTypeList();
  // The position found becomes a number from 1. Stocks of 40, 12 and 12 give 2, since a tie goes
  // to the earlier fighter.
  return static_cast<int>(
             std::ranges::min_element(materials.begin(), materials.begin() + stage.fighterCount(), {}, stock) -
             materials.begin()) +
         1;
}

class Career {
 public:
  Career(Session& session, uint32_t seed, std::filesystem::path scripts, int goal)
      : mPlayer(session), mBacker(session, Backer::Style::Careful, seed), mScripts(std::move(scripts)), mGoal(goal) {}

  // The last area's league is the one still being played, so an account in league 7 starts with 6
  // won. That lets isOver() hold before the first day if the goal is already behind it.
  void Begin(bool isNewAccount) {
    Play(isNewAccount ? "tutorial.play" : "steps/enter.play");
    mLeagueWon = UserAreaData::GetLastArea()->LeagueID - 1;
  }

  // Days count from 1, so the second sitting of day 3 is due at 52 hours. As the first progress
  // day is also 1, a run that never beats a rival gives up at the end of day 11.
  void PlayDay() {
    ++mDays;
    for (const auto hour : kSittings) {
      if (isOver()) return;
      LeaveUntil(std::chrono::days(mDays - 1) + hour);
      PlaySitting();
    }
    if (mDays - mLastProgressDay >= kDeadEndDays) throw Failure(fmt::format("a dead end after league {}", mLeagueWon));
  }

  bool isOver() const { return mLeagueWon >= mGoal; }

  Report Summarise() const {
    return {{"league", mLeagueWon},
            {"battles", mLeagueMatches.fights + mRivalMatches.fights},
            {"days", mDays},
            {"league_win_percent", mLeagueMatches.percent()},
            {"rival_win_percent", mRivalMatches.percent()},
            {"longest_days_in_a_league", mLongestStay}};
  }

 private:
  void Play(const std::string& script) {
    for (const Step& step : ReadScript(mScripts / script)) {
      if (step.words.front() != "profile") mPlayer.Play(step);
    }
  }

  // Battles and errands use up time too, so only what is left until the sitting is skipped, and
  // nothing if play has run past it. The number carries no unit letter, which the clock command
  // takes as seconds.
  void LeaveUntil(std::chrono::duration<double> time) {
    const double seconds = time.count() - Clock::Steady();
    if (seconds > 0) mPlayer.Play(std::array{std::string("clock"), std::to_string(seconds)});
  }

  void PlaySitting() {
    int triesLeft = kTriesAtRival;
    for (int battle = 0; battle < kBattlesPerSitting && !isOver(); ++battle) {
      RunErrands(mPlayer.session);
      const Match match = NextMatch(triesLeft > 0);
      const bool hasRival = match.isTierUp || match.stageID == kMasterStageID;
      const bool isWin = Fight(match, hasRival);
      (hasRival ? mRivalMatches : mLeagueMatches).Add(isWin);
      if (hasRival && isWin) NoteProgress(match);
      if (hasRival && !isWin) --triesLeft;
    }
    RunErrands(mPlayer.session);
  }

  Match NextMatch(bool daresRival) const {
    const auto area = UserAreaData::GetLastArea();
    const bool isAtTop = area->Grade == kMasterStageID;
    const auto master = Data_League::GetData(mMastersBeaten + 1, kMasterStageID);
    // With the master in league 12, it is due from league 15 on, or sooner if the area has reached
    // its top grade.
    const bool isMasterDue = isAtTop || area->LeagueID >= master->LeagueID + kLeaguesPastMaster;
    if (daresRival && isMasterDue) return {master->AreaID, kMasterStageID};
    if (isAtTop) return {area->AreaID, kMasterStageID - 1};
    return {area->AreaID, area->Grade,
            daresRival && CanTierUp(*Data_League::GetData(area->LeagueID), *area, Me().Level)};
  }

  // A win is known by a risen WinCount, so the count is taken before the battle. NoteOdds has to
  // come before SeeBattleOut, which returns only once the battle scene has been left.
  bool Fight(const Match& match, bool hasRival) {
    const int winsBefore = Me().WinCount;
    const auto stage = UserAreaStageData::GetData(match.areaID, match.stageID);
    WalkToBattle(mPlayer.session, match, hasRival ? 1 : ChooseFighter(*stage));
    Play("steps/ready-go.play");
    if (hasRival) NoteOdds(*IngameEnv::instance);
    SeeBattleOut();
    return Me().WinCount > winsBefore;
  }

  /// Backs its fighter, takes the crowd's coins, and taps through the result and whatever is said about it.
  void SeeBattleOut() {
    Session& session = mPlayer.session;
    const double end = Time::unscaledNow() + kLongestBattleSeconds;
    while (Scenes::currentName() == "Ingame") {
      if (Time::unscaledNow() > end) throw Failure("a battle did not end");
      if (const auto coins = FindVisible("goReward"); !coins.empty()) session.Tap(CenterOf(*coins.front()));
      if (IngameEnv::instance->gameState == GameState::Play) {
        mBacker.Act();
        continue;
      }
      // Looked up before any tap, so that it speaks of the screen as it was at this glance.
      const bool isWaiting = !FindVisible("goTapHint").empty();
      if (!HeedInterruption(session) && !TryTap(session, "panelResult/btnHome") && isWaiting)
        TryTap(session, "goScreen");
      session.Simulate(kGlanceSeconds);
    }
  }

  void NoteOdds(const IngameEnv& env) {
    const InDataFighter& mine = *env.selectFighter->data;
    const InDataFighter& theirs = *env.enemyFighter->data;
    mOdds = fmt::format("{}/{} against {}/{}", mine.AtkPower, mine.Hp, theirs.AtkPower, theirs.Hp);
  }

  void NoteProgress(const Match& match) {
    // A won tier-up has already moved the area on to the next league, so the one just won is one
    // lower: 8 in the data means 7. For a master the area's league is taken as it stands.
    const int leagueID = UserAreaData::GetData(match.areaID)->LeagueID - (match.isTierUp ? 1 : 0);
    // A master may be beaten late: with league 14 won, beating the master of league 12 must not
    // take the count back.
    mLeagueWon = std::max(mLeagueWon, leagueID);
    if (!match.isTierUp) ++mMastersBeaten;
    // The exchange yields the old progress day while storing today, so progress on day 9 after day
    // 6 counts as a stay of 3.
    mLongestStay = std::max(mLongestStay, mDays - std::exchange(mLastProgressDay, mDays));
    fmt::print(stderr,
               "day {:2}: league {:2}, level {:2}; matches {}/{}, rivals {}/{}; attack/health {}; smith {}, coins {}, "
               "materials {} {} {} {}\n",
               mDays, leagueID, Me().Level, mLeagueMatches.wins, mLeagueMatches.fights, mRivalMatches.wins,
               mRivalMatches.fights, mOdds, SmithLevel(DataManager::tables(), Me()), Me().Coin, Me().Mat1, Me().Mat2,
               Me().Mat3, Me().Mat4);
  }

  Player mPlayer;
  Backer mBacker;
  std::filesystem::path mScripts;
  int mGoal;

  int mDays = 0;
  int mLeagueWon = 0;
  int mMastersBeaten = 0;
  int mLastProgressDay = 1;
  int mLongestStay = 0;
  Score mLeagueMatches;
  Score mRivalMatches;
  /// The strength of both sides in the last match with a rival.
  std::string mOdds;
};

void Run(SessionOptions options, const Arguments& arguments, Report& report) {
  Log::SetLevel(Log::Level::Warn);
  Session session(options);
  session.StartGame();
  session.Frame();
  Career career(session, options.seed, arguments.at("--scripts"), std::stoi(arguments.at("--league")));
  try {
    career.Begin(options.profile.empty() || options.profile == "new");
    while (!career.isOver()) career.PlayDay();
  } catch (const Failure&) {
    fmt::print(stderr, "{}", DescribeScreen());
    report = career.Summarise();
    throw;
  }
  report = career.Summarise();
}

[[maybe_unused]] const bool kIsRegistered = Register({
    "career",
    "Plays from a new account onwards, three short sittings a day, and never pays",
    {{"--league", "The league to win", "50"}, {"--scripts", "The folder of the input scripts", "tests/play"}},
    Run,
});

}  // namespace
}  // namespace pomble::drive
