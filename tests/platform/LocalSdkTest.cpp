#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "engine/TempFolder.h"
#include "engine/scene/Time.h"
#include "model/Json.h"
#include "platform/Handset.h"
#include "platform/LocalSdk.h"
#include "support/StandInOpener.h"

namespace pomble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalSdkTest : public testing::Test {
 protected:
  LocalSdkTest() {
    Clock::UseVirtual({});
    Restart();
  }

  void Restart() {
    // emplace destroys the old SDK before it builds the new one on the same file, which acts as a
    // restart of the game.
    sdk.emplace(file, [this](const std::string& message, const std::string& text) {
      EXPECT_NE(std::this_thread::get_id(), mainThread);
      // This runs on the messenger's thread without a lock, so heard and lastText may be read only
      // after WaitUntilIdle.
      heard.push_back(message);
      lastText = text;
    });
  }

  /// The messages since the last look.
  std::vector<std::string> Heard() {
    sdk->messenger().WaitUntilIdle();
    // The list is emptied as it is returned, so each look sees only new messages.
    return std::exchange(heard, {});
  }

  template <class... Texts>
  std::vector<std::string> Call(std::string_view method, const Texts&... texts) {
    sdk->Call(kSdkPluginClass, method, {std::string(texts)...});
    return Heard();
  }

  std::string TokenOf(std::string_view login) {
    Call(login);
    // The text of the last message is read, so the login must have answered before this line; Call
    // waits for that.
    return ParseJson<TokenInfoParam>(lastText).id_token;
  }

  const std::thread::id mainThread = std::this_thread::get_id();
  TempFolder folder;
  const std::filesystem::path file = folder.path / "platform.json";
  std::vector<std::string> heard;
  std::string lastText;
  // Declared last so that it is destroyed first, while the folder and the members its listener
  // writes to still exist.
  std::optional<LocalSdk> sdk;
};

TEST_F(LocalSdkTest, KeepsConsentAndIdentitiesInAPrivateFile) {
  Call("agree", "TERMS_OF_SERVICE");
  Call("agree", "PRIVACY_USAGE");
  // Two of the three consents are not enough.
  EXPECT_THAT(Call("checkGdprPolicy"), ElementsAre("OnGdprPolicyNotAgree"));
  Call("agree", "UNDER_AGE");
  const std::string guest = TokenOf("guestLogin");
  EXPECT_NE(TokenOf("googleLogin"), guest);

  Restart();
  EXPECT_THAT(Call("checkGdprPolicy"), ElementsAre("OnGdprPolicyAgree"));
  // The guest keeps the token from before the restart, so it must have come from the file.
  EXPECT_EQ(TokenOf("guestLogin"), guest);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(LocalSdkTest, SetsADamagedFileAside) {
  // The JSON breaks off inside a string. The SDK must still start and log in, and keep the broken
  // file under another name.
  std::ofstream(file) << R"({"identities":{"GUEST":"abc)";
  Restart();
  EXPECT_FALSE(TokenOf("guestLogin").empty());
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
}

TEST_F(LocalSdkTest, APurchaseEndsInExactlyOneMessage) {
  const std::string product = "shop.gem_0";
  Call("addProduct", product);
  EXPECT_THAT(Call("buy", product), ElementsAre("OnBuyProductFailed")) << "the products are not loaded";
  Call("queryProduct");
  EXPECT_THAT(Call("buy", product), ElementsAre("OnBuyProductSuccess"));
  const std::string firstOrder = ParseJson<SdkReceipt>(lastText).order_id;

  SdkScreens::Finish finish;
  // The screen only stores the callback, so the purchase stays open, without a message, until the
  // test calls finish.
  sdk->screens.purchase = [&](auto&, auto&, SdkScreens::Finish given) { finish = given; };
  EXPECT_THAT(Call("buy", product), IsEmpty());
  finish(SdkOutcome::Success);
  EXPECT_THAT(Heard(), ElementsAre("OnBuyProductSuccess"));
  EXPECT_NE(ParseJson<SdkReceipt>(lastText).order_id, firstOrder);

  // A set outcome goes before the screen, which is still in place and would otherwise leave the
  // purchase open.
  sdk->SetOutcome("buy", SdkOutcome::Cancel);
  EXPECT_THAT(Call("buy", product), ElementsAre("OnBuyProductCancel"));
}

TEST_F(LocalSdkTest, TheNextAdLoadsAMomentAfterTheLastOne) {
  EXPECT_THAT(Call("rewardedVideoAd"), ElementsAre("OnRewardedVideoAdOpened", "OnRewardedVideoStarted", "OnRewarded",
                                                   "OnRewardedVideoAdClosed"));
  // The next ad loads by the virtual clock, so its message comes only once the clock is moved on.
  Clock::Advance(std::chrono::seconds(2));
  EXPECT_THAT(Heard(), ElementsAre("OnRewardedVideoAdLoaded"));
  sdk->SetOutcome("rewardedVideoAd", SdkOutcome::Cancel);
  // Contains compares whole names, so OnRewardedVideoStarted does not count as OnRewarded.
  EXPECT_THAT(Call("rewardedVideoAd"), testing::Not(testing::Contains("OnRewarded")));
}

TEST_F(LocalSdkTest, AchievementsNeverGoBack) {
  // The fixture's Call takes only texts, so the number is passed to the SDK directly. The lower 20
  // must leave the 50 standing.
  for (const int percent : {50, 20}) sdk->Call(kSdkPluginClass, "achievementIncrease", {std::string("a"), percent});
  Call("achievementUnlock", "b");
  std::map<std::string, int> shown;
  sdk->screens.achievements = [&](const auto& progress) { shown = progress; };
  Call("achievementShow");
  EXPECT_THAT(shown, ElementsAre(std::pair("a", 50), std::pair("b", 100)));
}

TEST(Handset, OpensOnlyAddresses) {
  std::vector<std::string> opened;
  Handset::urlOpener = [&](const std::string& url) { opened.push_back(url); };
  // Only a web address gets through, and it reaches the opener unchanged, shell characters
  // included.
  for (const char* url : {"--help", "/bin/sh", "ssh://host", "https://a.example/?q=$(x)"}) Handset::OpenURL(url);
  // The opener is static and refers to a local of this test, so it must be taken back.
  Handset::urlOpener = nullptr;
  EXPECT_THAT(opened, ElementsAre("https://a.example/?q=$(x)"));
}

TEST(Handset, TellsOfAnAddressThatTheDesktopCannotOpen) {
  // An opener that is killed gives no answer, and may well have opened the page before.
  const struct {
    std::optional<int> status;
    bool isTold;
  } cases[]{{std::nullopt, true}, {3, true}, {0, false}, {-SIGTERM, false}};
  for (const auto& [status, isTold] : cases) {
    const StandInOpener opener(status);
    // The listener may run on the thread that waits for the opener, hence the atomics.
    std::atomic<int> told = 0;
    std::atomic<bool> isToldHere = false;
    Handset::SetUnopenedListener([&, here = std::this_thread::get_id()] {
      isToldHere = std::this_thread::get_id() == here;
      ++told;
    });
    Handset::OpenURL("https://a.example/");
    if (status) {
      // Once the script has run, the thread that waits for it tells at once if it tells at all.
      ASSERT_TRUE(StandInOpener::WaitUntil([&] { return std::filesystem::exists(opener.runs()); }));
      // Where no report is due, the short wait gives a wrong one time to arrive.
      StandInOpener::WaitUntil([&] { return told > 0; }, std::chrono::milliseconds(isTold ? 5000 : 200));
    }
    EXPECT_EQ(told, isTold ? 1 : 0) << status.value_or(-1);
    // Without a status the opener cannot start, and the report comes on the calling thread within
    // OpenURL. Otherwise it comes from the waiting thread.
    EXPECT_EQ(isToldHere, !status) << "only an opener that cannot start is known at once";
  }
  // The listener holds references to locals of the loop and must not outlive them.
  Handset::SetUnopenedListener(nullptr);
}

}  // namespace
}  // namespace pomble
