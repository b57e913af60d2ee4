/*
 * Works out the state of the smith's box from the user data, the server clock and the taps counted
 * in SceneLobby. Nothing is cached, so callers ask again at each refresh.
 */
#include "game/totem/smith/SmithJob.h"

#include "game/core/ScenarioManager.h"
#include "game/data/DataManager.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/ServerClock.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"
#include "model/rules/Formulas.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

constexpr int kTextHoursMinutes = 186;
constexpr int kTextMinutesSeconds = 190;
constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kFinishedStage = 3;

}  // namespace

bool SmithJob::isWroking() { return UserInfoData::me()->totalMat() != 0; }

int SmithJob::remainingSeconds() {
  const int left = TotemBoxRemaining(DataManager::tables(), *UserInfoData::me(), ServerClock::Now());
  // Taps can take this below 0, so test for less than 1, not for 0.
  return left - SceneLobby::instance->touchCount;
}

float SmithJob::progress() {
  // At least 1, to avoid dividing by zero. With 900 of 3600 seconds left, progress is 0.75.
  const int total = std::max(1, TotemBoxDuration(DataManager::tables(), *UserInfoData::me()));
  return Clamp01(1 - static_cast<float>(remainingSeconds()) / static_cast<float>(total));
}

// Rounds down, so stage 3 needs a progress of 1: 0.7 gives 2.1, which is stage 2.
int SmithJob::StageOf(float progress) { return Clamp(FloorToInt(progress * kFinishedStage), 0, kFinishedStage); }

std::string SmithJob::TimeLeftText(int seconds) {
  // Exactly an hour still reads as 60 minutes and 0 seconds.
  if (seconds > kHour) return HoursMinutesText(seconds);
  return ModuleText::GetFormat(kTextMinutesSeconds, seconds / kMinute, seconds % kMinute);
}

std::string SmithJob::HoursMinutesText(int seconds) {
  return ModuleText::GetFormat(kTextHoursMinutes, seconds / kHour, seconds % kHour / kMinute);
}

bool SmithJob::isAdvancedLocked() {
  return SmithLevel(DataManager::tables(), *UserInfoData::me()) < kAdvancedLevel ||
         !ScenarioManager::IsComplete(SubScenarioType::TOTEM_MULTI);
}

}  // namespace pomble
