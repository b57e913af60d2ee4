#include "game/state/UserDataObserver.h"

namespace pomble {

POMBLE_COMPONENT(UserDataObserver);

namespace {

Event<Shared<UserInfoData>> observers;

}  // namespace

void UserDataObserver::SetInfo(Shared<UserInfoData> data) { observers(std::move(data)); }

void UserDataObserver::OnStart() {
  // A fault in one widget must not keep the rest of the reply from being applied.
  observers.Add(Guarded([this](Shared<UserInfoData> data) { CatchFaults(this, [&] { infoEvent(data); }); }));
}

void UserDataObserver::OnDestroy() { observers.Remove(this); }

}  // namespace pomble
