/*
 * Shows one pooled effect, either for a fixed time or as a mark on a fighter. Show counts down to
 * Return by itself, while a mark stays until HideParticle starts the same countdown. Return just
 * raises OnReturn, whose handler takes the item back.
 */
#include "game/battle/EffectItem.h"

#include "game/battle/UnitFighter.h"
#include "game/core/SoundManager.h"

namespace pomble {
namespace {

/// In front of the fighter that wears it.
constexpr float kMarkZ = -0.1f;

}  // namespace

POMBLE_COMPONENT(EffectItem);
POMBLE_COMPONENT(EffectAutoDisable);

void EffectItem::Bind(Binder& bind) {
  BIND_ATTRS(duration);
  if (std::string name; bind.Attr("awakeSfx", name)) {
    awakeSfx = ParseSFXType(name);
    if (!awakeSfx) bind.Fail("there is no sound called " + name);
  }
  particleList = node().GetAllInChildren<Particles>();
  mGroup = node().Get<CanvasGroup>();
}

void EffectItem::Show() {
  KeepShowing();
  SetActive(true);
  CallLater(duration, {this, &EffectItem::Return});
  PlayAwakeSfx();
}

void EffectItem::Return() { OnReturn(*this); }

void EffectItem::ShowWithState(UnitFighter& unit) {
  node().SetParent(unit.trnBodyPivot);
  node().SetLocalPosition({});
  node().SetLocalZ(kMarkZ);
  node().SetLocalRotation(0);
  node().SetScale(1);
  KeepShowing();
  SetActive(true);
  PlayAwakeSfx();
}

void EffectItem::ResetState() {
  KeepShowing();
  for (const auto& particles : particleList) particles->Play();
}

void EffectItem::HideParticle() {
  for (const auto& particles : particleList) particles->Stop();
  if (mGroup) StartRoutine(CoFadeOut());
  CancelCalls();
  CallLater(duration, {this, &EffectItem::Return});
}

// Cancels a pending Return and a running fade, so that an item shown again is neither taken back
// early nor left half transparent.
void EffectItem::KeepShowing() {
  CancelCalls();
  StopAllRoutines();
  if (mGroup) mGroup->alpha = 1;
}

// Falls evenly to 0 over duration: with 2 seconds, alpha is 0.75 after half a second.
Routine EffectItem::CoFadeOut() {
  for (float left = duration; left > 0; left -= Time::delta()) {
    mGroup->alpha = left / duration;
    co_await NextFrame();
  }
  mGroup->alpha = 0;
}

void EffectItem::PlayAwakeSfx() const {
  if (awakeSfx) SoundManager::instance()->PlaySFX(*awakeSfx);
}

void EffectAutoDisable::Bind(Binder& bind) { BIND_ATTRS(time); }

void EffectAutoDisable::OnEnable() {
  // Drops the countdown of an earlier activation, which could end this one too soon.
  CancelCalls();
  CallLater(time, Guarded([this] { SetActive(false); }));
}

}  // namespace pomble
