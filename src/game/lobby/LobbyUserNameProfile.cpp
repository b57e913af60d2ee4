#include "game/lobby/LobbyUserNameProfile.h"

#include "game/state/UserDataObserver.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"

namespace pomble {

POMBLE_COMPONENT(LobbyUserNameProfile);

void LobbyUserNameProfile::OnStart() {
  node().Get<UserDataObserver>()->infoEvent.Add({this, &LobbyUserNameProfile::SetName});
  if (const auto me = UserInfoData::me()) SetName(me);
}

void LobbyUserNameProfile::SetName(Shared<UserInfoData> user) {
  const auto level = user->levelData();
  playerNameText->SetText(user->Name);
  playerTitleText->SetText(level ? ModuleText::Get(level->Title) : "");
}

}  // namespace pomble
