/*
 * Moves and draws a spectator through tweens and routines. The node carries its seat, breathing,
 * swelling and run off, while the pivot carries the hops, so a hop and the breathing can run
 * together and be stopped apart. SetRole stores the seat from which Out later jumps. mCurMotion
 * records the state the spectator is in, and Process lets it follow the fighter only while that
 * state is Idle.
 */
#include "game/arena/UnitCrowd.h"

#include "game/arena/scenery/ArenaBase.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/UnitFighter.h"

namespace pomble {
namespace {

constexpr float kExitX = 9;
constexpr float kSecondsPerUnit = 0.2f;
/// In front of every seat line.
constexpr float kWalkwayZ = -0.02f;

float Roll(float low, float high) { return Random::visual().Range(low, high); }

}  // namespace

POMBLE_COMPONENT(UnitCrowd);

void UnitCrowd::Bind(Binder& bind) {
  BIND(sprRender, pivot);
  BIND_ATTRS(mMotions, mSkins);
  // The skin list must not be empty, because at() throws on a bad index.
  sprRender->color = mSkins.at(Random::visual().Range(0, static_cast<int>(mSkins.size())));
}

// The flag keeps ShowMotion from replacing the picture, and white undoes the skin tint that Bind
// gave.
void UnitCrowd::SetExtraLook(int index) {
  mHasOwnLook = true;
  sprRender->sprite = Sprite::Get(Format("crowd/extra/{0}", index));
  sprRender->color = kWhite;
}

void UnitCrowd::SetRole(CrowdRole role, Vec2 pos, float z) {
  mRole = role;
  mPos = pos;
  // A role without a seat only records its place; the node is neither moved nor set breathing.
  if (!isSeated()) return;
  node().SetLocalPosition(pos);
  node().SetLocalZ(z);
  Idle();
}

// The tweens go first, or an endless one would overwrite the restored scale or tilt. The pivot is
// left alone, so a hop under way goes on.
void UnitCrowd::ResetMotion() {
  Tween::KillAll(node());
  node().SetScale(1);
  node().SetLocalRotation(0);
}

void UnitCrowd::ShowMotion(CrowdMotion motion) {
  if (!mHasOwnLook) sprRender->sprite = mMotions.at(static_cast<size_t>(motion));
}

void UnitCrowd::Idle() {
  if (!isSeated()) return;
  ResetMotion();
  ShowMotion(mCurMotion = CrowdMotion::Idle);
  // Breathes between scale 1 and 1.05. The random pace and delay keep neighbours out of step.
  Tween::ScaleY(node(), 1.05f, Roll(0.5f, 1))
      .SetEase(Ease::InOutQuad)
      .SetLoops(Tween::kEndless, LoopType::Yoyo)
      .SetDelay(Roll(0, 0.5f));
}

void UnitCrowd::Process() {
  // IdleSide is shown without being stored in mCurMotion, so turning aside does not end the
  // watching.
  if (mRole == CrowdRole::Idle && mCurMotion == CrowdMotion::Idle) Look();
}

void UnitCrowd::Look() {
  const auto& fighter = IngameEnv::instance->selectFighter;
  if (!fighter) return;
  const float dx = fighter->position().x - node().position().x;
  // With the fighter at 3 and the spectator at 1, dx is 2: the side picture, flipped to face
  // right.
  ShowMotion(std::abs(dx) < 1 ? CrowdMotion::Idle : CrowdMotion::IdleSide);
  sprRender->flipX = dx > 0;
}

void UnitCrowd::Jump(float power, bool isForce) {
  if (!isForce && (mSurpriseProcess || Tween::IsTweening(pivot))) return;
  // A forced hop may cut another short, so the pivot returns to rest first; otherwise the new hop
  // would start in mid-air.
  Tween::KillAll(pivot);
  pivot->SetLocalPosition({});
  pivot->SetScale({1.1f, 0.9f});
  Tween::Scale(pivot, 1, 0.6f).SetEase(Ease::OutBack);
  // Played back, the rise is the fall.
  Tween::LocalMoveY(pivot, power, 0.25f * power + 0.05f).SetEase(Ease::OutSine).SetLoops(2, LoopType::Yoyo);
}

void UnitCrowd::Surprise() {
  if (!isSeated()) return;
  mSurpriseProcess.Stop();
  mSurpriseProcess = StartRoutine(CoSurprise());
}

Routine UnitCrowd::CoSurprise() {
  Tween::KillAll(pivot);
  pivot->SetLocalPosition({});
  ResetMotion();
  ShowMotion(mCurMotion = CrowdMotion::Surprise);
  // Short random waits keep the crowd from leaping as one.
  co_await Seconds(Roll(0, 0.1f));
  // Forced, because this routine is itself the running mSurpriseProcess, for which an unforced hop
  // gives way. A power of 0.4 rises for 0.15 seconds and falls for as long.
  Jump(Roll(0.4f, 0.55f), true);
  Tween::Scale(node(), 1.1f, 0.13f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  co_await Seconds(Roll(0.5f, 2));
  Idle();
}

void UnitCrowd::Out() {
  // The role changes first: a surprise still waiting then ends in an Idle that returns at once,
  // and cannot kill the tweens of the run.
  mRole = CrowdRole::Out;
  ResetMotion();
  StartRoutine(CoOut());
}

Routine UnitCrowd::CoOut() {
  const bool isLeft = node().position().x < 0;
  const float side = isLeft ? -1 : 1;
  // Taken before the hop. From x -4 the distance to the exit is 5, so the run lasts 1 second.
  const float distance = std::abs(node().position().x - side * kExitX);
  ShowMotion(mCurMotion = CrowdMotion::Run);
  sprRender->flipX = !isLeft;
  // Brought forward before the hop, so that the spectator passes in front of the seats on its way
  // down.
  node().SetLocalZ(kWalkwayZ);
  const Vec2 landing{mPos.x + side, IngameEnv::instance->arena->frontCrowdPos};
  co_await Tween::LocalJump(node(), landing, 1, 1, 0.6f).SetEase(Ease::Linear);
  Move(isLeft);
  Tween::LocalMoveX(node(), side * kExitX, distance * kSecondsPerUnit).SetEase(Ease::Linear);
}

void UnitCrowd::Move(bool isLeft) {
  Tween::Rotate(node(), isLeft ? -20 : 20, 0.2f).SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

}  // namespace pomble
