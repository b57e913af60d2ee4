/*
 * Throws one chip of random look, size and direction, then hides it. Show dresses the chip and
 * restarts its flight, and CoFly moves it once a frame until its life runs out.
 */
#include "game/totem/smith/UIEffect_TotemFrag.h"

#include "game/core/ResourceLobby.h"

namespace pomble {
namespace {

constexpr int kKinds = 3;
constexpr float kGravity = 60;

}  // namespace

POMBLE_COMPONENT(UIEffect_TotemFrag);

void UIEffect_TotemFrag::Show() {
  SetActive(true);
  image->sprite = ResourceLobby::GetTotemFragSprite(Random::visual().Range(0, kKinds));
  image->SetNativeSize();
  node().SetAnchoredPosition({});
  node().SetScale(Random::visual().Range(0.5f, 1.0f));
  // An older flight would move the node as well, and hide the new chip when it ended.
  mFlight.Stop();
  mFlight = StartRoutine(CoFly());
}

Routine UIEffect_TotemFrag::CoFly() {
  RandomSource& random = Random::visual();
  // Spin and velocity are per frame.
  const float spin = random.Range(-36.0f, 36.0f);
  Vec2 velocity{random.Range(-17.0f, 17.0f), random.Range(5.0f, 25.5f)};
  float angle = spin;
  for (float life = random.Range(0.5f, 1.0f); life > 0; life -= Time::delta()) {
    node().SetAnchoredPosition(node().anchoredPosition() + velocity);
    node().SetLocalRotation(angle);
    angle += spin;
    // At 60 frames a second this takes 60 / 60 = 1 unit off the upward speed each frame.
    velocity.y -= kGravity * Time::delta();
    co_await NextFrame();
  }
  SetActive(false);
}

}  // namespace pomble
