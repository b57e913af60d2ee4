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
  instance->mDamagePool.Request()->Show(GameManager::WorldToCanvas(pos), std::move(damage), type);
}

void DamageEffect::Return(UIEffect_Damage& number) {
  number.SetActive(false);
  mDamagePool.Return(number);
}

}  // namespace pomble
