/*
 * Moves a set of nodes by Perlin noise for `duration` seconds, then puts them back where they
 * stood when the routine began. Bind turns the names into nodes; Shake runs the routine on the
 * persistent host instead of on this component.
 */
#include "game/core/CameraShaker.h"

#include "game/core/CoroutineStarter.h"

namespace pomble {
namespace {

Vec2 Noise(float x) {
  constexpr float kStart = 0.3f;
  constexpr float kSecondLane = 7;
  // The second lane keeps y from copying x. Taking off 0.5 centres noise that runs from 0 to 1, so
  // a magnitude of 20 moves a node about 10 units either way.
  return {PerlinNoise(x + kStart, 0) - 0.5f, PerlinNoise(x + kStart, kSecondLane) - 0.5f};
}

Ref<Node> FindOutwards(Ref<Node> from, std::string_view name) {
  for (; from; from = from->parent()) {
    if (auto found = from->Find(name)) return found;
  }
  return nullptr;
}

}  // namespace

POMBLE_COMPONENT(CameraShaker);

void CameraShaker::Bind(Binder& bind) {
  BIND_ATTRS(duration, magnitude, wavelength);
  std::vector<std::string> names;
  if (!bind.Attr("objectRoots", names)) objectRoots = {node()};
  for (const auto& name : names) {
    objectRoots.push_back(FindOutwards(node(), name));
    if (!objectRoots.back()) bind.Fail(Format("there is no node '{0}' to shake", name));
  }
}

void CameraShaker::Shake() {
  mShake.Stop();
  mShake = CoroutineStarter::Inst().StartRoutine(CoShake());
}

Routine CameraShaker::CoShake() {
  std::vector<std::pair<Ref<Node>, Vec2>> rests;
  for (const auto& root : objectRoots) {
    if (root) rests.emplace_back(root, root->localPosition());
  }
  const auto displace = [&rests](Vec2 offset) {
    for (const auto& [root, rest] : rests) {
      if (root) root->SetLocalPosition(rest + offset);
    }
  };

  const double end = Time::now() + duration;
  for (float x = 0; Time::now() < end; x += wavelength) {
    displace(magnitude * Noise(x));
    co_await NextFrame();
  }
  displace({});
}

}  // namespace pomble
