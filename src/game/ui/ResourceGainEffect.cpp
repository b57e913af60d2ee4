/*
 * Launches a burst of pooled icons that fly to a target and report each landing. Show turns world
 * positions into canvas points for Show2, which has the scene's instance run CoLaunch. Each icon
 * then steers itself in CoFly, and on landing goes back to the pool through impactAction before
 * onLanded is raised.
 */
#include "game/ui/ResourceGainEffect.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/ResourceCommon.h"

namespace pomble {
namespace {

constexpr int kPreloadCount = 30;
constexpr int kIconsPerFrame = 5;
constexpr float kMaxIcons = 50;
constexpr float kValueOfMaxIcons = 10'000;
constexpr int kMinGemIcons = 3;

/// In canvas units a frame.
constexpr float kMinSpeed = 0.5f;
constexpr float kTopSpeed = 20;
constexpr float kSteering = 0.1f;
constexpr float kLandingDistance = 14;

}  // namespace

POMBLE_COMPONENT(UIEffect_ResourceGain);
POMBLE_COMPONENT(ResourceGainEffect);

void UIEffect_ResourceGain::Show(RewardType type, Vec2 startPos, Vec2 targetPos) {
  image->sprite = ResourceCommon::GetRewardImage(type);
  node().SetAnchoredPosition(startPos);
  node().SetScale(Random::visual().Range(0.5f, 1.0f));
  mFlight.Stop();
  mFlight = StartRoutine(CoFly(type, targetPos));
}

Routine UIEffect_ResourceGain::CoFly(RewardType type, Vec2 targetPos) {
  RandomSource& random = Random::visual();
  float speed = random.Range(kMinSpeed, kTopSpeed);
  Vec2 direction = Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}.normalized();
  Vec2 position = node().anchoredPosition();
  // The distance is tested after the move, so even an icon that starts beside its target bursts
  // out for at least one frame.
  do {
    position += direction * speed;
    node().SetAnchoredPosition(position);
    co_await NextFrame();
    // Each frame turns the heading a tenth of the way to the target, which bends the random start
    // into a curve. Speed grows by 20 a second, about 0.33 a frame at 60 frames a second, until it
    // reaches kTopSpeed.
    direction = Lerp(direction, (targetPos - position).normalized(), kSteering);
    if (speed < kTopSpeed) speed += kTopSpeed * Time::delta();
  } while (Distance(position, targetPos) >= kLandingDistance);
  Impact(type);
}

void UIEffect_ResourceGain::Impact(RewardType type) {
  impactAction(*this);
  ResourceGainEffect::onLanded(type);
}

void ResourceGainEffect::OnCreate() {
  instance = this;
  mEffectPool.SetParent(node());
  mEffectPool.Load(effect, kPreloadCount, [this](UIEffect_ResourceGain& item) {
    item.impactAction = {this, &ResourceGainEffect::Out};
    item.SetActive(false);
  });
}

int ResourceGainEffect::IconCount(RewardType type, int value) {
  // A value of 2,000 gives 1 + 0.2 * 49 = 10.8, so 11 icons. Zero still gives one icon, or three
  // for gems.
  const int count = RoundToInt(Lerp(1.0f, kMaxIcons, static_cast<float>(value) / kValueOfMaxIcons));
  return type == RewardType::Gem ? std::max(count, kMinGemIcons) : count;
}

void ResourceGainEffect::Show(Vec2 startPos, Vec2 targetPos, RewardType type, int value) {
  Show2(GameManager::WorldToCanvas(startPos), GameManager::WorldToCanvas(targetPos), type, value);
}

void ResourceGainEffect::Show2(Vec2 startPos, Vec2 targetPos, RewardType type, int value) {
  if (!instance) return;
  // A new burst ends the launching of the one before it. Icons already in the air fly on, because
  // their routines belong to the icons.
  instance->StopAllRoutines();
  instance->StartRoutine(instance->CoLaunch(startPos, targetPos, type, IconCount(type, value)));
}

Routine ResourceGainEffect::CoLaunch(Vec2 startPos, Vec2 targetPos, RewardType type, int count) {
  for (int launched = 1; launched <= count; ++launched) {
    const auto icon = mEffectPool.Request();
    icon->SetActive(true);
    icon->Show(type, startPos, targetPos);
    // Spreads the launch over frames: 12 icons leave as 5, 5 and 2.
    if (launched % kIconsPerFrame == 0) co_await NextFrame();
  }
}

void ResourceGainEffect::Out(UIEffect_ResourceGain& item) {
  mEffectPool.Return(item);
  item.SetActive(false);
}

}  // namespace pomble
