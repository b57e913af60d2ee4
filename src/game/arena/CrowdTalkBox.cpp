/*
 * Runs one reusable balloon over the crowd, which shows an item, a like, a hate or a coin reward.
 * Each public Show method switches to its face, sets its starting state, and starts a routine or a
 * timer that ends in Return. A coin balloon also acts on the battle: it takes itself off the
 * balloon count and, if touched, adds its coins to the rewards.
 */
#include "game/arena/CrowdTalkBox.h"

#include "game/arena/HudMotion.h"
#include "game/arena/UnitCrowd.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/ResourceIngame.h"
#include "game/core/GameManager.h"
#include "game/core/NameHash.h"
#include "game/core/ResourceCommon.h"
#include "game/core/SUtil.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/Data_Item.h"

namespace pomble {
namespace {

constexpr Vec2 kItemOffset{0, 30};
constexpr Vec2 kVerdictRise{0, 40};
constexpr float kVerdictSeconds = 2;
constexpr float kScreenMargin = 50;
constexpr float kRewardSeconds = 7;
constexpr float kBlinkingSeconds = 2;
constexpr float kBlink = 0.15f;
/// In world units.
constexpr float kTouchRadius = 1;

Vec2 PositionOver(const UnitCrowd& target) { return GameManager::WorldToCanvas(target.node().position() + Vec2{0, 1}); }

// Lifetimes count down with this, so balloons do not run out while the ground is stopped.
float UnfrozenDelta() { return TimeScaleManager::isStopGround ? 0 : Time::delta(); }

void Wander(const Tween& tween) { tween.SetEase(Ease::InOutSine).SetLoops(Tween::kEndless, LoopType::Yoyo); }

}  // namespace

POMBLE_COMPONENT(CrowdTalkBox);

void CrowdTalkBox::Bind(Binder& bind) {
  BIND(rectIcon, rectReward, goLike, goHate, goReward, goItem, goParticle, imgReward, imgItem);
  BIND(iconGroup, rewardGroup, txtItemCount, anim);
}

void CrowdTalkBox::ShowFace(const Ref<Node>& face, Vec2 position) {
  for (const auto& other : {goLike, goHate, goReward, goItem}) other->SetActive(other == face);
  node().SetAnchoredPosition(position);
  SetActive(true);
}

void CrowdTalkBox::ShowItem(const Ref<UnitCrowd>& target, int itemID, float duration) {
  ShowFace(goItem, PositionOver(*target) + kItemOffset);
  imgItem->sprite = ResourceCommon::GetItemImage(Data_Item::GetData(itemID)->ItemImageIndex());
  PlaySound(SFXType::Bubble, 0.5f);
  StartRoutine(CoItem(target, duration));
}

Routine CrowdTalkBox::CoItem(Ref<UnitCrowd> target, float duration) {
  anim->Play(NameHash::ANIM_TALKBOX_APPEAR, 0);
  for (; duration > 0; duration -= UnfrozenDelta()) {
    // Placed anew in every frame, as the spectator may hop beneath it.
    node().SetAnchoredPosition(PositionOver(*target) + kItemOffset);
    co_await NextFrame();
  }
  anim->Play(NameHash::ANIM_TALKBOX_DISAPPEAR, 0);
  co_await SUtil::WaitForComplete(anim);
  Return();
}

void CrowdTalkBox::ShowVerdict(const Ref<Node>& face, const UnitCrowd& target) {
  ShowFace(face, PositionOver(target));
  iconGroup->alpha = 1;
  rectIcon->SetAnchoredPosition({});
  rectIcon->SetScale(0.3f);
  // The fade ends at 1 + 1 = 2 seconds, just when kVerdictSeconds returns the balloon, so these
  // times must change together.
  Tween::Fade(iconGroup, 0, 1).SetDelay(1);
  CallLater(kVerdictSeconds, {this, &CrowdTalkBox::Return});
}

void CrowdTalkBox::ShowLike(const UnitCrowd& target) {
  ShowVerdict(goLike, target);
  Tween::Scale(rectIcon, 1, 1).SetEase(Ease::OutElastic);
  Tween::AnchorPos(rectIcon, kVerdictRise, kVerdictSeconds).SetEase(Ease::InCubic);
  PlaySound(SFXType::Bubble1);
}

void CrowdTalkBox::ShowHate(const UnitCrowd& target) {
  ShowVerdict(goHate, target);
  Tween::Scale(rectIcon, 1, 0.5f).SetEase(Ease::OutBack);
  Tween::Shake(rectIcon, 1, {.strength = {10, 0}, .vibrato = 8, .randomness = 0}).SetEase(Ease::Linear);
  // The shake moves the same position during the first second, so the rise waits until it is over.
  Tween::AnchorPos(rectIcon, kVerdictRise, 1).SetEase(Ease::InCubic).SetDelay(1);
  PlaySound(SFXType::Scroll);
}

void CrowdTalkBox::ShowReward(const UnitCrowd& target, RewardType rewardType, int count) {
  const Vec2 position = PositionOver(target);
  // On a screen 1080 wide this keeps the balloon's x within -490..490.
  const float edge = std::floor(Screen::size().x / 2) - kScreenMargin;
  ShowFace(goReward, {Clamp(position.x, -edge, edge), position.y});
  imgReward->sprite = ResourceCommon::GetRewardImage(rewardType);
  rewardGroup->alpha = 1;
  rectReward->SetAnchoredPosition({});
  Spring(rectReward, 0.3f, 0.7f, 1);
  RandomSource& random = Random::visual();
  // These loops have no end of their own; Return has to kill them.
  Wander(Tween::AnchorPosY(rectReward, random.Range(15.0f, 25.0f), random.Range(0.8f, 1.2f)));
  Wander(Tween::AnchorPosX(rectReward, random.Range(-40.0f, 40.0f), random.Range(6.0f, 8.0f)));
  PlaySound(SFXType::Bubble2);
  StartRoutine(CoReward(rewardType, count));
}

bool CrowdTalkBox::IsTouched() const {
  // A held pointer is enough, so one sweep can collect several balloons.
  return Input::isPointerHeld() && Distance(node().position(), PointerInWorld()) < kTouchRadius;
}

Routine CrowdTalkBox::CoReward(RewardType rewardType, int count) {
  float life = kRewardSeconds;
  float sinceBlink = 0;
  while (life > 0 && !IsTouched()) {
    life -= UnfrozenDelta();
    if (life < kBlinkingSeconds) sinceBlink += Time::delta();
    // About every 0.15 seconds the fade turns round, between 0.4 and 1.
    if (sinceBlink > kBlink) {
      sinceBlink = 0;
      Tween::KillAll(rewardGroup);
      Tween::Fade(rewardGroup, rewardGroup->alpha > 0.5f ? 0.4f : 1, kBlink);
    }
    co_await NextFrame();
  }
  // Matches the increment in CrowdController::ShowReward, and comes before the 0.8 seconds of the
  // touch animation so that the count does not wait for it.
  --IngameEnv::instance->curBalloonCount;
  // Life left over means that a touch ended the loop.
  if (life > 0) co_await OnTouchItem(rewardType, count);
  Return();
}

Routine CrowdTalkBox::OnTouchItem(RewardType rewardType, int count) {
  // Credited before the animation, so the coins count even if it is cut short. A first coin
  // creates the entry, starting from 0.
  GameManager::ingameRewardDic[static_cast<int>(rewardType)] += count;
  goReward->SetActive(false);
  goParticle->SetActive(true);
  PlaySound(SFXType::GetIngameCoin);
  txtItemCount->SetText(Format("+{0}", count));
  txtItemCount->SetActive(true);
  txtItemCount->node().SetLocalY(0);
  co_await Tween::LocalMoveY(txtItemCount, 30, 0.8f);
}

void CrowdTalkBox::Return() {
  goParticle->SetActive(false);
  txtItemCount->SetActive(false);
  // Without this, tweens still running would move or fade the balloon in its next use.
  for (const auto& target : std::initializer_list<Ref<Object>>{rectReward, rectIcon, rewardGroup, iconGroup})
    Tween::KillAll(target);
  ResourceIngame::Return(*this);
}

}  // namespace pomble
