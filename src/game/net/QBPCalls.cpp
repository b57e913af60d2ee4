// The calls that the bridge makes to the SDK.

#include <array>

#include "engine/io/Device.h"
#include "engine/io/Http.h"
#include "game/net/NetworkConfig.h"
#include "game/net/QBP.h"
#include "model/Json.h"
#include "platform/Handset.h"
#include "platform/LocalSdk.h"

namespace pomble {
namespace {

// Indexed by the value of AuthType, so both must keep the same order: APPLE is 2 and finds the
// third name.
constexpr std::array kAuthTypeNames{"GUEST", "GOOGLE", "APPLE", "FACEBOOK"};
// Indexed by the value of PolicyType in the same way: TERMS_OF_SERVICE is 1 and finds the second
// name.
constexpr std::array kPolicyNames{"UNDER_AGE", "TERMS_OF_SERVICE", "PRIVACY_USAGE"};

std::string TextOf(const SdkValue& value) { return ValueAs<std::string>(value); }

}  // namespace

// Without a bridge this answers a blank SdkValue, which is what lets the static calls below run in
// scenes that have none. Arguments go by position, so their order must match the SDK's method.
SdkValue QBP::Plugin(std::string_view method, const SdkArguments& arguments) {
  return Instance ? Instance->mSdk->Call(kSdkPluginClass, method, arguments) : SdkValue{};
}

SdkValue QBP::PlatformData(std::string_view method, const SdkArguments& arguments) {
  return Instance ? Instance->mSdk->Call(kSdkPlatformDataClass, method, arguments) : SdkValue{};
}

// The device identifier is set before init, and the device report follows it. The identifier of
// the application is also kept here, because CreateState and the two web requests or states that
// name it read this copy and not the SDK's.
void QBP::Init(const std::string& aid) {
  Plugin("setDeviceUniqueIdentifier", {Handset::deviceUniqueIdentifier()});
  applicationId = aid;
  // Fills the first position of init, so that aid arrives as the second argument.
  const SdkValue noActivity;
  Plugin("init", {noActivity, aid});
  ReportDeviceInfo();
}

// The check cannot be left to PlatformData, because the argument already reads the report through
// Instance.
void QBP::ReportDeviceInfo() {
  if (Instance) PlatformData("reportDeviceInfo", Instance->mDeviceReport);
}

// The flag is kept here as well as sent, so GetServerMode answers without asking the SDK, even
// where there is no bridge.
void QBP::SetServerMode(bool enable) {
  serverMode = enable;
  PlatformData("setServerMode", {enable});
}

void QBP::SetTestMode(bool enable) {
  testMode = enable;
  Plugin("setTestMode", {enable});
}

std::string QBP::GetUrl() { return TextOf(PlatformData("getUrl")); }
void QBP::SetUserId(std::int64_t userId) { PlatformData("setUserId", {userId}); }
std::int64_t QBP::GetUserId() { return ValueAs<std::int64_t>(PlatformData("getUserId")); }
// Asks the SDK, unlike CreateState, which uses the copy that Init kept.
std::string QBP::GetApplicationId() { return TextOf(PlatformData("getApplicationId")); }
std::int64_t QBP::GetPlayerId() { return ValueAs<std::int64_t>(Plugin("getPlayerId")); }
void QBP::AddProduct(const std::string& productId) { Plugin("addProduct", {productId}); }
void QBP::QueryProduct() { Plugin("queryProduct"); }
std::string QBP::GetProduct(const std::string& productId) { return TextOf(Plugin("getProduct", {productId})); }
// Returns before the outcome is known; that comes through BuyProductSuccess, BuyProductFailed or
// BuyProductCancel.
void QBP::BuyProduct(const std::string& productId) { Plugin("buy", {productId}); }
void QBP::Transaction() { Plugin("transaction"); }
std::string QBP::Restore() { return TextOf(Plugin("restore")); }

void QBP::InvoiceInapppurchase(const std::string& productId, const std::string& invoiceTime, const std::string& price,
                               const std::string& currency, StoreType store, const std::string& orderId,
                               const std::string& purchaseToken, int itemCount) {
  Log::Debug("{}", static_cast<int>(store));
  PlatformData("invoiceInapppurchase", {std::string(NetworkConfig::kPackageId), invoiceTime, productId, price, currency,
                                        static_cast<int>(StoreType::Google), orderId, purchaseToken, itemCount});
}

void QBP::SignInForGuest() { Plugin("guestLogin"); }

void QBP::SignIn() {
  Log::Debug("QBSDK googleLogin");
  Plugin("googleLogin");
}

void QBP::SignInForFacebook() {
  Log::Debug("QBSDK SignInForFacebook");
  Plugin("facebookLogin");
}

// The token does not go alone: CreateAuthData wraps it in JSON together with a state that names
// the GUEST type.
void QBP::SignInForGuestProcess(const std::string& guestAuthToken) {
  Log::Debug("QBSDK guestLogin");
  Plugin("guestLoginTokeninfo", {CreateAuthData(AuthType::GUEST, guestAuthToken)});
}

void QBP::GuestIdToken() { Plugin("guestIdToken"); }
void QBP::AuthorizeIdToken() { Plugin("googleIdToken"); }
void QBP::FacebookIdToken() { Plugin("facebookIdToken"); }
std::string QBP::CurrentPlatform() { return TextOf(Plugin("currentPlatform")); }
std::string QBP::CurrentAuthToken() { return TextOf(Plugin("currentAuthToken")); }
bool QBP::IsAuthenticated() { return ValueAs<bool>(Plugin("isAuthenticated")); }

void QBP::AccountLink(const std::string& beforeIdToken, const std::string& beforePlatform,
                      const std::string& afterIdToken, const std::string& afterPlatform) {
  Plugin("accountLink", {beforeIdToken, beforePlatform, afterIdToken, afterPlatform});
}

void QBP::AccountInfo(const std::string& idToken, const std::string& platform) {
  Plugin("accountInfo", {idToken, platform});
}

// Asks over HTTP where AccountInfo asks the SDK, but success raises the same AccountInfoSuccess
// event. The check comes first because the routine runs on the bridge.
void QBP::RequestAccountInfo(const std::string& idToken, const std::string& platform) {
  if (!Instance) return;
  // The token and the platform are escaped so that a character such as & inside them cannot begin
  // another parameter.
  const std::string url = fmt::format("{}/identity/tokeninfo?aid={}&id_token={}&platform={}", GetUrl(), applicationId,
                                      Http::Escape(idToken), Http::Escape(platform));
  // The handler is looked up when the reply comes, so one assigned during the wait receives it.
  const auto raise = [](std::string text) { Instance->AccountInfoSuccess(std::move(text)); };
  Instance->StartRoutine(Instance->CoGet(url, raise, nullptr));
}

// The callback runs on success only. A failure is just logged, so a caller that waits for the
// callback needs another way to give up.
void QBP::CreateToken(const std::string& sub, const Params& json, Action<std::string> callback) {
  if (!Instance) return;
  const std::string url =
      fmt::format("{}/v1/create_token?sub={}&json={}", GetUrl(), Http::Escape(sub), Http::Escape(WriteJson(json)));
  const auto succeed = Unowned([callback](std::string text) {
    Log::Debug("QBP CreateToken Success");
    callback(std::move(text));
  });
  const auto fail = [](std::string error) { Log::Debug("QBP CreateToken Error {}", error); };
  Instance->StartRoutine(Instance->CoGet(url, succeed, fail));
}

// The parameters are taken by value because the routine outlives the call that started it. One of
// the two actions is called, once, after the request is done.
Routine QBP::CoGet(std::string url, Action<std::string> onText, Action<std::string> onError) {
  const HttpRequest request = Http::Get(url);
  // The request lives in the routine's own frame, so the reference stays good while the routine is
  // suspended.
  co_await Until([&] { return request.isDone(); });
  request.isOk() ? onText(request.body()) : onError(request.error());
}

void QBP::RevokeAccess() { Plugin("revokeAccess"); }
void QBP::SignOut() { Plugin("signOut"); }

std::string QBP::GetPlayer() {
  Log::Debug("QBSDK GetPlayer");
  return TextOf(PlatformData("getPlayer"));
}

std::string QBP::CreateAuthData(AuthType authType, const std::string& authToken) {
  return WriteJson(TokenInfoParam{authToken, CreateState(authType)});
}

// The name is found through at(), which throws for a value outside the table. The state carries
// the identifier given to Init, so it is empty if Init has not run.
std::string QBP::CreateState(AuthType authType) {
  return SdkAuthState{kAuthTypeNames.at(static_cast<size_t>(authType)), std::string(Handset::platformName()),
                      applicationId, Handset::deviceUniqueIdentifier()}
      .ToBase64();
}

void QBP::CheckGdprPolicy() { Plugin("checkGdprPolicy"); }
// The SDK gets the policy's name and not its number, so PRIVACY_USAGE goes as that text and not as
// 2.
void QBP::Agree(PolicyType policyType) {
  Plugin("agree", {std::string(kPolicyNames.at(static_cast<size_t>(policyType)))});
}
void QBP::AchievementShow() { Plugin("achievementShow"); }
void QBP::AchievementIncrease(const std::string& name, int value) { Plugin("achievementIncrease", {name, value}); }
void QBP::AchievementUnlock(const std::string& name) { Plugin("achievementUnlock", {name}); }
void QBP::LeaderboardShowAll() { Plugin("leaderboardShowAll"); }
void QBP::LeaderboardShow(const std::string& name) { Plugin("leaderboardShow", {name}); }
void QBP::LeaderboardScore(const std::string& name, int value) { Plugin("leaderboardScore", {name, value}); }
void QBP::RewardedVideoAd() { Plugin("rewardedVideoAd"); }
void QBP::ToastShow(const std::string& text) { Plugin("toastShow", {text}); }

// The JSON is written once, for both the log and the SDK. Leaving out param sends an empty object,
// not a missing argument.
void QBP::LogEvent(const std::string& eventName, const Params& param) {
  const std::string json = WriteJson(param);
  Log::Debug("{} {}", eventName, json);
  Plugin("logEvent", {eventName, json});
}

void QBP::ConnectivityQuery(const std::string& name, const Params& dict) {
  Plugin("connectivityQueryAdd", {name, WriteJson(dict)});
}

std::string QBP::GetPhoneInfo() { return TextOf(Plugin("getPhoneInfo")); }
// The snapshot events are raised on the SDK's thread. A handler that touches the scene should pass
// its work on through Serve.
void QBP::SaveSnapshot(const std::string& snapshotName, const std::string& data) {
  Plugin("saveSnapshot", {snapshotName, data});
}
void QBP::LoadSnapshot(const std::string& snapshotName) { Plugin("loadSnapshot", {snapshotName}); }
void QBP::ListSnapshot() { Plugin("listSnapshot"); }
void QBP::ShowSavedGamesUI() { Plugin("showSavedGamesUI"); }
std::string QBP::GetSnapshotName() { return TextOf(Plugin("snapshotName")); }

// Goes by the device's language and needs no bridge. A language without a case, such as French,
// gives "en".
std::string QBP::getLocale() {
  switch (Device::systemLanguage()) {
    case SystemLanguage::Korean:
      return "ko";
    case SystemLanguage::Japanese:
      return "ja";
    case SystemLanguage::Chinese:
      return "zh";
    default:
      return "en";
  }
}

}  // namespace pomble
