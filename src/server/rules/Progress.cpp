/*
 * Keeps quests and achievements in line with the player's state and tells the client what changed.
 * A ProgressSnapshot copies both lists before an action; after it, UpdateProgress withdraws old
 * quests, deals new ones and recomputes achievements, and ReportChanges compares the result with
 * the copies. Withdrawing has to come before dealing, because it frees the places that dealing
 * fills.
 */
#include "server/rules/Progress.h"

#include "model/Numbers.h"

namespace pomble::server {
namespace {

using Status = UserQuestStatus;

/// The lobby shows the way to the quests once area 1 stands at this grade, so there must be some by then.
constexpr int kQuestTourGrade = 3;

/// The quest day turns at the configured hour.
int QuestDay(const World& world) {
  // Moving the clock back by the hour makes the date change then: with an hour of 5, 04:00 still
  // belongs to the day before. Rounding down keeps this right for negative times too.
  const std::chrono::hours turn(RoundHalfEven(ConfigValue(world.tables, ConfigType::DAILY_PRAY_INIT_Hour_UTC)));
  return static_cast<int>(std::chrono::floor<std::chrono::days>(world.now - turn).time_since_epoch().count());
}

/// Weeks begin on Monday; day 0 was a Thursday.
int WeekOf(int day) { return (day + 3) / 7; }

Status StatusOf(Player& player, int questID) {
  const auto* quest = FindRecord(player.questBook().quests, &UserQuestRecord::QuestID, questID);
  return quest ? quest->QuestStatus : Status::NotAcquired;
}

// A quest condition of 0 asks for nothing and holds. A condition type not listed here does not
// hold, so it neither opens a quest nor closes one.
bool Holds(Player& player, QuestConditionType type, int value) {
  switch (type) {
    case QuestConditionType::Level:
      return player.user().Level >= value;
    case QuestConditionType::League:
      return player.topLeague() >= value;
    case QuestConditionType::Quest:
      return value == 0 || StatusOf(player, value) == Status::Rewarded;
  }
  return false;
}

bool IsClosed(Player& player, const QuestRow& row) {
  return row.CloseConditionValue > 0 && Holds(player, row.CloseConditionType, row.CloseConditionValue);
}

/// Takes back the quests that have closed, and the repeating ones whose period is over. A cleared quest waits for
/// its reward to be taken, however long that is.
void WithdrawQuests(Player& player) {
  QuestBook& book = player.questBook();
  // The day never goes back, so a clock set to an earlier time does not renew quests twice.
  const int today = std::max(book.day, QuestDay(player.world));
  for (UserQuestRecord& quest : book.quests) {
    const auto row = player.tables.quest.Find(quest.QuestID);
    if (!row || quest.QuestStatus == Status::Clear) continue;
    // Day 3 was a Sunday in week 0 and day 4 a Monday in week 1, so a weekly quest from day 3 is
    // over on day 4.
    const bool periodOver =
        row->PeriodType == QuestPeriodType::Weekly ? WeekOf(today) > WeekOf(book.day) : today > book.day;
    // Only running quests close. A rewarded one-time quest keeps its status, which Holds needs for
    // the quests that follow it.
    const bool closed = quest.QuestStatus == Status::Progress && IsClosed(player, *row);
    // Everything but the id returns to its default, so DealQuests can start the quest afresh.
    if (closed || (row->RepeatType == QuestRepeatType::Repeat && periodOver)) quest = {.QuestID = quest.QuestID};
  }
  // Stored only after the loop, which compares against the old day.
  book.day = today;
}

/// Gives every one-time quest that is due, and draws repeating ones until the day's hand is full.
void DealQuests(Player& player) {
  const auto start = [&](int questID) {
    EnsureRecord(player.questBook().quests, &UserQuestRecord::QuestID, questID).QuestStatus = Status::Progress;
  };
  int room = player.Config(ConfigType::MAX_QUEST_COUNT);
  std::vector<int> repeating;
  for (const auto& row : player.tables.quest) {
    const bool repeats = row->RepeatType == QuestRepeatType::Repeat;
    if (StatusOf(player, row->QuestID) != Status::NotAcquired) {
      // A repeating quest takes up a place even once rewarded, so finishing it brings no other
      // before its period ends. With a limit of 5 and 3 held, 2 are drawn; one-time quests take no
      // place.
      if (repeats) --room;
    } else if (Holds(player, row->OpenConditionType, row->OpenConditionValue) && !IsClosed(player, *row)) {
      repeats ? repeating.push_back(row->QuestID) : start(row->QuestID);
    }
  }
  // The count can be negative if the limit is lower than the number held, and a view must not take
  // a negative number.
  if (room <= 0) return;
  player.world.dice.Shuffle(repeating);
  for (const int questID : repeating | std::views::take(room)) start(questID);
}

void UpdateAchievements(Player& player) {
  for (const auto& row : player.tables.achievement) {
    auto& chain = EnsureRecord(player.achievements(), &UserAchievementRecord::AchievementGroupID, row->GroupID);
    // Several levels can be cleared in one pass, and a cleared level is not lost if the counter
    // falls.
    if (row->Level > chain.ClearedLevel &&
        AchievementValue(player.tables, player.user(), row->CompleteType) >= row->CompleteCount) {
      chain.ClearedLevel = row->Level;
    }
  }
  for (UserAchievementRecord& chain : player.achievements()) {
    using enum UserAchievementStatus;
    // With level 3 cleared and level 1 rewarded the chain is Clear. With both at 3 it is Progress
    // if the table has a level 4, and Rewarded if not.
    const bool finished = !FindAchievement(player.tables, chain.AchievementGroupID, chain.RewardedLevel + 1);
    chain.AchievementStatus = finished ? Rewarded : chain.ClearedLevel > chain.RewardedLevel ? Clear : Progress;
  }
}

// The list is created with its first entry, so a reply without changes leaves the field unset.
template <class T>
void Append(OptionalList<T>& list, const T& value) {
  (list ? *list : list.emplace()).push_back(value);
}

}  // namespace

void UpdateProgress(Player& player) {
  if (player.user().Level >= player.Config(ConfigType::QUEST_OPEN_LEVEL) ||
      player.areas().front().Grade >= kQuestTourGrade) {
    WithdrawQuests(player);
    DealQuests(player);
  }
  UpdateAchievements(player);
}

void ProgressSnapshot::ReportChanges(Player& player, ResponseData& reply) {
  for (const UserQuestRecord& quest : player.questBook().quests) {
    const auto* old = FindRecord(quests_, &UserQuestRecord::QuestID, quest.QuestID);
    // A quest counts as new when it starts running again after a renewal. One that was running
    // both before and after is reported only if its value changed.
    if (!old || (old->QuestStatus != Status::Progress && quest.QuestStatus == Status::Progress)) {
      Append(reply.newquests, quest);
    } else if (old->Value != quest.Value || old->QuestStatus != quest.QuestStatus) {
      Append(reply.valueupdatedquests, quest);
    }
  }
  for (const UserAchievementRecord& chain : player.achievements()) {
    const auto* old = FindRecord(achievements_, &UserAchievementRecord::AchievementGroupID, chain.AchievementGroupID);
    if (!old || old->ClearedLevel != chain.ClearedLevel || old->AchievementStatus != chain.AchievementStatus) {
      Append(reply.valueUpdatedAchievements, chain);
    }
  }
}

}  // namespace pomble::server
