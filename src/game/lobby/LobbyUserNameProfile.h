#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct UserInfoData;

/// The player's name and title, kept up to date. Its node needs a UserDataObserver.
class LobbyUserNameProfile : public Component {
 private:
  void Bind(Binder& bind) override { BIND(playerNameText, playerTitleText); }
  void OnStart() override;
  void SetName(Shared<UserInfoData> user);

  Ref<Text> playerNameText, playerTitleText;
};

}  // namespace pomble
