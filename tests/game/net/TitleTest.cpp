/*
 * Drives the title screen through its buttons, from the consents over sign-in to the start button,
 * and through linking an account to another platform. The tests set the outcome of an SDK call or
 * a server reply, press what a player would press, and then look at the active nodes, the question
 * on screen and the account in use. Preferences and the login flag are static state, so a test
 * sets them before it opens the title. Several tests open the title twice to see what a second
 * sign-in leads to.
 */
#include "game/core/PrefsHelper.h"
#include "game/core/ScenarioManager.h"
#include "game/lobby/title/PanelTitle.h"
#include "game/net/DialogAccountLink.h"
#include "game/net/LoginManager.h"
#include "game/net/NetTest.h"
#include "game/net/ScriptedServer.h"
#include "game/ui/ModuleLoading.h"
#include "support/StandInOpener.h"

namespace pomble {
namespace {

using testing::ElementsAre;

class TitleTest : public NetTest {
 protected:
  static Ref<Node> Find(std::string_view path) { return Scenes::root().Find(path); }

  // Waits for the node to exist and be active before tapping it, with half a second on both sides
  // for the screen to settle. A failed wait returns from this method only, so the calling test
  // goes on with its next step.
  void Press(std::string_view path) {
    ASSERT_TRUE(SimulateUntil([&] { return Find(path) && Find(path)->isActive(); })) << path;
    Simulate(0.5f);
    Tap(Find(path));
    Simulate(0.5f);
  }

  // Opens the title as for a player who has given the three consents and last used the given
  // platform. The platform and the cleared login flag have to be in place before GoTitle, because
  // the title signs in from them.
  void OpenTitle(LoginPlatform platform = LoginPlatform::Google) {
    for (const auto policy : {PolicyType::UNDER_AGE, PolicyType::TERMS_OF_SERVICE, PolicyType::PRIVACY_USAGE})
      QBP::Agree(policy);
    Frames(3);
    PrefsHelper::SetInt(PrefsType::LOGIN_PLATFORM, static_cast<int>(platform));
    GameManager::isLogin = false;
    GameManager::GoTitle();
    Frames(1);
  }

  // Expects the title to be open already, as the button is looked up without a check for null.
  bool ReachesStartButton() {
    return SimulateUntil([] { return Find("goStartButton")->isActive(); });
  }
};

// The first confirm comes with one box ticked and must leave the dialog up. After the second,
// three seconds pass so that a repeated sign-in would show up as another action.
TEST_F(TitleTest, ThreeConsentsSignInOnce) {
  ScriptedServer server;
  server.Reply(ServerState::TimeOut);
  GameManager::GoTitle();
  Press("dialogCheckAge/btnYes");
  Press("btnCheckAgree");
  Press("dialogTerms/btnConfirm");
  EXPECT_TRUE(Find("dialogTerms")->isActive()) << "one tick is not enough";
  Press("btnCheckPrivacy");
  Press("dialogTerms/btnConfirm");
  Simulate(3);
  EXPECT_THAT(server.actions(), ElementsAre("syncdata"));
}

TEST_F(TitleTest, AReadButtonThatCannotOpenItsPageSaysSo) {
  constexpr int kLocalUnopened = 1101;
  // The list is compared as a whole, so a second toast fails the check as much as a missing one.
  // That is why the toasts are reset after each button.
  const auto isTold = [this] {
    Frames(1);
    return toasts() == std::vector{ModuleText::GetLocal(kLocalUnopened)};
  };
  GameManager::GoTitle();
  // The age is asked once a run.
  const auto isUp = [](std::string_view dialog) { return Find(dialog) && Find(dialog)->isActive(); };
  // Either dialog can come first, depending on whether an earlier test in the same run has
  // answered the age question.
  ASSERT_TRUE(SimulateUntil([&] { return isUp("dialogCheckAge") || isUp("dialogTerms"); }));
  if (isUp("dialogCheckAge")) Press("dialogCheckAge/btnYes");
  // Covers an opener without a status and one that ends with status 3; the -1 appears in the
  // failure message only.
  for (const std::optional<int> status : {std::optional<int>(), std::optional<int>(3)}) {
    const StandInOpener opener(status);
    for (const auto* button : {"btnDetailAgree", "btnDetailPrivacy"}) {
      Press(button);
      EXPECT_TRUE(StandInOpener::WaitUntil(isTold)) << button << ", opener " << status.value_or(-1);
      ModuleToast::ResetAll();
    }
  }
}

// Goes through the failures in the order in which a sign-in meets them: the policy check, the
// guest login, a server that refuses and a server that is gone. After each one a question must be
// up, and answering it must lead on to the next step.
TEST_F(TitleTest, NoFailureLeavesItStranded) {
  // Waits for a question, checks that the back key does not close it, and compares its first line
  // with the start of the expected text. The rest of the question is left out of the comparison.
  const auto retry = [this](int localKey) {
    ASSERT_TRUE(SimulateUntil(isAsking, 60));
    Simulate(0.5f);
    PressKey(Key::Escape);
    Simulate(0.5f);
    EXPECT_THAT(ModuleText::GetLocal(localKey), testing::StartsWith(question().substr(0, question().find('\n'))));
  };
  sdk().SetOutcome("checkGdprPolicy", SdkOutcome::Fail);
  sdk().SetOutcome("guestLogin", SdkOutcome::Cancel);
  OpenTitle(LoginPlatform::Guest);
  retry(9);
  sdk().SetOutcome("checkGdprPolicy", SdkOutcome::Success);
  Answer("btnYes");

  retry(17);
  sdk().SetOutcome("guestLogin", SdkOutcome::Success);
  {
    // The scripted server lives for this block only. The answer given after it therefore starts an
    // attempt that finds no server and ends in text 20 instead of 17.
    ScriptedServer server;
    server.Reply(ServerState::InfraFail);
    Answer("btnYes");
    retry(17);
  }
  Answer("btnYes");

  retry(20);
  // Declining the connection question leads back to the sign-in question, not to a dead end.
  Answer("btnNo");
  retry(17);
  StartRealServer();
  Answer("btnYes");
  EXPECT_TRUE(ReachesStartButton());
}

TEST_F(TitleTest, ANewPlayerGetsTheLongIntroAndCleanSettings) {
  StartRealServer(server::Profile::New);
  OpenTitle();
  // Written after the title has opened, so the zero at the end shows that starting as a new player
  // wiped it.
  PrefsHelper::SetInt(PrefsType::REVIEW, 1);
  Press("btnStart");
  Simulate(5);
  EXPECT_TRUE(Find("goIntro")->isActive());
  EXPECT_EQ(PrefsHelper::GetInt(PrefsType::REVIEW, 0), 0);
}

TEST_F(TitleTest, AKeptSignInLeadsToTheSameAccountAfterTheSettingsAreWiped) {
  StartRealServer();
  OpenTitle(LoginPlatform::Guest);
  ASSERT_TRUE(ReachesStartButton());
  const auto uid = APIConnecter::uid;
  PrefsHelper::SetInt(PrefsType::LOGIN_PLATFORM, 0);
  GameManager::GoTitle();
  Simulate(1);
  // The button must be gone first; otherwise the next wait could be met by the button of the
  // earlier sign-in.
  ASSERT_FALSE(Find("goStartButton")->isActive());
  ASSERT_TRUE(ReachesStartButton());
  EXPECT_EQ(APIConnecter::uid, uid);
}

TEST_F(TitleTest, ALinkThatIsCalledOffLiftsTheCover) {
  StartRealServer();
  OpenTitle(LoginPlatform::Guest);
  Press("btnAccountLink");
  for (const auto& [method, outcome] : {std::pair("facebookIdToken", SdkOutcome::Cancel),
                                        {"facebookIdToken", SdkOutcome::Fail},
                                        {"accountLink", SdkOutcome::Fail}}) {
    sdk().SetOutcome(method, outcome);
    Press("btnFacebook");
    EXPECT_FALSE(ModuleLoading::isShow() || isAsking()) << method;
    // Restoring the outcome lets the next round get past this step and fail at its own one.
    sdk().SetOutcome(method, SdkOutcome::Success);
  }

  const auto uid = APIConnecter::uid;
  Press("btnFacebook");
  Answer("btnYes");
  ASSERT_TRUE(ReachesStartButton());
  EXPECT_EQ(PanelTitle::selectPlatform(), LoginPlatform::Facebook);
  // Linking changes the platform of the account but not the account itself, so the uid stays.
  EXPECT_EQ(APIConnecter::uid, uid);
  EXPECT_TRUE(LoginManager::IsConnected());
}

TEST_F(TitleTest, ALinkWhoseAnswersCannotBeUsedEndsWithTheCoverLifted) {
  ScriptedServer server;
  SignIn();
  // The identity is said to own an account, but the account is missing from the reply.
  server.Reply(R"({"resultCode":1})");
  // The first text is cut off in the middle, the second holds a platform number and nothing else,
  // and the third is complete. A single getuserinfo at the end shows that just one of the three
  // got as far as the server.
  for (const auto& [message, text] : {std::pair("OnSignInAuthToken", R"({"id_token":"t0k)"),
                                      {"OnAccountLinkSuccess", R"({"before_platform":1})"},
                                      {"OnSignInAuthToken", R"({"id_token":"t","platform":"GOOGLE"})"}}) {
    // The cover is raised by hand for each message, so that finding it lifted means something.
    ModuleLoading::Show();
    QBP::Instance->Receive(message, text);
    Simulate(1);
    EXPECT_FALSE(ModuleLoading::isShow()) << text;
    EXPECT_FALSE(isAsking()) << text;
  }
  EXPECT_THAT(server.actions(), ElementsAre("getuserinfo"));
}

class AccountChoiceTest : public TitleTest, public testing::WithParamInterface<bool> {};

// Makes a Google account with a name and a later tutorial step, then signs in as a guest and links
// to that same Google identity. As the identity already owns an account, the player has to choose
// between the two.
TEST_P(AccountChoiceTest, RestartsIntoTheChosenAccountAtItsOwnTutorialStep) {
  const bool choosesOther = GetParam();
  StartRealServer(server::Profile::New);
  OpenTitle(LoginPlatform::Google);
  ASSERT_TRUE(ReachesStartButton());
  const auto other = APIConnecter::uid;
  Call(APIConnecter::ChangeName, "Elder");
  Call(APIConnecter::SaveMainScenario, 20);

  OpenTitle(LoginPlatform::Guest);
  Press("btnAccountLink");
  const auto guest = APIConnecter::uid;
  const int guestStep = ScenarioManager::curMainScenario();
  Press("btnGoogle");
  EXPECT_EQ(Find("targetAccountInfo/txtName")->Get<Text>()->text(), "Elder");
  // Confirming before either account is picked gives a toast and leaves the dialog open for the
  // choice below.
  Press("DialogSelectAccount/btnConfirm");
  EXPECT_THAT(toasts(), ElementsAre(ModuleText::Get(667)));
  Press(choosesOther ? "targetAccountInfo" : "currentAccountInfo");
  Press("DialogSelectAccount/btnConfirm");
  Answer("btnYes");

  ASSERT_TRUE(ReachesStartButton());
  EXPECT_EQ(APIConnecter::uid, choosesOther ? other : guest);
  // The other account was saved at step 20, so the step exceeds the guest's exactly when the other
  // account was chosen.
  EXPECT_EQ(ScenarioManager::curMainScenario() > guestStep, choosesOther);
}

INSTANTIATE_TEST_SUITE_P(OtherOrOwn, AccountChoiceTest, testing::Bool());

}  // namespace
}  // namespace pomble
