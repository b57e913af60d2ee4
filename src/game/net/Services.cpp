/*
 * Sets the server address, puts the three network components on one node, then connects the SDK's
 * screens and the core's server hooks to the code that serves them. The order matters: the screens
 * are reached through QBP::Instance, so the bridge has to be on the node by then.
 */
#include "game/net/Services.h"

#include "game/core/ServerHooks.h"
#include "game/net/APIConnecter.h"
#include "game/net/LocalSheets.h"
#include "game/net/LoginManager.h"
#include "game/net/NetworkConfig.h"
#include "game/net/QBP.h"
#include "game/services/DialogAchievements.h"
#include "game/services/DialogLeaderboard.h"
#include "platform/LocalSdk.h"

namespace pomble {

void StartServices(const std::string& serverUrl) {
  NetworkConfig::SetServerUrl(serverUrl);
  // The bridge comes first, since the other two use it, and it makes the node persistent.
  const Ref<Node> node = Node::Create("QBP");
  node->Add<QBP>();
  node->Add<APIConnecter>();
  node->Add<LoginManager>();
  QBP::Instance->sdk().screens.achievements = &DialogAchievements::Open;
  QBP::Instance->sdk().screens.leaderboards = &DialogLeaderboard::Open;
  QBP::Instance->sdk().screens.purchase = &LocalPurchaseSheet::Present;
  QBP::Instance->sdk().screens.rewardedAd = &LocalAdCard::Present;

  // The null callback means that whoever triggers a save through these hooks is not told how it
  // went.
  ServerHooks::saveMainScenario = [](int index) { APIConnecter::SaveMainScenario(index, nullptr); };
  ServerHooks::saveSubScenario = [](int flags) { APIConnecter::SaveSubScenario(flags, nullptr); };
  ServerHooks::commonFail = &APIConnecter::CommonFail;
}

}  // namespace pomble
