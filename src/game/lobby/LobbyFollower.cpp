#include "game/lobby/LobbyFollower.h"

#include "game/core/ResourceCommon.h"
#include "game/core/SUtil.h"
#include "game/core/SoundManager.h"

namespace pomble {
namespace {

constexpr float kOfferingTime = 0.75f;
constexpr float kThrowTime = 0.5f;
constexpr std::array kLandingSounds{SFXType::Offering1, SFXType::Offering2, SFXType::Offering3};

}  // namespace

POMBLE_COMPONENT(LobbyFollower);
POMBLE_COMPONENT(LobbyFollowerCoin);

Routine RunTo(Ref<Node> figure, float targetX, float stopShort, float speed) {
  const float facing = Sign(targetX - figure->localPosition().x);
  figure->SetScale({facing, 1});
  // The distance has a sign, so that no long frame can carry the figure past its goal.
  while ((targetX - figure->localPosition().x) * facing > stopShort) {
    figure->SetLocalX(figure->localPosition().x + facing * speed * Time::delta());
    co_await NextFrame();
  }
}

void LobbyFollower::Bind(Binder& bind) {
  BIND(coinRenderer, body);
  BIND_ATTRS(bodies);
  bind.Self(anim);
}

void LobbyFollower::StartOffering(Vec2 startPos, Vec2 endPos, Vec2 targetPos) {
  SetActive(true);
  node().SetLocalPosition(startPos);
  body->sprite = SUtil::RandomPick(bodies);
  mRun.Stop();
  mRun = StartRoutine(CoRun(endPos.x, targetPos.x));
}

Routine LobbyFollower::CoRun(float homeX, float targetX) {
  const float speed = Random::Range(2.5f, 3.0f);
  const float stopShort = Random::Range(0.5f, 1.3f);
  anim->Play("Follower_Coin_Run");
  co_await RunTo(node(), targetX, stopShort, speed);
  anim->Play("Follower_Coin_Offering");
  co_await Seconds(kOfferingTime);
  anim->Play("Follower_Empty_Run");
  co_await RunTo(node(), homeX, stopShort, speed);
  returnAction(*this);
}

void LobbyFollower::OnAnimationEvent(std::string_view name, std::string_view) {
  if (name == "Offering") offeringAction(*this, RewardType::Coin);
}

void LobbyFollowerCoin::ThrowCoin(Vec2 startPos, Vec2 endPos, RewardType type) {
  SetActive(true);
  node().SetPosition(startPos);
  spriteRenderer->sprite = ResourceCommon::GetRewardImage(type);
  // In the field's own space, so that the coin goes along when the field slides away.
  Tween::LocalJump(node(), node().parent()->ToLocal(endPos), Random::Range(1.0f, 2.0f), 1, kThrowTime)
      .SetEase(Ease::Linear)
      .OnComplete({this, &LobbyFollowerCoin::Land});
}

void LobbyFollowerCoin::Land() {
  returnAction(*this);
  SoundManager::instance()->PlaySFX(SUtil::RandomPick(kLandingSounds), 1, /*lowPassOnPopup=*/true);
}

}  // namespace pomble
