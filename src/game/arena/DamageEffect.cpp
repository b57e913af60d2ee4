/*
 * Shows damage numbers from a pool. The static Show takes a number from the instance's pool,
 * passes it the areas of those still visible so that it can keep clear of them, and records it in
 * mShown. Each number carries Return as its hideAction, which takes it off that list and puts it
 * back in the pool.
 */
#include "game/arena/DamageEffect.h"

#include "game/battle/IngameEnv.h"
#include "game/core/GameManager.h"

namespace pomble {
namespace {

constexpr int kPrepared = 10;

}  // namespace

POMBLE_COMPONENT(DamageEffect);

void DamageEffect::Bind(Binder& bind) { BIND(effect); }

void DamageEffect::OnCreate() {
  instance = this;
  mDamagePool.SetParent(node());
  mDamagePool.Load(effect, kPrepared, [this](UIEffect_Damage& number) {
    number.hideAction = {this, &DamageEffect::Return};
    number.SetActive(false);
  });
}

void DamageEffect::Show(Vec2 pos, int damage, DamageType type) { Show(pos, std::to_string(damage), type); }

void DamageEffect::Show(Vec2 pos, std::string damage, DamageType type) {
  if (!instance || (IngameEnv::instance && IngameEnv::instance->gameState == GameState::End)) return;
  std::vector<Rect> inTheWay;
  for (const auto& shown : instance->mShown)
    if (shown && shown->node().activeSelf()) inTheWay.push_back(shown->reach());
  const auto number = instance->mDamagePool.Request();
  number->Show(GameManager::WorldToCanvas(pos), std::move(damage), type, inTheWay);
  instance->mShown.push_back(number);
}

void DamageEffect::Return(UIEffect_Damage& number) {
  number.SetActive(false);
  // Drops null references along with this number, and does so before the pool can hand the number
  // out again.
  std::erase_if(mShown, [&](const Ref<UIEffect_Damage>& shown) { return !shown || &*shown == &number; });
  mDamagePool.Return(number);
}

}  // namespace pomble
