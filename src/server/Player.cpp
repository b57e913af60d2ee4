/*
 * Applies the rules for what an account holds. CatchUp brings the ad count, the tokens and the
 * season up to the present, Pay and Give then move amounts, and Save stores the account and posts
 * it to the ladder. Spending feeds the quests, and gained followers raise the level, whose rewards
 * come back through Give.
 */
#include "server/Player.h"

#include "model/Numbers.h"
#include "server/rules/Ladder.h"

namespace pomble::server {
namespace {

/// What goes with spending one currency.
struct Spending {
  RewardType currency;
  ServerState shortage;
  // Null if spending this currency is neither totalled nor counted for quests, as with Mat4.
  int UserInfoRecord::* total = nullptr;
  QuestCompleteType quest = QuestCompleteType::None;
};

constexpr Spending kSpendings[] = {
    {RewardType::Coin, ServerState::NeedCoin, &UserInfoRecord::TotalCoinUse, QuestCompleteType::UseCoin},
    {RewardType::Gem, ServerState::NeedGem, &UserInfoRecord::TotalGemUse, QuestCompleteType::UseGem},
    {RewardType::Mat1, ServerState::NeedMat, &UserInfoRecord::TotalMat1Use, QuestCompleteType::UseMat1},
    {RewardType::Mat2, ServerState::NeedMat, &UserInfoRecord::TotalMat2Use, QuestCompleteType::UseMat2},
    {RewardType::Mat3, ServerState::NeedMat, &UserInfoRecord::TotalMat3Use, QuestCompleteType::UseMat3},
    {RewardType::Mat4, ServerState::NeedMat},
    {RewardType::FaithToken, ServerState::NeedFaithToken},
};

}  // namespace

// The sum is formed as a double, where two ints cannot overflow, before it is turned back into an
// int.
void Increase(int& counter, int amount) { counter = TruncateToInt(static_cast<double>(counter) + amount); }

void Player::CatchUp() {
  if (StartOfDay(user().LastViewAdsDate) < StartOfDay(world.now)) user().AdsViewCount = 0;
  RefillTokens();
  if (pvp().Season < world.season) EnterSeason();
}

void Player::Save() {
  Account::Save();
  // An account whose PlayCount is still 0 stays off the ladder.
  if (pvp().PlayCount > 0) Ladder(world).Post(user(), pvp());
}

// Both requirements are checked before anything changes, so a refused payment leaves the balance,
// the total and the quests as they were. A balance equal to the amount is enough.
void Player::Pay(RewardType currency, int amount) {
  if (amount <= 0) return;
  const auto* spending = std::ranges::find(kSpendings, currency, &Spending::currency);
  Require(spending != std::end(kSpendings));
  int& balance = user().*UserInfoRecord::BalanceOf(currency);
  Require(balance >= amount, spending->shortage);
  balance -= amount;
  if (spending->total) {
    Increase(user().*spending->total, amount);
    CountForQuests(spending->quest, amount);
  }
}

void Player::Give(RewardType type, int amount) {
  if (amount <= 0 || type == RewardType::None) return;
  if (type == RewardType::Materials) {
    // Each material gets the full amount: 10 Materials are 10 of Mat1, 10 of Mat2 and 10 of Mat3.
    for (const auto material : {RewardType::Mat1, RewardType::Mat2, RewardType::Mat3}) Give(material, amount);
  } else if (type == RewardType::PvPToken) {
    Increase(pvp().Token, amount);
  } else if (const auto balance = UserInfoRecord::BalanceOf(type)) {
    Increase(user().*balance, amount);
    if (type == RewardType::Follower) RaiseLevel();
  } else {
    throw std::runtime_error(fmt::format("reward type {} cannot be paid here", static_cast<int>(type)));
  }
}

void Player::CountForQuests(QuestCompleteType type, int amount, int subject) {
  for (UserQuestRecord& quest : questBook().quests) {
    const auto row = tables.quest.Find(quest.QuestID);
    if (quest.QuestStatus != UserQuestStatus::Progress || !row || row->CompleteType != type) continue;
    // A zero on either side matches everything. A quest for subject 3 skips subject 5 but counts a
    // call that names none.
    if (row->CompleteValue != 0 && subject != 0 && row->CompleteValue != subject) continue;
    Increase(quest.Value, amount);
    // Progress stops at the goal: with a goal of 10, a value of 8 and an amount of 5 end at 10.
    // The quest is then Clear, and later calls pass over it.
    if (quest.Value >= row->CompleteCount) {
      quest.Value = row->CompleteCount;
      quest.QuestStatus = UserQuestStatus::Clear;
    }
  }
}

// Needs at least one area, as an empty range has no maximum.
int Player::topLeague() { return std::ranges::max(areas(), {}, &UserAreaRecord::LeagueID).LeagueID; }

void Player::RaiseLevel() {
  while (user().Level < LevelForFollowers(tables, user().Level, user().Follower)) {
    // The level rises before its reward is given, so if the reward is followers, the nested call
    // goes on from the new level and pays none twice.
    ++user().Level;
    Give(static_cast<RewardType>(levelRow()->RewardType), levelRow()->RewardValue);
  }
}

void Player::RefillTokens() {
  PvPState& state = pvp();
  const std::chrono::minutes period(Config(ConfigType::PVP_TOKEN_ADD_TIME));
  const int missing = Config(ConfigType::PVP_TOKEN_MAX) - state.Token;
  state.LastPlayDate = std::min(state.LastPlayDate, world.now);  // The machine's clock may have been set back.
  if (missing <= 0 || period.count() <= 0) return;
  // The minimum is taken in 64 bits, so a long absence cannot overflow the int.
  const auto earned = static_cast<int>(std::min<std::int64_t>(missing, (world.now - state.LastPlayDate) / period));
  state.Token += earned;
  // Advances by whole periods only, so the started one still counts. With a period of 30 minutes,
  // 3 tokens missing and a last date of 10:00, a call at 11:10 adds 2 tokens and moves the date to
  // 11:00.
  state.LastPlayDate += earned * period;
}

// The tier stays until the client asks for the season's reward, because its dialog shows the tier that it holds.
void Player::EnterSeason() {
  PvPState& state = pvp();
  state.SeasonEnded = true;
  // This must read the season's play count before it is cleared below. The floor of 1 means that a
  // season without a match earns no reward, even if the table asks for 0.
  if (state.SeasonPlayCount >= std::max(1, Config(ConfigType::PVP_REWARD_PLAYCOUNT))) state.SeasonRewardDue = true;
  state.Season = world.season;
  state.SeasonPlayCount = 0;
  // The reset only ever lowers the trophies; a smaller number is kept.
  state.Trophy = std::min(state.Trophy, Config(ConfigType::PVP_RESET_TROPHY));
}

}  // namespace pomble::server
