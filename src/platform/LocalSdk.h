#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "platform/Messenger.h"
#include "platform/SdkProtocol.h"
#include "platform/SdkState.h"

namespace pomble {

enum class SdkOutcome { Success, Cancel, Fail };

/// What the stand-in shows, drawn by the game. Each is called on the main thread, inside the call that needs it.
/// Without its screen a purchase or an ad succeeds at once.
struct SdkScreens {
  /// To be called once, when the player has decided. For an ad, Cancel means that it was closed early.
  using Finish = std::function<void(SdkOutcome)>;

  std::function<void(const std::string& productId, const SdkProduct& product, Finish finish)> purchase;
  std::function<void(Finish finish)> rewardedAd;
  /// Percent by achievement id; one that was never reported is absent.
  std::function<void(const std::map<std::string, int>& progress)> achievements;
  /// The best score by leaderboard id.
  std::function<void(const std::map<std::string, int>& scores)> leaderboards;
};

/// Stands in for the phone's SDK: consent, identities, products, ads and the game service, all on this computer. No
/// money moves and nothing leaves the machine. Any thread may call it, and it answers from its own.
class LocalSdk {
 public:
  static constexpr std::string_view kStateFile = "platform.json";

  LocalSdk(std::filesystem::path stateFile, Messenger::Receiver receiver);

  /// Logs an error for a method that the SDK does not have.
  SdkValue Call(std::string_view classPath, std::string_view method, const SdkArguments& arguments = {});

  /// Decides how calls of a method such as "googleLogin" or "buy" end from now on; Success is the normal way.
  void SetOutcome(const std::string& method, SdkOutcome outcome);
  const SdkState& state() const { return mState; }
  /// Makes the bridge wait for the SDK's thread each frame, so that an answer always comes in the same frame of a
  /// scripted run.
  static inline std::atomic<bool> isLockstep = false;
  Messenger& messenger() { return mMessenger; }

  SdkScreens screens;

 private:
  struct Invocation {
    std::string text(size_t index) const { return ValueAs<std::string>(arguments.at(index)); }
    int number(size_t index) const { return ValueAs<std::int32_t>(arguments.at(index)); }

    const SdkArguments& arguments;
    SdkOutcome outcome;
  };
  using Method = std::function<SdkValue(const Invocation&)>;
  using Methods = std::map<std::string_view, Method>;

  Methods PluginMethods();
  Methods PlatformDataMethods();

  void CheckConsent(SdkOutcome outcome);
  void Agree(const std::string& policy);

  std::string TokenOf(const std::string& platform);
  void SignIn(const std::string& platform, SdkOutcome outcome);
  void SendIdToken(const std::string& platform, SdkOutcome outcome);
  void Link(const Invocation& call);
  void SignOut(const char* message);

  void QueryProducts(SdkOutcome outcome);
  void Buy(const std::string& productId, SdkOutcome outcome);
  void FinishPurchase(const std::string& productId, SdkOutcome outcome);
  void LoadAd();
  void ShowAd(SdkOutcome outcome);
  void FinishAd(SdkOutcome outcome);

  void Raise(std::map<std::string, int>& records, const std::string& id, int value);

  /// A screen may finish inside the call that opened it.
  std::recursive_mutex mLock;
  const std::filesystem::path mStateFile;
  SdkState mState;
  std::map<std::string, SdkOutcome, std::less<>> mOutcomes;
  std::string mApplicationId, mDeviceId;
  /// The platform that is signed in, if any.
  std::string mPlatform;
  std::int64_t mUserId = 0;
  std::set<std::string> mRegisteredProducts;
  std::map<std::string, SdkProduct> mProducts;
  const std::map<std::string_view, Methods> mClasses;
  Messenger mMessenger;
};

}  // namespace pomble
