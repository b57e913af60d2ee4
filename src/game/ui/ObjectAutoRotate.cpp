/*
 * Turns the node a step each LateUpdate, scaled by Time::scale(), and wraps the angle within 360
 * degrees.
 */
#include "game/ui/ObjectAutoRotate.h"

namespace pomble {

POMBLE_COMPONENT(ObjectAutoRotate);

void ObjectAutoRotate::LateUpdate() {
  const float step = (clockwise ? -rotateSpeed : rotateSpeed) * Time::scale();
  node().SetLocalRotation(std::fmod(node().localRotation() + step, 360.0f));
}

}  // namespace pomble
