/*
 * Passes battle messages from the code that raises them to the units that listen, through one
 * table keyed by message type. Each entry pairs a raw listener pointer with the owner whose life
 * vouches for it, so the owner is tested before the pointer is used.
 */
#include <map>

#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"

namespace pomble {
namespace {

struct Listener {
  Ref<Object> owner;
  IMsgUnit* unit;
};

std::map<MsgType, std::vector<Listener>> listeners;

}  // namespace

void RoleManager::ResetSystem() { listeners.clear(); }

// Clears out entries whose owner is gone, then adds the unit unless it already listens for this
// type.
void RoleManager::AddListener(MsgType type, Object& owner, IMsgUnit& unit) {
  auto& set = listeners[type];
  std::erase_if(set, [](const Listener& listener) { return !listener.owner; });
  if (std::ranges::find(set, &unit, &Listener::unit) == set.end()) set.push_back({owner, &unit});
}

void RoleManager::RemoveUnit(MsgType type, const IMsgUnit* unit) {
  std::erase_if(listeners[type], [unit](const Listener& listener) { return listener.unit == unit; });
}

void RoleManager::NotiMsg(const Msg& msg) {
  const auto found = listeners.find(msg.type);
  if (found == listeners.end()) return;
  // A copy, since listeners may come and go while they are told.
  for (const Listener& listener : std::vector(found->second)) {
    if (listener.owner) listener.unit->OnMsg(msg);
  }
}

void RoleManager::NotiMsgWithTarget(const Msg& msg, IMsgUnit& withTarget) {
  withTarget.OnMsg(msg);
  NotiMsg(msg);
}

void RoleManager::InvokeMsg(MsgType type, const Ref<UnitFighter>& sender) { NotiMsg({type, sender}); }

}  // namespace pomble
