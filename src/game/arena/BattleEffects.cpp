/*
 * Animates small battle effects: one restarts its tweens each time it is enabled, the others
 * advance a scroll, an alpha or a strength by the time elapsed in every frame.
 */
#include "game/arena/BattleEffects.h"

namespace pomble {

POMBLE_COMPONENT(Effect_Hit);
POMBLE_COMPONENT(EffectWaterShield);
POMBLE_COMPONENT(DivineLight);
POMBLE_COMPONENT(DistortOffsetFlow);

void Effect_Hit::OnEnable() {
  constexpr float kPopSeconds = 0.2f;
  // Tweens left from an earlier run would work against the new ones.
  Tween::KillAll(node());
  Tween::KillAll(spriteRenderer);
  node().SetLocalRotation(node().localRotation() + Random::visual().Range(-180.0f, 180.0f));
  node().SetScale(0.15f);
  spriteRenderer->color = kWhite;
  Tween::Scale(node(), 0.7f, kPopSeconds).SetEase(Ease::OutElastic);
  Tween::Fade(spriteRenderer, 0, 0.1f).SetDelay(kPopSeconds);
}

void EffectWaterShield::Update() {
  constexpr float kFlowSpeed = 0.3f;
  constexpr float kFadeSpeed = 2;
  constexpr float kFullAlpha = 0.6f;
  const float change = (targetParticle->isPlaying() ? kFadeSpeed : -kFadeSpeed) * Time::delta();
  for (const auto& sprite : sprites) {
    sprite->tileOffset.x += kFlowSpeed * Time::delta();
    sprite->SetAlpha(Clamp(sprite->alpha() + change, 0.0f, kFullAlpha));
  }
}

void DivineLight::Bind(Binder& bind) {
  bind.Self(mRenderer);
  BIND_ATTRS(xSpeed, alphaSpeed);
}

void DivineLight::Update() {
  constexpr float kDimmest = 0.3f;
  constexpr double kSwing = 0.3;
  mRenderer->tileOffset.x += xSpeed * Time::delta();
  // The remainder lies within -0.3..0.3, so its absolute value rises and falls evenly between 0
  // and 0.3, and the alpha between 0.3 and 0.6. At alphaSpeed 0.5 one cycle takes 1.2 seconds.
  const double pingPong = std::abs(std::remainder(alphaSpeed * Time::now(), 2 * kSwing));
  mRenderer->color = kWhite.WithAlpha(kDimmest + static_cast<float>(pingPong));
}

void DistortOffsetFlow::Bind(Binder& bind) {
  bind.Self(mDistortion);
  BIND_ATTRS(speed);
}

// Keeps the bound strength as the peak, since Update overwrites the field; the factor there swings
// between 0.5 and 1.
void DistortOffsetFlow::OnStart() { mStrength = mDistortion->strength; }

void DistortOffsetFlow::Update() {
  mPos += speed * Time::delta();
  mDistortion->strength = mStrength * (0.75f + 0.25f * std::sin(2 * kPi * mPos));
}

}  // namespace pomble
