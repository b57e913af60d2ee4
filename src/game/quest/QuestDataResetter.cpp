/*
 * Keeps the time of the next daily renewal and polls the server's clock against it. Schedule runs
 * at start and again after login, when the real values are there; CoCheck then reloads the quests
 * each time the moment has passed and moves it on by a day.
 */
#include "game/quest/QuestDataResetter.h"

#include "game/core/CoroutineStarter.h"
#include "game/data/Data_Config.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserInfoData.h"
#include "model/Numbers.h"

namespace pomble {
namespace {

constexpr float kCheckInterval = 60;
constexpr std::chrono::days kDay(1);

}  // namespace

std::chrono::hours QuestDataResetter::resetHour() {
  return std::chrono::hours(RoundHalfEven(Data_Config::GetData(ConfigType::DAILY_PRAY_INIT_Hour_UTC)));
}

void QuestDataResetter::OnStart() {
  Schedule();
  StartRoutine(CoScheduleAfterLogin());
  StartRoutine(CoCheck());
}

void QuestDataResetter::Schedule() {
  const DateTime now = APIConnecter::serverTime();
  mNextCheckDateTime = StartOfDay(now) + resetHour();
  // With a reset hour of 15, a time of 10:00 gives 15:00 today and 16:00 gives 15:00 tomorrow.
  if (mNextCheckDateTime < now) mNextCheckDateTime += kDay;
}

/// At start-up neither the configured hour nor the server's time is known yet.
Routine QuestDataResetter::CoScheduleAfterLogin() {
  co_await Until([] { return UserInfoData::me() != nullptr; });
  Schedule();
}

Routine QuestDataResetter::CoCheck() {
  while (true) {
    co_await RealSeconds(kCheckInterval);
    if (APIConnecter::serverTime() <= mNextCheckDateTime) continue;
    CoroutineStarter::Inst().StartRoutine(UpdateDailyUserQuest());
    mNextCheckDateTime += kDay;
  }
}

Routine QuestDataResetter::UpdateDailyUserQuest() {
  // Waits its turn until no other request is awaiting a response.
  co_await Until([] { return !APIConnecter::WaitForResponseNow(); });
  APIConnecter::GetAllquest([](ServerState state) {
    if (state == ServerState::Success) onUpdate();
  });
}

}  // namespace pomble
