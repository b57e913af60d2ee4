/*
 * Draws one sprite as several shards, each a renderer cropped to an equal strip, and lets a CoFly
 * routine per shard throw it about until a delayed call gives the effect to
 * ResourceIngame::Return. Show first stops the routines and calls of an earlier use, which could
 * otherwise move the shards twice or return the effect too soon.
 */
#include "game/arena/Effect_BrokenWeapon.h"

#include "game/battle/ResourceIngame.h"

namespace pomble {
namespace {

constexpr float kGravity = -30;

}  // namespace

POMBLE_COMPONENT(Effect_BrokenWeapon);

void Effect_BrokenWeapon::Bind(Binder& bind) { BIND(fragSprites, fragTransforms); }

void Effect_BrokenWeapon::Show(Sprite dummy, bool isVertical) {
  StopAllRoutines();
  CancelCalls();
  SetActive(true);
  const float share = 1.0f / fragSprites.size();
  for (size_t i = 0; i < fragSprites.size(); ++i) {
    // With four shards, share is 0.25, so shard 2 covers 0.5 to 0.75 of the picture.
    const float from = share * i;
    const Rect crop = isVertical ? Rect{{0, from}, {1, from + share}} : Rect{{from, 0}, {from + share, 1}};
    // Each shard starts where it lay in the whole, and spins about its own middle.
    const Vec2 middle = dummy ? (crop.center() - dummy.pivot()) * dummy.size() / Sprite::kPixelsPerUnit : Vec2{};
    fragSprites[i]->sprite = dummy;
    fragSprites[i]->crop = crop;
    fragSprites[i]->node().SetLocalPosition(-middle);
    fragTransforms[i]->SetLocalPosition(middle);
    StartRoutine(CoFly(fragTransforms[i]));
  }
  CallLater(lifeTime, Guarded([this] { ResourceIngame::Return(*this); }));
}

Routine Effect_BrokenWeapon::CoFly(Ref<Node> shard) {
  RandomSource& random = Random::visual();
  const float spin = random.Range(-760.0f, 760.0f);
  Vec2 velocity{random.Range(-4.0f, 4.0f), random.Range(5.0f, 10.0f)};
  // Has no exit of its own: a later Show ends it through StopAllRoutines.
  for (float angle = 0;; angle += spin * Time::delta()) {
    shard->SetLocalRotation(angle);
    co_await NextFrame();
    velocity.y += kGravity * Time::delta();
    shard->SetPosition(shard->position() + velocity * Time::delta());
  }
}

}  // namespace pomble
