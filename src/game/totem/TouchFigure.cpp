/*
 * Drives two animators by touch: the base plays press and release, while the character's own stops
 * at speed 0 and runs again on release, or on being enabled after a press cut short.
 */
#include "game/totem/TouchFigure.h"

#include "game/core/NameHash.h"
#include "game/totem/Feedback.h"

namespace pomble {

POMBLE_COMPONENT(TouchFigure);

void TouchFigure::Bind(Binder& bind) {
  bind.Self(characterBaseAnim);
  BIND(puppet);
}

void TouchFigure::OnPointerDown(const PointerEvent&) {
  onPress();
  characterBaseAnim->Play(NameHash::ANIM_CHAR_PRESS, 0);
  puppet->speed = 0;
}

void TouchFigure::OnPointerUp(const PointerEvent&) {
  Feedback::Sound(SFXType::Bubble);
  characterBaseAnim->Play(NameHash::ANIM_CHAR_RELEASE, 0);
  puppet->speed = 1;
}

}  // namespace pomble
