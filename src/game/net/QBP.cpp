// The bridge's life, and the messages that come in. The calls that go out are in QBPCalls.cpp.

#include "game/net/QBP.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "game/net/Infra.h"
#include "game/net/NetworkConfig.h"
#include "model/Numbers.h"
#include "platform/Handset.h"
#include "platform/LocalSdk.h"

namespace pomble {
namespace {

// Each entry points to an event member, not to the handler in it, so the tables can be constant
// while handlers come and go. The keys are views of string literals, which last as long as the
// program.
template <class... Args>
using Routes = std::map<std::string_view, Action<Args...> QBP::*>;

// These events take no argument, so any text that comes with the message is dropped. The first
// entry ends the start-up chain: OnInitCallback makes the bridge call queryProduct, and
// OnQueryProduct then raises InitCallback.
const Routes<> kPlainMessages{
    {"OnQueryProduct", &QBP::InitCallback},
    {"OnCancelAuthToken", &QBP::AuthTokenCancel},
    {"OnSignOut", &QBP::LogoutSuccess},
    {"OnRevokeAccess", &QBP::AccountDeleted},
    {"OnBuyProductCancel", &QBP::BuyProductCancel},
    {"OnRewardedVideoAdLoaded", &QBP::RewardedVideoAdLoaded},
    {"OnRewardedVideoStarted", &QBP::RewardedVideoStarted},
    {"OnRewardedVideoAdOpened", &QBP::RewardedVideoAdOpened},
    {"OnRewardedVideoAdClosed", &QBP::RewardedVideoAdClosed},
    {"OnGdprPolicyFailed", &QBP::GdprPolicyFailed},
};

const Routes<std::string> kTextMessages{
    {"OnSignIn", &QBP::LoginSuccess},
    {"OnFailure", &QBP::LoginFailed},
    {"OnError", &QBP::LoginError},
    {"OnSignInAuthToken", &QBP::AuthTokenSuccess},
    {"OnErrorAuthToken", &QBP::AuthTokenFailed},
    {"OnAccountLinkSuccess", &QBP::AccountLinkSuccess},
    {"OnAccountLinkFailed", &QBP::AccountLinkFailed},
    {"OnAccountInfoSuccess", &QBP::AccountInfoSuccess},
    {"OnAccountInfoFailed", &QBP::AccountInfoFailed},
    {"NotAuthenticate", &QBP::NotAuthenticated},
    {"OnBuyProductSuccess", &QBP::BuyProductSuccess},
    {"OnBuyProductFailed", &QBP::BuyProductFailed},
    {"OnRewarded", &QBP::Rewarded},
    {"OnGdprPolicyAgree", &QBP::GdprPolicyAgree},
    {"OnGdprPolicyNotAgree", &QBP::GdprPolicyNotAgree},
    {"OnAgree", &QBP::AgreeSuccess},
    {"OnSignalStrengthsChanged", &QBP::SignalStrengthsChanged},
};

// RaiseAtOnce calls these handlers directly on the thread that delivered the message, so they must
// not be moved to the queued tables without checking what their handlers expect.
const Routes<std::string> kSnapshotMessages{
    {"OnSnapshotLoadComplete", &QBP::SnapshotLoadComplete}, {"OnSnapshotListComplete", &QBP::SnapshotListComplete},
    {"OnSnapshotSaveFailed", &QBP::SnapshotSaveFailed},     {"OnSnapshotSaveError", &QBP::SnapshotSaveError},
    {"OnSnapshotLoadFailed", &QBP::SnapshotLoadFailed},     {"OnSnapshotLoadError", &QBP::SnapshotLoadError},
};

/// What the bridge notes when one of these reaches a handler.
const std::map<std::string_view, std::string_view> kHeardNotes{
    {"OnSignInAuthToken", "QBP AuthTokenSuccess"},
    {"OnErrorAuthToken", "QBP AuthTokenFailed"},
};

// Passed on when the text of a failed ad load is not a number.
constexpr int kUnknownAdError = -1;

}  // namespace

// Defined here because the header only declares LocalSdk, and a unique_ptr member needs the
// complete type to destroy it.
QBP::QBP() = default;

QBP::~QBP() {
  // The SDK's thread and the threads that wait for the desktop's opener use this object, so they lose it first.
  if (!mSdk) return;
  // A duplicate that OnCreate turned away has no SDK and has already returned, so it cannot take
  // the listener from the live bridge.
  Handset::SetUnopenedListener(nullptr);
  mSdk->messenger().Stop();
}

void QBP::OnCreate() {
  // The first bridge stays. A second one destroys its node before it sets up an SDK or a listener.
  if (Instance) return node().Destroy();
  Instance = this;
  node().SetName("QBP");
  Scenes::MakePersistent(node());

  const std::string deviceId = Handset::deviceUniqueIdentifier();
  const std::string localIP = Handset::localAddress();
  Log::Debug("QBP localIP {}", localIP);
  Log::Debug("QBP deviceUniqueIdentifier {}", deviceId);
  // The SDK takes these by position, so their order is part of the call. They must be filled in
  // before the SDK is created below, because Receive reads them on its thread.
  mDeviceReport = {deviceId,
                   std::string(NetworkConfig::kProductName),
                   std::string(Handset::platformName()),
                   std::string(NetworkConfig::kPackageId),
                   localIP,
                   Handset::deviceName(),
                   std::string(Handset::deviceTypeName()),
                   Device::operatingSystem()};
  // The callback holds a bare pointer to this bridge, which is why the destructor stops the
  // messenger.
  mSdk = std::make_unique<LocalSdk>(DataFolder::Path(LocalSdk::kStateFile), std::bind_front(&QBP::Receive, this));
  // The desktop's opener may fail on a thread of its own, and the player hears of it on this one.
  Handset::SetUnopenedListener([this] { Serve(&Infra::TellOfUnopenedPage); });
  StartRoutine(LoopDispatch());
}

// Runs on the SDK's thread. Only messages that RaiseAtOnce declines go on to the queue. On
// OnSignIn the device report is sent before the event is queued, so it precedes the LoginSuccess
// handler.
void QBP::Receive(std::string_view message, const std::string& text) {
  if (RaiseAtOnce(message, text)) return;
  if (message == "OnSignIn") mSdk->Call(kSdkPlatformDataClass, "reportDeviceInfo", mDeviceReport);
  if (message == "OnError") Log::Debug("QBSDK LoginError'{}'", text);
  if (message == "OnSignInAuthToken") Log::Debug("QBP OnSignInAuthToken");
  if (message == "OnErrorAuthToken") Log::Debug("QBP OnErrorAuthToken {}", text);
  QueueEvent(message, text);
}

bool QBP::RaiseAtOnce(std::string_view message, const std::string& text) {
  if (message == "OnInitCallback") {
    mSdk->Call(kSdkPluginClass, "queryProduct");
  } else if (message == "OnSnapshotSaveComplete") {
    SnapshotSaveComplete();
  } else if (kSnapshotMessages.contains(message)) {
    (this->*kSnapshotMessages.at(message))(text);
  } else {
    // Tells Receive that the message still has to be queued.
    return false;
  }
  return true;
}

void QBP::QueueEvent(std::string_view message, const std::string& text) {
  // The handler is looked up when the action runs, so one that is assigned meanwhile gets the message.
  if (kPlainMessages.contains(message)) {
    Serve([this, event = kPlainMessages.at(message)] { (this->*event)(); });
  } else if (kTextMessages.contains(message)) {
    const auto note = kHeardNotes.find(message);
    Serve([this, event = kTextMessages.at(message), text,
           note = note == kHeardNotes.end() ? std::string_view() : note->second] {
      if (!note.empty() && this->*event) Log::Debug("{}", note);
      (this->*event)(text);
    });
  } else if (message == "OnRewardedVideoAdFailedToLoad") {
    // The text "3" gives the code 3, and "abc" gives -1.
    Serve([this, code = ParseNumber<int>(text).value_or(kUnknownAdError)] { RewardedVideoAdFailedToLoad(code); });
  } else {
    Log::Warn("QBP does not know the message {}", message);
  }
}

// An action that runs inside Drain may call this, since the recursive lock lets the same thread in
// again. Other threads wait until the drain is over.
void QBP::Serve(std::function<void()> onExecute) {
  const std::scoped_lock lock(mQueueLock);
  queueDispatch.push_back(std::move(onExecute));
}

Routine QBP::LoopDispatch() {
  for (;;) {
    // In lockstep, messages still under way arrive before the drain, so they are handled in this
    // frame and not in a later one.
    if (LocalSdk::isLockstep) mSdk->messenger().WaitUntilIdle();
    Drain();
    co_await EndOfFrame();
  }
}

// Runs the actions in the order in which they were queued, including those that an action adds
// meanwhile. An action that always queued itself again would therefore keep the frame from ending.
void QBP::Drain() {
  const std::scoped_lock lock(mQueueLock);
  while (!queueDispatch.empty()) {
    // The action leaves the queue before it runs, so it may queue more work, and one that throws
    // is not tried again.
    const std::function<void()> action = std::move(queueDispatch.front());
    queueDispatch.pop_front();
    // A failing handler costs only its own action; the rest of the queue and the routine go on.
    try {
      if (action) action();
    } catch (const std::exception& fault) {
      Log::Error("Loop Dispatch Exception - Message:{}", fault.what());
    }
  }
}

}  // namespace pomble
