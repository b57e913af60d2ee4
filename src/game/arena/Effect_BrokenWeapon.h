#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Cuts a picture into shards and scatters them. It returns to its pool by itself.
class Effect_BrokenWeapon : public Component {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Effect/Effect_BrokenWeapon";

  /// Place and turn the effect first. `isVertical` cuts the picture's height into pieces, otherwise its width.
  void Show(Sprite dummy, bool isVertical);

 private:
  void Bind(Binder& bind) override;
  Routine CoFly(Ref<Node> shard);

  float lifeTime = 3;
  std::vector<Ref<SpriteRenderer>> fragSprites;
  std::vector<Ref<Node>> fragTransforms;
};

}  // namespace pomble
