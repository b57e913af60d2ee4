/*
 * Takes the SDK bridge's login and link events and leads them either to Login's callback or to a
 * restart with another platform. A link runs from AuthTokenSuccess to the server's search for the
 * token's owner. A token without an owner goes to the SDK to be linked, while one with an owner
 * can lead to the dialog that chooses between two accounts. Once the SDK has linked,
 * AccountLinkSuccess tells the server, and only then does RestartWith follow.
 */
#include "game/net/LoginManager.h"

#include <optional>

#include "engine/app/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/PrefsHelper.h"
#include "game/core/SUtil.h"
#include "game/net/APIConnecter.h"
#include "game/net/DialogSelectAccount.h"
#include "game/net/MessageBox.h"
#include "game/net/QBP.h"
#include "game/net/SdkRecord.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextQuit = 156;
constexpr int kTextGo = 157;
constexpr int kTextRestart = 671;

// The player gets no message here; the busy cover just goes away.
void AbandonLink(std::string errorCode) {
  ModuleLoading::Hide();
  Log::Debug("{}", errorCode);
}

/// Reads a record of the SDK. One that cannot be read ends the link; what it says is not logged, as it holds tokens.
template <class Record>
std::optional<Record> ReadOrAbandon(const std::string& json) {
  std::optional<Record> record = ReadSdkRecord<Record>(json);
  if (!record) {
    ModuleLoading::Hide();
    Log::Warn("The SDK sent an account record that cannot be read");
  }
  return record;
}

void CloseAllDialogs() {
  // Goes from the top down, so that a panel leaving the stack does not shift the indexes still to
  // come. Panels that are not dialogs stay open.
  for (int index = SUIPanel::stackCount() - 1; index >= 0; --index) {
    if (const auto panel = SUIPanel::GetPanel(index); panel && panel->isDialog()) panel->Hide();
  }
}

}  // namespace

void LoginManager::OnCreate() {
  instance = this;
  // The bridge is used unchecked, so it has to exist before this component is created.
  QBP& bridge = *QBP::Instance;
  bridge.LoginSuccess = {this, &LoginManager::LoginSuccess};
  bridge.LoginFailed = bridge.LoginError = {this, &LoginManager::LoginFailed};
  bridge.AuthTokenSuccess = {this, &LoginManager::AuthTokenSuccess};
  bridge.AccountLinkSuccess = {this, &LoginManager::AccountLinkSuccess};
  bridge.AuthTokenFailed = bridge.AccountInfoFailed = bridge.AccountLinkFailed = &AbandonLink;
  bridge.AuthTokenCancel = [] { ModuleLoading::Hide(); };
  bridge.AccountInfoSuccess = [](std::string) { ModuleLoading::Hide(); };
}

void LoginManager::Login(LoginPlatform loginType, Action<bool, std::string> callback) {
  // Callback and platform are stored before the SDK is called, so that even an immediate answer
  // finds them. A platform that matches none of the lines below starts no sign-in.
  mCallback = std::move(callback);
  curLoginPlatform = loginType;
  if (loginType == LoginPlatform::Guest) QBP::SignInForGuest();
  if (loginType == LoginPlatform::Google || loginType == LoginPlatform::GameCenter) QBP::SignIn();
  if (loginType == LoginPlatform::Facebook) QBP::SignInForFacebook();
}

void LoginManager::LoginSuccess(std::string authData) {
  // With no Login waiting, the event is ignored and the stored platform stays as it was.
  if (!mCallback) return;
  mCallback(true, std::move(authData));
  // Written only after success, so a failed sign-in does not change the platform that is
  // remembered.
  PrefsHelper::SetInt(PrefsType::LOGIN_PLATFORM, static_cast<int>(curLoginPlatform));
}

void LoginManager::LoginFailed(std::string /*reason*/) { mCallback(false, ""); }

bool LoginManager::IsLogin() { return QBP::IsAuthenticated(); }

// One linked platform is not enough by itself: it takes a second one or a live sign-in.
bool LoginManager::IsConnected() { return IsLogin() || APIConnecter::linkedPlatformList.size() > 1; }

bool LoginManager::IsLinked(LoginPlatform platform) {
  return std::ranges::count(APIConnecter::linkedPlatformList, platform) > 0;
}

void LoginManager::AuthTokenSuccess(std::string authTokenJson) {
  const auto token = ReadOrAbandon<SdkToken>(authTokenJson);
  if (!token) return;
  // The token is copied into the callback, because the local record may be gone when the server
  // answers.
  APIConnecter::GetUserInfo(token->platform, token->id_token, Guarded([this, token = *token](ServerState state) {
                              OnOwnerFound(token.platform, token.id_token, state);
                            }));
}

void LoginManager::OnOwnerFound(const std::string& platform, const std::string& token, ServerState state) {
  // Nobody owns the new identity yet, so it can join the current account. The current token and
  // platform go first, the new ones after them. The busy cover stays up, as the link is still
  // under way.
  if (state == ServerState::UserDataNotFound) {
    return QBP::AccountLink(QBP::CurrentAuthToken(), QBP::CurrentPlatform(), token, platform);
  }
  ModuleLoading::Hide();
  if (state != ServerState::Success) return APIConnecter::CommonFail(state);
  if (UserInfoData::GetUserInfoData(APIConnecter::uid)) return RestartWith(platform);
  // Without the other account there is nothing to choose between.
  if (!UserInfoData::me() || !UserInfoData::cachedUserInfoData) return Log::Warn("The reply names no account to link");

  const auto dialog = DialogSelectAccount::instance();
  dialog->ShowDialog();
  dialog->SetData(UserInfoData::me(), UserInfoData::cachedUserInfoData, platform, token);
}

void LoginManager::AccountLinkSuccess(std::string linkedAuthData) {
  const auto link = ReadOrAbandon<SdkLink>(linkedAuthData);
  if (!link) return;
  // The platform name is copied into the callback, as `link` ends with this method. The restart
  // waits for the server to accept the link.
  APIConnecter::AccountLink(link->before_platform, link->before_id_token, link->after_platform, link->after_id_token,
                            true, WhileBusy(Unowned([platform = link->after_platform] { RestartWith(platform); })));
}

void LoginManager::RestartWith(const std::string& platformName) {
  const int platform = SUtil::GetPlatformID(platformName);
  // Stored before the message opens, so it does not depend on the player's tap.
  PrefsHelper::SetInt(PrefsType::LOGIN_PLATFORM, platform);
  // Cleared so that the title signs in again.
  GameManager::isLogin = false;
  CloseAllDialogs();

  // Game Center changes its player only between two runs.
  const bool mustQuit = platform == static_cast<int>(LoginPlatform::GameCenter);
  const auto leave = Unowned([mustQuit] {
    // From the tap on, the back key is ignored while the game quits or changes scene.
    SUIPanel::ignoreBackPress = true;
    mustQuit ? Engine::Quit() : GameManager::ChangeSceneDirect(SceneType::Title);
  });
  // The message is given a single button, which reads differently for quitting and for going to
  // the title.
  MessageBox().Force().Yes(ModuleText::Get(mustQuit ? kTextQuit : kTextGo), leave).Open(ModuleText::Get(kTextRestart));
}

}  // namespace pomble
