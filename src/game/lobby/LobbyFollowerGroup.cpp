#include "game/lobby/LobbyFollowerGroup.h"

#include "game/state/UserInfoData.h"

namespace pomble {
namespace {

constexpr Vec2 kRightEntrance{9.7f, -2.544f};
/// Those from the left pass behind this depth, those from the right in front of it.
constexpr float kBoxDepth = -1.5f;
constexpr int kFewestFollowers = 5;
constexpr int kMostFollowers = 10000;

}  // namespace

POMBLE_COMPONENT(LobbyFollowerGroup);

float LobbyFollowerGroup::IntervalFor(int followers) {
  return Lerp(15.0f, 1.0f, static_cast<float>(Clamp(followers, kFewestFollowers, kMostFollowers)) / kMostFollowers);
}

void LobbyFollowerGroup::OnCreate() {
  mFollowerPool.SetParent(node());
  mFollowerPool.Load(follower, 5, [this](LobbyFollower& item) {
    item.returnAction = {this, &LobbyFollowerGroup::OutFollower};
    item.offeringAction = {this, &LobbyFollowerGroup::OfferingResource};
  });
  mFollowerCoinPool.SetParent(node());
  mFollowerCoinPool.Load(followerCoin, 3,
                         [this](LobbyFollowerCoin& item) { item.returnAction = {this, &LobbyFollowerGroup::OutCoin}; });
}

void LobbyFollowerGroup::OnEnable() {
  while (!mActiveFollowers.empty()) OutFollower(*mActiveFollowers.back());
  const auto me = UserInfoData::me();
  if (me && me->Follower != 0) StartRoutine(CoSendFollowers(IntervalFor(me->Follower)));
}

Routine LobbyFollowerGroup::CoSendFollowers(float interval) {
  while (true) {
    co_await Seconds(interval);
    ShowFollower();
  }
}

void LobbyFollowerGroup::ShowFollower() {
  const float side = mOrder++ % 2 == 0 ? 1 : -1;
  const Vec2 start{side * kRightEntrance.x, kRightEntrance.y};
  const auto item = mActiveFollowers.emplace_back(mFollowerPool.Request());
  item->node().SetLocalZ(kBoxDepth - side);
  item->StartOffering(start, start, coinBox->localPosition());
}

void LobbyFollowerGroup::OfferingResource(LobbyFollower& item, RewardType type) {
  const Vec2 opening = coinBox->position() + Vec2{0, coinBox->scale().y};
  mFollowerCoinPool.Request()->ThrowCoin(item.coinRenderer->node().position(), opening, type);
}

void LobbyFollowerGroup::OutFollower(LobbyFollower& item) {
  item.SetActive(false);
  std::erase(mActiveFollowers, Ref<LobbyFollower>(item));
  mFollowerPool.Return(item);
}

void LobbyFollowerGroup::OutCoin(LobbyFollowerCoin& item) {
  item.SetActive(false);
  mFollowerCoinPool.Return(item);
  OnCoinEvent();
}

}  // namespace pomble
