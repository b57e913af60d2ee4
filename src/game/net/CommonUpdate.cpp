// What any reply may carry besides the answer to its action.

#include <ctime>

#include "game/core/ScenarioManager.h"
#include "game/data/Data_Achievement.h"
#include "game/data/Data_Quest.h"
#include "game/net/APIConnecter.h"
#include "game/state/ServerClock.h"
#include "game/state/UserAchievementData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserQuestData.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ModuleToast.h"
#include "game/ui/UIMessageBox.h"
#include "model/protocol/Responses.h"

namespace pomble {
namespace {

constexpr int kTextQuestCleared = 13010;
constexpr int kTextAchievementCleared = 13011;
constexpr float kBannerSeconds = 2;
constexpr int kOverdueNoticeSeconds = 5;

/// Progress goes unmentioned until the player has been shown the quests.
void Announce(int textKey, int titleKey, ToastColor color) {
  if (!UserInfoData::me() || !ScenarioManager::IsComplete(SubScenarioType::QUEST)) return;
  UIMessageBox::ShowAsToast({ModuleText::GetFormat(textKey, ModuleText::Get(titleKey)), color, kBannerSeconds});
}

void AddQuest(UserQuestRecord quest) {
  // The mark is set on the parameter's own copy, so the reply stays unchanged.
  quest.New = true;
  UserQuestData::SetData(quest);
}

void UpdateQuest(const UserQuestRecord& quest) {
  // The old record must be read before SetData replaces it. Only a step to Clear from Progress, or
  // from a quest not stored yet, is announced; a second reply with Clear finds Clear stored and
  // stays silent.
  const auto stored = UserQuestData::GetData(quest.QuestID);
  const bool wasOpen = !stored || stored->QuestStatus == UserQuestStatus::Progress;
  if (const auto row = Data_Quest::GetData(quest.QuestID);
      row && wasOpen && quest.QuestStatus == UserQuestStatus::Clear) {
    Announce(kTextQuestCleared, row->TitleTextKey, ToastColor::Green);
  }
  UserQuestData::SetData(quest);
}

void UpdateAchievement(const UserAchievementRecord& achievement) {
  const auto stored = UserAchievementData::GetData(achievement.AchievementGroupID);
  const auto row = Data_Achievement::GetData(achievement.AchievementGroupID, achievement.ClearedLevel);
  // A missing record counts as level 0. With 2 stored, an incoming 3 is announced once; the same 3
  // again is only stored. Without a table row for the reached level there is no title, so the
  // record is stored silently.
  if (row && achievement.ClearedLevel > (stored ? stored->ClearedLevel : 0)) {
    Announce(kTextAchievementCleared, row->TitleText, ToastColor::Red);
  }
  UserAchievementData::SetData(achievement);
}

std::string LocalMonthDayHour(DateTime time) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  std::tm local{};
  localtime_r(&seconds, &local);
  // The month in `tm` counts from zero, so March is 2 and needs the 1 added. The hour is that of
  // the device's time zone.
  return fmt::format("{}M {}D {}H", local.tm_mon + 1, local.tm_mday, local.tm_hour);
}

}  // namespace

// New quests go in first, so an update to one of them in the same reply is compared with its
// stored record. The clock is set before the notice below reads the server time.
void APIConnecter::UpdateInfo(const ResponseData& resData) {
  if (resData.newquests) std::ranges::for_each(*resData.newquests, AddQuest);
  if (resData.valueupdatedquests) std::ranges::for_each(*resData.valueupdatedquests, UpdateQuest);
  if (resData.valueUpdatedAchievements) std::ranges::for_each(*resData.valueUpdatedAchievements, UpdateAchievement);
  UserQuestData::SetData(resData.valueCorrectQuest);
  if (resData.time) ServerClock::Set(*resData.time);

  // Kept for failed replies too, because CommonFail shows it during maintenance. An empty message
  // replaces an older one. Only a successful reply goes on to schedule a notice.
  mStateMsg = resData.stateMsg;
  if (resData.resultCode != ServerState::Success || mStateMsg.empty() || !mInstance) return;
  const DateTime now = serverTime();
  // Replies may repeat the message; stopping the waiting routine leaves one notice pending, with
  // the newest times.
  mInstance->mAdvanceNotice.Stop();
  mInstance->mAdvanceNotice = mInstance->StartRoutine(mInstance->CoAdvanceNotice(
      mStateMsg, resData.soonTime.value_or(now), resData.startTime.value_or(now), resData.endTime.value_or(now)));
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// `mStateMsg` may have changed by the time the wait is over.
Routine APIConnecter::CoAdvanceNotice(std::string message, DateTime soonTime, DateTime startTime, DateTime endTime) {
  const int secondsLeft = WholeSecondsBetween(serverTime(), soonTime);
  // With 90 seconds left it waits 90. A moment already reached, or one the reply left out and the
  // caller replaced with now, gives 5.
  co_await Seconds(static_cast<float>(secondsLeft > 0 ? secondsLeft : kOverdueNoticeSeconds));
  ModuleToast::Show(message);
  ModuleToast::Show(fmt::format("({} ~ {})", LocalMonthDayHour(startTime), LocalMonthDayHour(endTime)));
}

}  // namespace pomble
