/*
 * Runs the title as two routines joined by callbacks. ProcessTitle plays the logo and asks for
 * consent, and the first approval starts ProcessNext, which begins the sign-in and waits for
 * mIsDone. In between, PlatformLogin, SyncData and Login follow one another, each started by the
 * success of the step before. GameManager keeps the login flag and the token, so a retry after a
 * failed sync or login does not sign in to the platform again.
 */
#include "game/lobby/title/PanelTitle.h"

#include "engine/app/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/PrefsHelper.h"
#include "game/core/SoundManager.h"
#include "game/lobby/title/SceneTitle.h"
#include "game/lobby/title/TitleBackground.h"
#include "game/net/APIConnecter.h"
#include "game/net/DialogAccountLink.h"
#include "game/net/DialogCheckAge.h"
#include "game/net/Infra.h"
#include "game/net/LoginManager.h"
#include "game/net/MessageBox.h"
#include "game/net/NetworkConfig.h"
#include "game/net/QBP.h"
#include "game/state/UserFighterData.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleSceneLoading.h"
#include "game/ui/ModuleText.h"
#include "model/Json.h"
#include "platform/Handset.h"

namespace pomble {
namespace {

constexpr int kLocalCheckingConsent = 12;
constexpr int kLocalSigningIn = 13;
constexpr int kLocalLoggingIn = 14;
constexpr int kLocalTapToStart = 15;
constexpr int kLocalCannotSignIn = 17;
constexpr int kLocalGoogleFailed = 34;
constexpr int kLocalSignInFailed = 35;
constexpr int kLocalOffline = 36;
constexpr int kLocalGameCenterFailed = 38;

constexpr float kLogoSeconds = 2;
constexpr float kCoverSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLinkFadeSeconds = 0.25f;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kBlurSize = 4;
constexpr float kLogoExitY = 800;

std::string Local(int key) { return ModuleText::GetLocal(key); }

/// Not the stored platform, which a new player's intro wipes: a kept token under another platform is a new account.
LoginPlatform TokenPlatform() { return LoginManager::instance->platform(); }

void QuitForGamesApp() {
  Infra::OpenPage(NetworkConfig::GOOGLE_PLAY_GAME_URL);
  Engine::Quit();
}

}  // namespace

POMBLE_COMPONENT(PanelTitle);

void PanelTitle::Bind(Binder& bind) {
  BIND(goLogo, goTitle, goStartButton, goAccounLinkButton, rtTitleLogo, animTitleLogo, statusGroup, accountLinkBtnGroup,
       txtStatus, txtVersion, txtStart, background, panelBlur);
  bind.Click("btnStart", {this, &PanelTitle::GoLobby});
  bind.Click("btnAccountLink", [] { DialogAccountLink::instance()->ShowDialog(); });
}

// A stored 0 reads the same as nothing stored, and then the device decides: Game Center on an
// iPhone, Google on Android, guest elsewhere.
LoginPlatform PanelTitle::selectPlatform() {
  if (const int stored = PrefsHelper::GetInt(PrefsType::LOGIN_PLATFORM, 0)) return static_cast<LoginPlatform>(stored);
  if (Handset::platform == RuntimePlatform::IPhonePlayer) return LoginPlatform::GameCenter;
  return Handset::platform == RuntimePlatform::Android ? LoginPlatform::Google : LoginPlatform::Guest;
}

void PanelTitle::Show() {
  txtVersion->SetText(Format("ver {0}", std::string(NetworkConfig::appVersion())));
  StartRoutine(ProcessTitle());
}

void PanelTitle::OnStart() {
  QBP& bridge = *QBP::Instance;
  // Agreeing does not sign in by itself. It asks for the policy again, and the handlers below deal
  // with the answer.
  bridge.AgreeSuccess = Guarded([](std::string) { QBP::CheckGdprPolicy(); });
  bridge.GdprPolicyAgree = {this, &PanelTitle::GdprPolicyAgree};
  bridge.GdprPolicyNotAgree = Guarded(&PanelTitle::GdprPolicyNotAgree);
  bridge.GdprPolicyFailed = Guarded(&PanelTitle::GdprPolicyFailed);
  APIConnecter::onRequestDropped.Add({this, &PanelTitle::OnRequestDropped});
  UserInfoData::ClearUserInfoData();
}

Routine PanelTitle::ProcessTitle() {
  // The back key stays off until ProcessNext has brought up the start button.
  SUIPanel::ignoreBackPress = true;
  co_await NextFrame();
  goLogo->SetActive(true);
  goTitle->SetActive(false);
  co_await Seconds(kLogoSeconds);
  ModuleSceneLoading::Show(nullptr, kCoverSeconds);
  // The logo is swapped for the title only after the cover has had its full time to close.
  co_await Seconds(kCoverSeconds);

  SoundManager::instance()->PlayBGM(BGMType::Title, FadeType::Cross, kCoverSeconds);
  goLogo->SetActive(false);
  background->SetActive(true);
  goTitle->SetActive(true);
  panelBlur->SetBlurPanel(true).SetDefault().SetSizeX(kBlurSize).SetSizeY(kBlurSize);
  ModuleSceneLoading::Hide(nullptr, kCoverSeconds);
  co_await Seconds(kCoverSeconds);
  // ShowStatus only fades towards 1, so the group has to be made invisible before its first text.
  statusGroup->alpha = 0;
  co_await Seconds(kFadeSeconds);

  ShowStatus(kLocalCheckingConsent);
  QBP::CheckGdprPolicy();
  Log::Debug("Signing in with platform {}", static_cast<int>(selectPlatform()));
}

Routine PanelTitle::ProcessNext() {
  ShowStatus(kLocalSigningIn);
  co_await Seconds(kFadeSeconds);
  PlatformLogin();
  // PlatformLogin returns before the sign-in is over. Only a successful Login sets mIsDone, so
  // this one routine goes on waiting through failures and retries.
  co_await Until([this] { return mIsDone; });

  animTitleLogo->Play("UI_TitleLogo_Impact");
  txtStart->SetText(Local(kLocalTapToStart));
  // The label starts invisible, although its button is active at once, and fades in below.
  txtStart->color.a = 0;
  goStartButton->SetActive(true);
  // Read after the login, since a failed platform sign-in may have stored guest in the meantime.
  const bool offersLink = selectPlatform() == LoginPlatform::Guest && !LoginManager::IsLinked(LoginPlatform::Facebook);
  goAccounLinkButton->SetActive(offersLink);
  if (offersLink) Tween::Fade(accountLinkBtnGroup, 1, kLinkFadeSeconds);
  co_await Seconds(kFadeSeconds);

  Tween::Fade(statusGroup, 0, kFadeSeconds);
  Tween::Fade(txtStart, 1, kFadeSeconds);
  SUIPanel::ignoreBackPress = false;
}

void PanelTitle::ShowStatus(int localKey) {
  txtStatus->SetText(Local(localKey));
  Tween::Fade(statusGroup, 1, kFadeSeconds);
}

void PanelTitle::GdprPolicyAgree(std::string /*json*/) {
  // The exchange hands back the old value: false on the first call, which starts the routine, and
  // true on later ones, which do nothing.
  if (!std::exchange(mHasConsent, true)) StartRoutine(ProcessNext());
}

void PanelTitle::GdprPolicyNotAgree(std::string json) {
  const auto refusal = ParseJson<SdkConsentRefusal>(json);
  // A refusal over the address range or the country leads to the age check only while isCheckAge
  // is false. With country_range set and isCheckAge already true, the terms are shown.
  const bool needsAge = (refusal.ip_range || refusal.country_range) && !DialogCheckAge::isCheckAge;
  needsAge ? SceneTitle::instance->dialogCheckAge->Show() : SceneTitle::instance->dialogTerms->Show();
}

// The dialogs below are all forced: one that the back key could close would leave the title waiting for ever.

void PanelTitle::GdprPolicyFailed() {
  // Read once, so that the button and the message agree. Either way the button asks for the policy
  // again.
  const bool isOnline = Handset::isNetworkReachable;
  MessageBox()
      .Force()
      .Yes(Local(isOnline ? kLocalOK : kLocalRetry), &QBP::CheckGdprPolicy)
      .Open(Local(isOnline ? kLocalServerTrouble : kLocalOffline));
}

void PanelTitle::PlatformLogin() {
  // On a retry after an accepted sign-in the token is still there, so only the sync and the login
  // are repeated.
  if (GameManager::isLogin) return SyncData();
  LoginManager::instance->Login(selectPlatform(), {this, &PanelTitle::OnPlatformLogin});
}

void PanelTitle::OnPlatformLogin(bool isLogin, std::string idToken) {
  // A result that comes after a sign-in was accepted is dropped, or it would replace the token and
  // start a second sync.
  if (GameManager::isLogin) return;
  // A success without a token counts as a failure, as the server requests below need one.
  if (isLogin && !idToken.empty()) {
    GameManager::isLogin = true;
    GameManager::loginToken = std::move(idToken);
    return SyncData();
  }

  const bool isGoogle = selectPlatform() == LoginPlatform::Google;
  const bool hasGuestFallback = isGoogle || selectPlatform() == LoginPlatform::GameCenter;
  // Guest play is offered only online and only in place of Google or Game Center. A failed guest
  // sign-in, for one, can only be tried again.
  if (!Handset::isNetworkReachable || !hasGuestFallback) return OfferRetry();
  DialogCommon& box = MessageBox().Force().Title(Local(kLocalSignInFailed));
  // For Google, the second button opens the Play Games page and quits. Game Center has just the
  // way on as a guest.
  if (isGoogle) box.No(Local(kLocalUpdate), &QuitForGamesApp);
  box.Yes(Local(kLocalOK), {this, &PanelTitle::LoginAsGuest})
      .Open(Local(isGoogle ? kLocalGoogleFailed : kLocalGameCenterFailed));
}

void PanelTitle::LoginAsGuest() {
  // Stored before PlatformLogin, which reads the platform through selectPlatform. If a sign-in has
  // succeeded in the meantime, the stored platform is left alone.
  if (!GameManager::isLogin) PrefsHelper::SetInt(PrefsType::LOGIN_PLATFORM, static_cast<int>(LoginPlatform::Guest));
  PlatformLogin();
}

void PanelTitle::SyncData() {
  APIConnecter::SyncData(TokenPlatform(), GameManager::loginToken, Guarded([this](ServerState state) {
                           if (state != ServerState::Success) return OnRefused(state);
                           // The fighter data is loaded after the sync has succeeded and before
                           // the login is sent.
                           UserFighterData::Load();
                           Login();
                           ModuleLoading::Hide();
                         }));
}

void PanelTitle::Login() {
  // The status group is already visible from ProcessNext, so changing the text is enough.
  txtStatus->SetText(Local(kLocalLoggingIn));
  APIConnecter::Login(TokenPlatform(), GameManager::loginToken, Guarded([this](ServerState state) {
                        if (state != ServerState::Success) return OnRefused(state);
                        ModuleLoading::Hide();
                        // Lets ProcessNext go on to the start button.
                        mIsDone = true;
                      }));
}

// CommonFail goes first, so that a dialog it opens stays up instead of giving way to the retry.
void PanelTitle::OnRefused(ServerState state) {
  APIConnecter::CommonFail(state);
  // Some codes get only a toast, which offers no way on.
  if (!DialogCommon::instance()->isShow()) OfferRetry();
}

// Only the two requests of the sign-in chain count here. Losing another one must not start the
// chain again.
void PanelTitle::OnRequestDropped(RequestType request) {
  if (request == RequestType::SyncData || request == RequestType::Login) OfferRetry();
}

void PanelTitle::OfferRetry() {
  MessageBox().Force().Yes(Local(kLocalRetry), {this, &PanelTitle::PlatformLogin}).Open(Local(kLocalCannotSignIn));
}

void PanelTitle::GoLobby() {
  // The start button works kFadeSeconds before ProcessNext frees the back key, so an early tap has
  // to free it here.
  SUIPanel::ignoreBackPress = false;
  Tween::AnchorPosY(rtTitleLogo, kLogoExitY, kLeaveSeconds).SetEase(Ease::InBack);
  SoundManager::instance()->PlaySFX(SFXType::UIMove2);
  // Starts a routine of the background's own, which runs alongside the fades below and changes the
  // scene.
  background->EnterLobby();
  txtVersion->SetActive(false);
  goStartButton->SetActive(false);
  Tween::Fade(statusGroup, 0, kLeaveSeconds);

  if (!goAccounLinkButton->activeSelf()) return;
  // A quick tap can come while the link button is still fading in, and that fade would work
  // against this one.
  Tween::KillAll(accountLinkBtnGroup);
  // The button stays active until its fade ends, so it gives up touches beforehand.
  accountLinkBtnGroup->blocksTouches = false;
  Tween::Fade(accountLinkBtnGroup, 0, kLinkFadeSeconds).OnComplete(Guarded([this] {
    goAccounLinkButton->SetActive(false);
  }));
}

}  // namespace pomble
