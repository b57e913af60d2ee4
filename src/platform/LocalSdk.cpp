/*
 * Answers SDK calls by class and method name from tables of functions built in the constructor.
 * Call takes the lock, finds the method and any outcome forced on it, and runs it; results that a
 * phone would deliver later are posted as named messages, while plain getters return their value.
 * Consents, tokens, achievements and scores sit in mState, which is saved to the state file as
 * they change. The signed-in platform, user id and products are held only in memory. Purchases and
 * ads can pass through a screen, which ends them by calling back.
 */
#include "platform/LocalSdk.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>

#include "engine/io/Log.h"
#include "model/Json.h"
#include "platform/Handset.h"

namespace pomble {
namespace {

constexpr const char* kGuest = "GUEST";
constexpr const char* kGoogle = "GOOGLE";
constexpr const char* kFacebook = "FACEBOOK";
constexpr std::array kPolicies{"TERMS_OF_SERVICE", "PRIVACY_USAGE", "UNDER_AGE"};
constexpr const char* kRefused = "refused";
constexpr const char* kNoAdCode = "3";
constexpr int kUnlockedPercent = 100;
/// Long enough for the game to have finished with the ad before, or to have set its handlers.
constexpr double kAdLoadSeconds = 1;

/// Make-believe prices in cents, by the end of the product id.
const std::map<std::string, int> kPrices{{"gem_0", 99},     {"gem_1", 299},    {"gem_2", 499},   {"gem_3", 999},
                                         {"gem_4", 1999},   {"gem_5", 4999},   {"gem_6", 9999},  {"pack_0", 199},
                                         {"pack_1", 499},   {"pack_2", 999},   {"pack_3", 1999}, {"pack_4", 4999},
                                         {"totem_1", 1499}, {"totem_2", 1999}, {"totem_3", 1999}};

// Gives 16 random bytes as 32 hex digits. It throws when no randomness is available, rather than
// hand out a predictable token.
std::string RandomToken() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The system has no randomness to give");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Turns 1499 cents into "$14.99" and 14,990,000 micros. The cents are padded to two digits, so
// 1905 reads "$19.05".
SdkProduct ProductAt(int cents) {
  constexpr std::int64_t kMicrosPerCent = 10'000;
  return {fmt::format("${}.{:02}", cents / 100, cents % 100), cents * kMicrosPerCent, "USD"};
}

/// Makes a method out of a function that has no result.
auto Command(auto function) {
  // The empty result lets functions that return nothing share one table with the getters.
  return [function](const auto& call) {
    function(call);
    return SdkValue{};
  };
}

/// For the services that mean nothing on a desktop.
constexpr auto kInert = [](const auto&) { return SdkValue{}; };

}  // namespace

// The path is moved into mStateFile, so the state must load from the member, and mStateFile must
// stay declared before mState. The method tables capture only `this`, which lets them be built
// before the messenger.
LocalSdk::LocalSdk(std::filesystem::path stateFile, Messenger::Receiver receiver)
    : mStateFile(std::move(stateFile)),
      mState(SdkState::Load(mStateFile)),
      mClasses{{kSdkPluginClass, PluginMethods()}, {kSdkPlatformDataClass, PlatformDataMethods()}},
      mMessenger(std::move(receiver)) {}

SdkValue LocalSdk::Call(std::string_view classPath, std::string_view method, const SdkArguments& arguments) {
  // Held until the method returns, including the time spent in any screen that it opens.
  const std::scoped_lock lock(mLock);
  const auto methods = mClasses.find(classPath);
  if (methods == mClasses.end() || !methods->second.contains(method)) {
    Log::Error("The SDK has no method {}.{}", classPath, method);
    return {};
  }
  // Outcomes are looked up by method name alone, and one that was set stays in force until it is
  // replaced.
  const auto forced = mOutcomes.find(method);
  return methods->second.at(method)({arguments, forced == mOutcomes.end() ? SdkOutcome::Success : forced->second});
}

void LocalSdk::SetOutcome(const std::string& method, SdkOutcome outcome) {
  const std::scoped_lock lock(mLock);
  mOutcomes[method] = outcome;
}

LocalSdk::Methods LocalSdk::PluginMethods() {
  using In = const Invocation&;
  // Serves both leaderboard methods: a board id in the call is not looked at, and all scores are
  // shown.
  const auto showScores = Command([this](In) {
    if (screens.leaderboards) screens.leaderboards(mState.scores);
  });
  return {
      {"setDeviceUniqueIdentifier", Command([this](In call) { mDeviceId = call.text(0); })},
      {"init", Command([this](In call) {
         // Sign-in puts this id into its auth state, so init has to come before a login.
         mApplicationId = call.text(1);
         mMessenger.Post("OnInitCallback");
         LoadAd();
       })},

      {"checkGdprPolicy", Command([this](In call) { CheckConsent(call.outcome); })},
      {"agree", Command([this](In call) { Agree(call.text(0)); })},

      {"guestLogin", Command([this](In call) { SignIn(kGuest, call.outcome); })},
      {"googleLogin", Command([this](In call) { SignIn(kGoogle, call.outcome); })},
      {"facebookLogin", Command([this](In call) { SignIn(kFacebook, call.outcome); })},
      {"guestIdToken", Command([this](In call) { SendIdToken(kGuest, call.outcome); })},
      {"googleIdToken", Command([this](In call) { SendIdToken(kGoogle, call.outcome); })},
      {"facebookIdToken", Command([this](In call) { SendIdToken(kFacebook, call.outcome); })},
      {"currentPlatform", [this](In) { return mPlatform.empty() ? std::string(kGuest) : mPlatform; }},
      {"currentAuthToken", [this](In) { return mPlatform.empty() ? std::string() : TokenOf(mPlatform); }},
      {"isAuthenticated", [this](In) { return mPlatform == kGoogle; }},
      {"getPlayerId", [this](In) { return mUserId; }},
      {"accountLink", Command([this](In call) { Link(call); })},
      {"accountInfo", Command([this](In call) {
         call.outcome == SdkOutcome::Success ? mMessenger.Post("OnAccountInfoSuccess", "{}")
                                             : mMessenger.Post("OnAccountInfoFailed", kRefused);
       })},
      {"signOut", Command([this](In) { SignOut("OnSignOut"); })},
      {"revokeAccess", Command([this](In) { SignOut("OnRevokeAccess"); })},

      {"addProduct", Command([this](In call) { mRegisteredProducts.insert(call.text(0)); })},
      {"queryProduct", Command([this](In call) { QueryProducts(call.outcome); })},
      {"getProduct",
       [this](In call) {
         // Finds only what the last successful query priced; other ids give an empty string.
         const auto product = mProducts.find(call.text(0));
         return product == mProducts.end() ? std::string() : WriteJson(product->second);
       }},
      {"buy", Command([this](In call) { Buy(call.text(0), call.outcome); })},
      {"rewardedVideoAd", Command([this](In call) { ShowAd(call.outcome); })},

      {"achievementIncrease", Command([this](In call) { Raise(mState.achievements, call.text(0), call.number(1)); })},
      {"achievementUnlock", Command([this](In call) { Raise(mState.achievements, call.text(0), kUnlockedPercent); })},
      {"achievementShow", Command([this](In) {
         if (screens.achievements) screens.achievements(mState.achievements);
       })},
      {"leaderboardScore", Command([this](In call) { Raise(mState.scores, call.text(0), call.number(1)); })},
      {"leaderboardShow", showScores},
      {"leaderboardShowAll", showScores},

      {"setTestMode", kInert},
      {"transaction", kInert},
      {"restore", kInert},
      {"guestLoginTokeninfo", kInert},
      {"toastShow", kInert},
      {"logEvent", kInert},
      {"connectivityQueryAdd", kInert},
      {"getPhoneInfo", kInert},
      {"saveSnapshot", kInert},
      {"loadSnapshot", kInert},
      {"listSnapshot", kInert},
      {"showSavedGamesUI", kInert},
      {"snapshotName", kInert},
  };
}

LocalSdk::Methods LocalSdk::PlatformDataMethods() {
  using In = const Invocation&;
  return {
      {"setUserId", Command([this](In call) {
         mUserId = ValueAs<std::int64_t>(call.arguments.at(0));
         // A return to the title makes a new ad manager, which has not heard that an ad is ready.
         LoadAd();
       })},
      {"getUserId", [this](In) { return mUserId; }},
      {"getApplicationId", [this](In) { return mApplicationId; }},
      {"getUrl", [](In) { return std::string("http://platform.invalid"); }},
      {"getPlayer", kInert},
      {"setServerMode", kInert},
      {"reportDeviceInfo", kInert},
      {"invoiceInapppurchase", kInert},
  };
}

void LocalSdk::CheckConsent(SdkOutcome outcome) {
  if (outcome != SdkOutcome::Success) return mMessenger.Post("OnGdprPolicyFailed");
  // All the policies must have been agreed to, in this run or an earlier one, before consent
  // counts as given.
  const auto isGiven = [this](const char* policy) { return std::ranges::count(mState.consents, policy) > 0; };
  if (std::ranges::all_of(kPolicies, isGiven)) return mMessenger.Post("OnGdprPolicyAgree", "{}");
  // Nothing here can tell where the player lives, so the age is always asked.
  mMessenger.Post("OnGdprPolicyNotAgree", WriteJson(SdkConsentRefusal{.country_range = true}));
}

void LocalSdk::Agree(const std::string& policy) {
  // Agreeing twice keeps a single entry, but is still saved and answered.
  if (std::ranges::count(mState.consents, policy) == 0) mState.consents.push_back(policy);
  mState.Save(mStateFile);
  mMessenger.Post("OnAgree", policy);
}

// The token is made and saved on first use, then returned unchanged, so a platform keeps its
// identity across sign-outs and restarts.
std::string LocalSdk::TokenOf(const std::string& platform) {
  // A reference into the map, so filling the token below also fills the state that is saved.
  std::string& token = mState.identities[platform];
  if (token.empty()) {
    token = RandomToken();
    mState.Save(mStateFile);
  }
  return token;
}

void LocalSdk::SignIn(const std::string& platform, SdkOutcome outcome) {
  // Both early endings leave mPlatform as it was, so a failed login does not sign out the current
  // platform.
  if (outcome == SdkOutcome::Cancel) return mMessenger.Post("OnFailure", "cancelled");
  if (outcome == SdkOutcome::Fail) return mMessenger.Post("OnError", kRefused);
  mPlatform = platform;
  const SdkAuthState state{platform, std::string(Handset::platformName()), mApplicationId, mDeviceId};
  mMessenger.Post("OnSignIn", WriteJson(TokenInfoParam{TokenOf(platform), state.ToBase64()}));
}

// Sends a platform's token without signing in to it; mPlatform stays unchanged.
void LocalSdk::SendIdToken(const std::string& platform, SdkOutcome outcome) {
  if (outcome == SdkOutcome::Cancel) return mMessenger.Post("OnCancelAuthToken");
  if (outcome == SdkOutcome::Fail) return mMessenger.Post("OnErrorAuthToken", kRefused);
  mMessenger.Post("OnSignInAuthToken", WriteJson(SdkToken{TokenOf(platform), platform}));
}

// The arguments arrive as token then platform, first for the old account and then for the new.
// They are only echoed in the answer: neither the saved identities nor mPlatform changes.
void LocalSdk::Link(const Invocation& call) {
  if (call.outcome != SdkOutcome::Success) return mMessenger.Post("OnAccountLinkFailed", kRefused);
  mMessenger.Post("OnAccountLinkSuccess", WriteJson(SdkLink{.before_platform = call.text(1),
                                                            .before_id_token = call.text(0),
                                                            .after_platform = call.text(3),
                                                            .after_id_token = call.text(2)}));
}

void LocalSdk::SignOut(const char* message) {
  // The saved token stays, so the next login on that platform is the same identity. Revoking
  // access differs only in its message.
  mPlatform.clear();
  mMessenger.Post(message);
}

void LocalSdk::QueryProducts(SdkOutcome outcome) {
  // Cleared first, so after a query that is forced to fail nothing can be bought. The answer is
  // posted either way.
  mProducts.clear();
  for (const std::string& id : mRegisteredProducts) {
    // Only the part after the last dot counts: an id ending in ".gem_3" costs 999 cents. With no
    // dot, rfind gives npos, which plus one wraps to 0, and the whole id is looked up. Ids without
    // a price are left out.
    const auto price = kPrices.find(id.substr(id.rfind('.') + 1));
    if (price != kPrices.end() && outcome == SdkOutcome::Success) mProducts[id] = ProductAt(price->second);
  }
  mMessenger.Post("OnQueryProduct");
}

void LocalSdk::Buy(const std::string& productId, SdkOutcome outcome) {
  // A product has to be registered and then queried before it can be bought.
  if (!mProducts.contains(productId)) return FinishPurchase(productId, SdkOutcome::Fail);
  // A forced ending skips the screen.
  if (outcome != SdkOutcome::Success || !screens.purchase) return FinishPurchase(productId, outcome);
  // The id is copied into the callback, so the screen may finish after this call and its arguments
  // are gone; the SDK object must still exist by then.
  screens.purchase(productId, mProducts.at(productId), std::bind_front(&LocalSdk::FinishPurchase, this, productId));
}

void LocalSdk::FinishPurchase(const std::string& productId, SdkOutcome outcome) {
  if (outcome == SdkOutcome::Cancel) return mMessenger.Post("OnBuyProductCancel");
  if (outcome == SdkOutcome::Fail) return mMessenger.Post("OnBuyProductFailed", productId);
  // Each success draws new tokens, so two purchases of one product have different receipts.
  mMessenger.Post("OnBuyProductSuccess", WriteJson(SdkReceipt{productId, RandomToken(), "LOCAL." + RandomToken()}));
}

void LocalSdk::LoadAd() { mMessenger.Post("OnRewardedVideoAdLoaded", "", kAdLoadSeconds); }

void LocalSdk::ShowAd(SdkOutcome outcome) {
  // A failed ad never opens, so neither the opened nor the started message is posted.
  if (outcome == SdkOutcome::Fail) return FinishAd(outcome);
  mMessenger.Post("OnRewardedVideoAdOpened");
  mMessenger.Post("OnRewardedVideoStarted");
  // A forced Cancel opens and closes the ad without showing the screen.
  if (outcome == SdkOutcome::Cancel || !screens.rewardedAd) return FinishAd(outcome);
  screens.rewardedAd(std::bind_front(&LocalSdk::FinishAd, this));
}

void LocalSdk::FinishAd(SdkOutcome outcome) {
  // The reward goes out before the closing message; an ad closed early posts only the latter.
  if (outcome == SdkOutcome::Success) mMessenger.Post("OnRewarded", "reward");
  outcome == SdkOutcome::Fail ? mMessenger.Post("OnRewardedVideoAdFailedToLoad", kNoAdCode)
                              : mMessenger.Post("OnRewardedVideoAdClosed");
  // Another ad is announced after each ending, failure included, so the game can offer one again.
  LoadAd();
}

// Keeps the highest value, and does not add: with 40 stored, 30 changes nothing, while 55 replaces
// it and is saved.
void LocalSdk::Raise(std::map<std::string, int>& records, const std::string& id, int value) {
  if (id.empty() || value <= records[id]) return;
  records[id] = value;
  mState.Save(mStateFile);
}

}  // namespace pomble
