/*
 * Stores the last server time with the steady reading at its arrival, and answers that time plus
 * the steady time passed since.
 */
#include "game/state/ServerClock.h"

#include "engine/scene/Time.h"

namespace pomble {

namespace {

std::optional<DateTime> lastServerTime;
double arrival = 0;

}  // namespace

DateTime ServerClock::Now() {
  using namespace std::chrono;
  if (!lastServerTime) return floor<milliseconds>(Clock::Now());
  // Set to 12:00:00 at a reading of 100, it answers 12:00:02.500 at 102.5.
  return *lastServerTime + round<milliseconds>(duration<double>(Clock::Steady() - arrival));
}

void ServerClock::Set(DateTime serverTime) {
  lastServerTime = serverTime;
  arrival = Clock::Steady();
}

void ServerClock::Clear() { lastServerTime.reset(); }

}  // namespace pomble
