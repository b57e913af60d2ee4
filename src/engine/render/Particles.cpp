/*
 * Emits small sprites and works out where they are from their age, without moving them step by
 * step. Start opens a cycle, Update ages the particles, drops the spent ones and then spawns what
 * is due, and Draw only reads them. New particles go through Spawn, which does nothing once the
 * limit is reached.
 */
#include "engine/render/Particles.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"

namespace pomble {
namespace {

constexpr size_t kMaxParticles = 1000;
/// With no `fade`, a particle fades out over this last part of its life.
constexpr float kDefaultFadeOut = 0.35f;

float Pick(FloatRange range) { return Random::visual().Range(range.min, range.max); }

template <class T>
T Pick(const std::vector<T>& choices, T otherwise) {
  return choices.empty() ? otherwise : choices[Random::visual().Range(0, static_cast<int>(choices.size()))];
}

template <class T>
void ReadOptional(Binder& bind, std::string_view name, std::optional<T>& field) {
  if (T value{}; bind.Attr(name, value)) field = std::move(value);
}

}  // namespace

POMBLE_COMPONENT(Particles);

void Particles::Bind(Binder& bind) {
  Graphic::Bind(bind);
  BIND_ATTRS(mSprites, rate, mBurst, mLoop, mDelay, mAutoPlay, mPrewarm, area, mWorld, mUnscaled);
  // Comes after the rate and the loop are read, since they decide the default. A lone burst keeps
  // 0 and ends in the update that emits it.
  if (!bind.Attr("duration", mDuration) && (rate > 0 || mLoop)) mDuration = 1;
  BIND_ATTRS(mLife, mSpeed, mAngle, mWidth, mTurn, mSpin, mFace, mGravity, mDrag, mColors);
  ReadOptional(bind, "ring", mRing);
  ReadOptional(bind, "grow", mGrow);
  ReadOptional(bind, "fade", mFade);
  ReadOptional(bind, "endColor", mEndColor);
}

void Particles::OnEnable() {
  if (mAutoPlay) Start();
}

void Particles::OnDisable() {
  mIsEmitting = false;
  mParticles.clear();
}

void Particles::Play() {
  for (const auto& emitter : node().GetAllInChildren<Particles>(false)) emitter->Start();
}

void Particles::Stop() {
  for (const auto& emitter : node().GetAllInChildren<Particles>()) emitter->mIsEmitting = false;
}

void Particles::Clear() {
  for (const auto& emitter : node().GetAllInChildren<Particles>()) emitter->mParticles.clear();
}

bool Particles::isPlaying() const {
  return std::ranges::any_of(node().GetAllInChildren<Particles>(false),
                             [](const auto& emitter) { return emitter->mIsEmitting || !emitter->mParticles.empty(); });
}

void Particles::Start() {
  // A running loop is left alone, while a single run starts again from its delay.
  if (mIsEmitting && mLoop) return;
  mIsEmitting = true;
  mIsBurstDue = true;
  mCycleTime = -mDelay;
  mOwed = 0;
  if (!mPrewarm) return;
  // Fills in what would be in flight by now: a rate of 10 and a longest life of 2 give 20
  // particles aged 2 down to 0.1. A rate of 0 gives none, so nothing is divided by it.
  for (int i = std::min(RoundToInt(rate * mLife.max), int{kMaxParticles}); i > 0; --i) Spawn(i / rate);
}

void Particles::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(0);
}

void Particles::Spawn(float age) {
  if (mParticles.size() >= kMaxParticles) return;
  const Vec2 heading = Direction(Pick(mAngle));
  const Vec2 spot{Pick(FloatRange{-0.5f, 0.5f}), Pick(FloatRange{-0.5f, 0.5f})};
  mParticles.push_back({.sprite = Pick(mSprites, Sprite()),
                        .space = mWorld ? node().transform() : Affine{},
                        .start = mRing ? heading * Pick(*mRing) : area * spot,
                        .velocity = heading * Pick(mSpeed),
                        .color = Pick(mColors, kWhite),
                        .width = Pick(mWidth),
                        .turn = Pick(mTurn),
                        .spin = Pick(mSpin),
                        .life = Pick(mLife),
                        .age = age});
}

void Particles::Update() {
  const float delta = mUnscaled ? Time::unscaledDelta() : Time::delta();
  for (Particle& particle : mParticles) particle.age += delta;
  std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!mIsEmitting) return;

  mCycleTime += delta;
  if (mCycleTime < 0) return;
  if (std::exchange(mIsBurstDue, false)) Emit(mBurst);
  // At 20 a second and 0.016 per frame, 0.32 is earned each time: the fourth frame reaches 1.28,
  // emits one and keeps 0.28.
  mOwed += rate * delta;
  const int due = FloorToInt(mOwed);
  mOwed -= due;
  Emit(due);
  if (mCycleTime < mDuration) return;
  // Keeps the overshoot, so a loop does not drift. Without a loop both flags go off, with one the
  // burst is due again.
  mCycleTime -= mDuration;
  mIsEmitting = mIsBurstDue = mLoop;
}

Affine Particles::PlaceOf(const Particle& particle) const {
  // The flight has a closed form, so a frame that is not drawn costs nearly nothing.
  const float t = particle.age;
  // Speed decays exponentially, travel is its integral and fall is the integral of travel. With
  // drag 1 after 1 second they are about 0.37, 0.63 and 0.37. Zero drag needs its own formulas, as
  // these would divide by it.
  const float speedLeft = std::exp(-mDrag * t);
  const float travel = mDrag > 0 ? (1 - speedLeft) / mDrag : t;
  const float fall = mDrag > 0 ? (t - travel) / mDrag : t * t / 2;

  const Affine& space = mWorld ? particle.space : node().drawTransform();
  // Gravity points down in the world, so it is taken back into the space, where a turned node's
  // particles still fall straight. The axis length keeps its strength in the node's units.
  const Vec2 gravity = space.inverse().Vector({0, -mGravity * space.yAxis.length()});
  float turn = particle.turn + particle.spin * t;
  // This is the velocity at this moment, the derivative of the position below.
  if (mFace) turn += AngleOf(particle.velocity * speedLeft + gravity * travel);
  const float width = particle.width * (mGrow ? mGrow->Evaluate(t / particle.life) : 1);
  return space * Affine::From(particle.start + particle.velocity * travel + gravity * fall, turn, {width, width});
}

void Particles::Draw(Painter& painter) {
  Paint paint = Paint::Of(*this);
  for (const Particle& particle : mParticles) {
    const float progress = particle.age / particle.life;
    // Prewarming can add particles older than their own life, which may be drawn before an update
    // removes them.
    if (progress >= 1) continue;
    paint.color = color * Lerp(particle.color, mEndColor.value_or(particle.color), progress);
    // By default a particle is solid until 0.65 of its life and half faded at 0.825.
    paint.color.a *= mFade ? mFade->Evaluate(progress) : Clamp01((1 - progress) / kDefaultFadeOut);

    const Sprite sprite = particle.sprite ? particle.sprite : Sprite::Find("white");
    // Brings the width to 1, because PlaceOf scales by the particle's width: a 200 by 100 sprite
    // becomes 1 by 0.5.
    const Vec2 size = sprite.size() / sprite.size().x;
    const Vec2 corner = -size * sprite.pivot();
    painter.SetSpace(PlaceOf(particle));
    painter.DrawSprite(sprite, {{corner, corner + size}}, paint);
  }
}

}  // namespace pomble
