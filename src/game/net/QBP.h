#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/Prelude.h"
#include "platform/SdkProtocol.h"

namespace pomble {

class LocalSdk;

enum class AuthType { GUEST, GOOGLE, APPLE, FACEBOOK };
enum class PolicyType { UNDER_AGE, TERMS_OF_SERVICE, PRIVACY_USAGE };
enum class StoreType { None, Google, Apple };

/// The game's one boundary to the native SDK. Calls go out by class and method name; answers come in by message name,
/// on any thread, and are raised as the events below at the end of a frame. Where there is no bridge, as in the
/// developer scenes, calls do nothing.
class QBP : public Component {
 public:
  using Params = std::map<std::string, std::string>;

  static inline Ref<QBP> Instance;

  QBP();
  ~QBP() override;

  // Start and store.
  static void Init(const std::string& aid);
  static void ReportDeviceInfo();
  static void SetServerMode(bool enable);
  static void SetTestMode(bool enable);
  static bool GetServerMode() { return serverMode; }
  static bool GetTestMode() { return testMode; }
  static std::string GetUrl();
  static void SetUserId(std::int64_t userId);
  static std::int64_t GetUserId();
  static std::string GetApplicationId();
  static std::int64_t GetPlayerId();
  static void AddProduct(const std::string& productId);
  static void QueryProduct();
  /// The JSON text of an SdkProduct; empty until the products have been queried.
  static std::string GetProduct(const std::string& productId);
  static void BuyProduct(const std::string& productId);
  static void Transaction();
  static std::string Restore();
  static void InvoiceInapppurchase(const std::string& productId, const std::string& invoiceTime,
                                   const std::string& price, const std::string& currency, StoreType store,
                                   const std::string& orderId, const std::string& purchaseToken, int itemCount);

  // Sign-in and accounts.
  static void SignInForGuest();
  static void SignIn();
  static void SignInForFacebook();
  static void SignInForGuestProcess(const std::string& guestAuthToken);
  /// The SDK keeps no session between runs.
  static void SignInSession() {}
  static std::string GetIdToken() { return {}; }
  static void GuestIdToken();
  static void AuthorizeIdToken();
  static void FacebookIdToken();
  static std::string CurrentPlatform();
  static std::string CurrentAuthToken();
  static bool IsAuthenticated();
  static void AccountLink(const std::string& beforeIdToken, const std::string& beforePlatform,
                          const std::string& afterIdToken, const std::string& afterPlatform);
  static void AccountInfo(const std::string& idToken, const std::string& platform);
  static void RequestAccountInfo(const std::string& idToken, const std::string& platform);
  static void CreateToken(const std::string& sub, const Params& json, Action<std::string> callback);
  static void RevokeAccess();
  static void SignOut();
  static std::string GetPlayer();
  static void SetPlayer(std::string text) { player = std::move(text); }
  static void SetGuestName(std::string name) { GuestName = std::move(name); }
  static std::string CreateAuthData(AuthType authType, const std::string& authToken);
  static std::string CreateState(AuthType authType);

  // Consent, the game service and the rest.
  static void CheckGdprPolicy();
  static void Agree(PolicyType policyType);
  static void AchievementShow();
  static void AchievementIncrease(const std::string& name, int value);
  static void AchievementUnlock(const std::string& name);
  static void LeaderboardShowAll();
  static void LeaderboardShow(const std::string& name);
  static void LeaderboardScore(const std::string& name, int value);
  /// The SDK loads its ads by itself.
  static void InitAd() {}
  static void RewardedVideoAd();
  static void ToastShow(const std::string& text);
  static void LogEvent(const std::string& eventName, const Params& param = {});
  static void ConnectivityQuery(const std::string& name, const Params& dict);
  static std::string GetPhoneInfo();
  static void SaveSnapshot(const std::string& snapshotName, const std::string& data);
  static void LoadSnapshot(const std::string& snapshotName);
  static void ListSnapshot();
  static void ShowSavedGamesUI();
  static std::string GetSnapshotName();
  static std::string getLocale();

  /// Takes a message of the SDK, on any thread.
  void Receive(std::string_view message, const std::string& text);
  /// Queues work for the main thread, from any thread.
  void Serve(std::function<void()> onExecute);

  /// The stand-in behind the bridge, for the screens that it shows and for tests.
  LocalSdk& sdk() const { return *mSdk; }

  // Each event holds one handler, and a new one replaces the old.
  Action<> InitCallback;
  Action<std::string> LoginSuccess, LoginFailed, LoginError, NotAuthenticated;
  Action<> LogoutSuccess, AccountDeleted;
  Action<std::string> BuyProductSuccess, BuyProductFailed;
  Action<> BuyProductCancel;
  Action<std::string> AuthTokenSuccess, AuthTokenFailed;
  Action<> AuthTokenCancel;
  Action<std::string> AccountLinkSuccess, AccountLinkFailed, AccountInfoSuccess, AccountInfoFailed;
  Action<> RewardedVideoAdLoaded, RewardedVideoStarted, RewardedVideoAdOpened, RewardedVideoAdClosed;
  Action<int> RewardedVideoAdFailedToLoad;
  Action<std::string> Rewarded;
  Action<std::string> GdprPolicyAgree, GdprPolicyNotAgree, AgreeSuccess;
  Action<> GdprPolicyFailed;
  Action<std::string> SignalStrengthsChanged;
  // These are raised on the SDK's thread.
  Action<> SnapshotSaveComplete;
  Action<std::string> SnapshotLoadComplete, SnapshotListComplete;
  Action<std::string> SnapshotSaveFailed, SnapshotSaveError, SnapshotLoadFailed, SnapshotLoadError;

  static inline std::string player;
  static inline std::string GuestName;

 private:
  static SdkValue Plugin(std::string_view method, const SdkArguments& arguments = {});
  static SdkValue PlatformData(std::string_view method, const SdkArguments& arguments = {});

  void OnCreate() override;
  bool RaiseAtOnce(std::string_view message, const std::string& text);
  void QueueEvent(std::string_view message, const std::string& text);
  Routine LoopDispatch();
  void Drain();
  Routine CoGet(std::string url, Action<std::string> onText, Action<std::string> onError);

  static inline bool serverMode = false;
  static inline bool testMode = false;
  static inline std::string applicationId;

  /// Never changes once the SDK runs, so its thread may read it.
  SdkArguments mDeviceReport;
  /// Held for a whole drain, during which the main thread may queue more.
  std::recursive_mutex mQueueLock;
  std::deque<std::function<void()>> queueDispatch;
  std::unique_ptr<LocalSdk> mSdk;
};

}  // namespace pomble
