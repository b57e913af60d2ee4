/*
 * Makes the shared host for routines on demand, and makes another if the kept reference has become
 * empty.
 */
#include "game/core/CoroutineStarter.h"

namespace pomble {

CoroutineStarter& CoroutineStarter::Inst() {
  static Ref<CoroutineStarter> host;
  if (!host) {
    host = Node::Create("Coroutine Starter")->Add<CoroutineStarter>();
    Scenes::MakePersistent(host->node());
  }
  return *host;
}

}  // namespace pomble
