/*
 * Reads the system's clocks or, once UseVirtual is called, a start time plus an elapsed count that
 * moves only by Advance. The values are atomic, so threads can read them meanwhile.
 */
#include "engine/scene/Time.h"

#include <atomic>

namespace pomble {
namespace {

using Seconds = std::chrono::duration<double>;

std::atomic<bool> gIsVirtual;
std::atomic<Clock::TimePoint> gVirtualStart;
std::atomic<double> gVirtualElapsed;

}  // namespace

Clock::TimePoint Clock::Now() {
  if (!gIsVirtual) return std::chrono::system_clock::now();
  return gVirtualStart.load() + std::chrono::round<TimePoint::duration>(Seconds(gVirtualElapsed.load()));
}

double Clock::Steady() {
  return gIsVirtual ? gVirtualElapsed.load() : Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Clock::UseVirtual(TimePoint start) {
  gVirtualStart = start;
  gVirtualElapsed = 0;
  // Switched on last, so a reader that sees it also finds the start and count set.
  gIsVirtual = true;
}

void Clock::Advance(Seconds span) { gVirtualElapsed += span.count(); }

}  // namespace pomble
