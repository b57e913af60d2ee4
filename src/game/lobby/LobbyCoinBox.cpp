#include "game/lobby/LobbyCoinBox.h"

#include "game/core/ResourceLobby.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_CoinBox.h"
#include "game/state/ServerClock.h"
#include "game/state/UserInfoData.h"

namespace pomble {
namespace {

constexpr float kTopLevel = 10;
constexpr Vec2 kPressed{1.1f, 0.9f};

int BoxLevel() { return UserInfoData::me()->CoinBoxLevel; }

}  // namespace

POMBLE_COMPONENT(LobbyCoinBox);

int LobbyCoinBox::earnedCoins() {
  return ConfigData::GetCoinPerSec(SecondsBetween(UserInfoData::me()->LastGetCoinDate, ServerClock::Now()));
}

int LobbyCoinBox::capacity() { return Data_CoinBox::GetData(BoxLevel())->MaxCoin; }

bool LobbyCoinBox::isUpgradable() {
  const auto me = UserInfoData::me();
  const auto box = Data_CoinBox::GetData(BoxLevel());
  return box->BoxID < Data_CoinBox::max()->BoxID && me->Mat1 >= box->NeedMat1 && me->Mat2 >= box->NeedMat2 &&
         me->Mat3 >= box->NeedMat3;
}

void LobbyCoinBox::Bind(Binder& bind) {
  BIND(bodyRenderer, coinRenderer, objDropCoin);
  BIND_ATTRS(coinPileSprites);
}

void LobbyCoinBox::UpdateInfo() {
  const int level = BoxLevel();
  bodyRenderer->sprite = ResourceLobby::GetCoinBoxSprite(level);
  coinRenderer->node().SetLocalY(ConfigData::GetCoinPilePivot(level));
  const float size = Lerp(kSmallestSize, 1.0f, InverseLerp(1, kTopLevel, static_cast<float>(level)));
  if (std::exchange(mBaseSize, size) != size) node().SetScale(size);
}

float LobbyCoinBox::coinBoxHeight() const { return Lerp(1.6f, 2.4f, InverseLerp(kSmallestSize, 1, mBaseSize)); }

void LobbyCoinBox::SetCoinPile(float progress) {
  const bool isEmpty = progress <= 0;
  const int top = ConfigData::GetCoinPileMaxIndex(BoxLevel());
  const int index = FloorToInt(Clamp01(progress) * static_cast<float>(top));
  coinRenderer->sprite = isEmpty ? Sprite() : coinPileSprites.at(index);
  objDropCoin->SetActive(index == top);
  if (!mIsPress) Wobble(isEmpty ? Vec2{1.08f, 0.8f} : Vec2{1.03f, 0.9f}, 1);
}

void LobbyCoinBox::PressCoinbox() {
  mIsPress = true;
  Tween::KillAll(node());
  Tween::Scale(node(), kPressed * mBaseSize, 0.1f).SetEase(Ease::OutCubic);
}

void LobbyCoinBox::ReleaseCoinbox() {
  mIsPress = false;
  Wobble(kPressed, 0.5f);
}

void LobbyCoinBox::Wobble(Vec2 squash, float seconds) {
  Tween::KillAll(node());
  node().SetScale(squash * mBaseSize);
  Tween::Scale(node(), mBaseSize, seconds).SetEase(Ease::OutElastic);
}

}  // namespace pomble
