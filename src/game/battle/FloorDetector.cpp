/*
 * Passes the node of whatever its collider starts touching to OnDetect.
 */
#include "game/battle/FloorDetector.h"

namespace pomble {

POMBLE_COMPONENT(FloorDetector);

void FloorDetector::Bind(Binder& bind) { bind.Self(col); }

void FloorDetector::OnCollisionEnter(const Contact& contact) { OnDetect(contact.other->node()); }

}  // namespace pomble
