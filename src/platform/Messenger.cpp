/*
 * Keeps posted letters sorted by due time and hands them to the receiver one by one on a worker
 * thread. One mutex guards the letters and both flags, and one condition variable tells the worker
 * and the waiters of changes. Run lets go of the lock while the receiver works, so that the
 * receiver can post in turn.
 */
#include "platform/Messenger.h"

#include "engine/scene/Time.h"

namespace pomble {
namespace {

/// The clock may be a virtual one, which cannot be slept on.
constexpr std::chrono::milliseconds kClockPollInterval{50};

}  // namespace

// The thread is the last member declared, so the lock, the letters and the flags exist before Run
// touches them.
Messenger::Messenger(Receiver receiver) : mReceiver(std::move(receiver)), mThread(&Messenger::Run, this) {}

void Messenger::Post(std::string message, std::string text, double delay) {
  const std::scoped_lock lock(mLock);
  mLetters.emplace(Clock::Steady() + delay, Letter{std::move(message), std::move(text)});
  mChanged.notify_all();
}

void Messenger::WaitUntilIdle() {
  std::unique_lock lock(mLock);
  if (hasDueLetter()) mChanged.notify_all();
  mChanged.wait(lock, [this] { return mIsStopping || (!mIsDelivering && !hasDueLetter()); });
}

void Messenger::Stop() {
  {
    const std::scoped_lock lock(mLock);
    mIsStopping = true;
    mChanged.notify_all();
  }
  if (mThread.joinable()) mThread.join();
}

bool Messenger::hasDueLetter() const { return !mLetters.empty() && mLetters.begin()->first <= Clock::Steady(); }

void Messenger::Run() {
  std::unique_lock lock(mLock);
  while (!mIsStopping) {
    if (mLetters.empty()) {
      mChanged.wait(lock);
    } else if (!hasDueLetter()) {
      mChanged.wait_for(lock, kClockPollInterval);
    } else {
      // The letter leaves the map before the lock is released, because a Post may change the map
      // during the delivery.
      const Letter letter = std::move(mLetters.extract(mLetters.begin()).mapped());
      mIsDelivering = true;
      lock.unlock();
      mReceiver(letter.message, letter.text);
      lock.lock();
      mIsDelivering = false;
      mChanged.notify_all();
    }
  }
}

}  // namespace pomble
