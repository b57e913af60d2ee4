#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "model/Shared.h"

namespace pomble {

struct UserInfoData;

/// Raises `infoEvent` each time a reply replaces the player's record, from its start until it is destroyed.
class UserDataObserver : public Component {
 public:
  /// Tells every observer, in the order in which they started.
  static void SetInfo(Shared<UserInfoData> data);

  Event<Shared<UserInfoData>> infoEvent;

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace pomble
