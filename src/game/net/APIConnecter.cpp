// The transport: sending, sending again, and giving up. The actions are in ServerActions.cpp.

#include "game/net/APIConnecter.h"

#include <array>

#include "engine/io/Http.h"
#include "game/net/MessageBox.h"
#include "game/net/NetworkConfig.h"
#include "game/net/NetworkUtil.h"
#include "game/net/QBP.h"
#include "game/net/RequestBody.h"
#include "game/net/RequestData.h"
#include "game/net/ResultHandlers.h"
#include "game/state/ServerClock.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr float kTimeoutSeconds = 15;
constexpr float kLogTimeoutSeconds = 5;
constexpr float kResendSeconds = 10;
// Counts resends and not attempts: from a count of zero, a lone request is sent four times. With
// 15 seconds for each attempt and three waits of 10, the player is asked after 90 seconds at most.
constexpr int kMaxAutomaticResends = 3;

constexpr std::array kProducts{"gem_0",  "gem_1",  "gem_2",  "gem_3",  "gem_4",   "gem_5",   "gem_6",  "pack_0",
                               "pack_1", "pack_2", "pack_3", "pack_4", "totem_1", "totem_2", "totem_3"};

HttpRequest Post(const std::string& body, float timeout) {
  return Http::Post(NetworkConfig::SERVER_URL, {{"data", NetworkUtil::EncryptString(body)}}, {.timeout = timeout});
}

// Cuts one dot-separated part out of the version: for "2.5.1", index 0 gives "2" and index 1 gives
// "5". Where no dot is left, `npos + 1` wraps to 0 and nothing is removed, so the last part is
// returned again.
std::string_view VersionPart(int index) {
  std::string_view rest = NetworkConfig::appVersion();
  for (; index > 0; --index) rest.remove_prefix(rest.find('.') + 1);
  return rest.substr(0, rest.find('.'));
}

/// After a later login its reply would be "signed in elsewhere", or the records of the account that was left.
bool HasOutlivedItsSession(const RequestData& data) {
  return data.sid != APIConnecter::sid && data.api != RequestType::Login && data.api != RequestType::SyncData;
}

}  // namespace

void APIConnecter::OnCreate() {
  mInstance = this;
  Init();
}

void APIConnecter::Init() {
  // These are static and outlive the component, so a new instance has to reset them.
  uid = 0;
  sid = "0";
  mCurRetryCount = 0;
  mWaitForResponseNow = false;
  mLastAnswered = nullptr;
  pvpSeasonTime = serverTime();
  NetworkConfig::SetCountryCode();

  for (const char* product : kProducts) QBP::AddProduct(fmt::format("{}.{}", NetworkConfig::kPackageId, product));
  QBP::Instance->InitCallback = [] { Log::Debug("InitCallback"); };
  QBP::SetServerMode(true);
  QBP::Init(std::string(NetworkConfig::kApplicationId));
}

DateTime APIConnecter::serverTime() { return ServerClock::Now(); }

RequestBody APIConnecter::SetDefaultParam(RequestType reqType) {
  return RequestBody(reqType)
      .Add("action", NetworkConfig::GetActionStr(reqType))
      .Add("uid", uid)
      .Add("sid", sid)
      .Add("mainVer", VersionPart(0))
      .Add("subVer", VersionPart(1))
      .Add("lang", NetworkConfig::countryCode);
}

void APIConnecter::SendLog(const std::string& str) {
  // Bypasses Request, so a failed log neither uses up a resend nor brings up the message box.
  Post(SetDefaultParam(RequestType::LogCallback).Add("log", str).text(), kLogTimeoutSeconds);
}

void APIConnecter::Send(const RequestBody& body, Callback callback) {
  // The session id is kept with the request, so that a login that happens meanwhile can be
  // noticed.
  Request(MakeShared<RequestData>(body.type(), body.text(), std::move(callback), sid));
}

void APIConnecter::Request(Shared<RequestData> data) {
  if (!mInstance) return Log::Warn("There is no server to send {} to", GetActionName(data->api));
  // Runs on this component and not on the caller's, so a request goes on when the screen that sent
  // it closes.
  mInstance->StartRoutine(mInstance->CoRequest(std::move(data)));
}

Routine APIConnecter::CoRequest(Shared<RequestData> data) {
  while (!HasOutlivedItsSession(*data)) {
    mWaitForResponseNow = true;
    const HttpRequest attempt = Post(data->body, kTimeoutSeconds);
    co_await Until([&] { return attempt.isDone(); });
    // Checked again because a login may have gone through during the wait; the reply is then
    // dropped unread.
    if (HasOutlivedItsSession(*data)) break;
    if (attempt.isOk() && Accept(data, attempt.body())) co_return;

    Log::Warn("{} got no usable reply (status {}) {}", GetActionName(data->api), attempt.status(), attempt.error());
    // Tested before the wait, so the question follows the last failure without another 10 seconds.
    if (mCurRetryCount >= kMaxAutomaticResends) break;
    co_await Seconds(kResendSeconds);
    ++mCurRetryCount;
  }
  mWaitForResponseNow = false;
  // A request from an earlier session ends here quietly, with no question to the player and no
  // callback.
  if (HasOutlivedItsSession(*data)) co_return;

  // Whatever the player sends again starts with a full set of automatic resends.
  mCurRetryCount = 0;
  // Has to come before the box opens, since both buttons act on the held list.
  HoldForResend(data);
  MessageBox()
      .Force()
      .Yes(ModuleText::GetLocal(kLocalRetry), &ResendHeld)
      .No(ModuleText::GetLocal(kLocalCancel), &DropHeld)
      .Open(ModuleText::GetLocal(kLocalNoAnswer));

  // Another message may take the box before the player has answered, and whoever waits would then wait for ever.
  const Ref<DialogCommon> box = DialogCommon::instance();
  co_await Until([&] { return mHeld.empty() || !box || !box->isShow(); });
  // After either button the list is already empty and this does nothing. If the box was closed or
  // taken over instead, the held requests are sent again.
  ResendHeld();
}

bool APIConnecter::Accept(const Shared<RequestData>& data, const std::string& cipherText) {
  const std::optional<std::string> reply = NetworkUtil::DecryptString(cipherText);
  // A reply that cannot be decrypted or applied yields no state, and the caller treats it like no
  // reply at all.
  const std::optional<ServerState> state = reply ? ApplyReply(data->api, *reply) : std::nullopt;
  if (!state) return false;
  data->resultCode = *state;
  mLastAnswered = data;
  // Lowered first, so that it stays up for a request that the callback sends.
  mWaitForResponseNow = false;
  data->mResultCallback(*state);
  return true;
}

void APIConnecter::HoldForResend(Shared<RequestData> data) {
  // There is one message box, so requests that fail together share its question.
  if (!DialogCommon::instance()->isShow()) mHeld.clear();
  // A request that is already held is not added twice, or one tap would send it twice.
  if (data && std::ranges::count(mHeld, data) == 0) mHeld.push_back(std::move(data));
}

void APIConnecter::ResendHeld() {
  // The list is emptied before the loop, so requests that are held anew meanwhile do not disturb
  // it.
  for (const auto& data : std::exchange(mHeld, {})) Request(data);
}

void APIConnecter::DropHeld() {
  ModuleLoading::Hide();
  // The callbacks are not run; listeners learn only the type of each dropped request.
  for (const auto& data : std::exchange(mHeld, {})) onRequestDropped(data->api);
}

}  // namespace pomble
