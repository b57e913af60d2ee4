#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace pomble {

/// Delivers named messages from a thread of its own, as a phone's services do.
class Messenger {
 public:
  using Receiver = std::function<void(const std::string& message, const std::string& text)>;

  explicit Messenger(Receiver receiver);
  ~Messenger() { Stop(); }

  /// Messages arrive in the order in which they fall due. The delay is in seconds of `Clock::Steady`.
  void Post(std::string message, std::string text = "", double delay = 0);
  /// Returns once nothing that is due is left, whatever the receiver posted in turn included.
  void WaitUntilIdle();
  /// Drops what is left. The receiver is not called after this returns.
  void Stop();

 private:
  struct Letter {
    std::string message, text;
  };

  void Run();
  bool hasDueLetter() const;

  Receiver mReceiver;
  std::mutex mLock;
  std::condition_variable mChanged;
  std::multimap<double, Letter> mLetters;
  bool mIsDelivering = false;
  bool mIsStopping = false;
  std::thread mThread;
};

}  // namespace pomble
