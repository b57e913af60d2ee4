#pragma once

#include <string>

#include "engine/Prelude.h"
#include "model/protocol/ProtocolEnums.h"
#include "model/protocol/ServerState.h"

namespace pomble {

/// Signs in to the platform, and carries a link to a further platform from the SDK's token to the restart.
class LoginManager : public Component {
 public:
  static inline Ref<LoginManager> instance;

  /// The callback learns whether it worked, and the auth data that the game server takes as the login token.
  void Login(LoginPlatform loginType, Action<bool, std::string> callback);

  /// The platform of the latest sign-in, to which its token belongs.
  LoginPlatform platform() const { return curLoginPlatform; }

  /// Whether the player is signed in to the platform's game service.
  static bool IsLogin();
  /// Whether the account could be found again from another device.
  static bool IsConnected();
  static bool IsLinked(LoginPlatform platform);

  /// Makes the next visit to the title sign in with that platform, and asks the player to go there.
  static void RestartWith(const std::string& platformName);

 private:
  void OnCreate() override;

  void LoginSuccess(std::string authData);
  void LoginFailed(std::string reason);
  void AuthTokenSuccess(std::string authTokenJson);
  void AccountLinkSuccess(std::string linkedAuthData);
  void OnOwnerFound(const std::string& platform, const std::string& token, ServerState state);

  LoginPlatform curLoginPlatform = LoginPlatform::None;
  Action<bool, std::string> mCallback;
};

}  // namespace pomble
