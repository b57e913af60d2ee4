#pragma once

#include "engine/Prelude.h"

namespace pomble {

// Parts of the battle's effects that run by themselves while their node is active.

/// Pops the SpriteRenderer on its node up at a new angle, and fades it.
class Effect_Hit : public Component {
 private:
  void Bind(Binder& bind) override { bind.Self(spriteRenderer); }
  void OnEnable() override;

  Ref<SpriteRenderer> spriteRenderer;
};

/// Fades its "sprites" in while "targetParticle" plays and out after it, and lets the tiled ones flow.
class EffectWaterShield : public Component {
 private:
  void Bind(Binder& bind) override { BIND(sprites, targetParticle); }
  void Update() override;

  std::vector<Ref<SpriteRenderer>> sprites;
  Ref<Particles> targetParticle;
};

/// Makes the SpriteRenderer on its node pulse, and flow if it is tiled. Attributes: `xSpeed`, `alphaSpeed`.
class DivineLight : public Component {
 private:
  void Bind(Binder& bind) override;
  void Update() override;

  Ref<SpriteRenderer> mRenderer;
  float xSpeed = 0.2f;
  float alphaSpeed = 0.5f;
};

/// Makes the Distortion on its node waver. Attribute: `speed`, in waves a second.
class DistortOffsetFlow : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnStart() override;
  void Update() override;

  Ref<Distortion> mDistortion;
  float speed = 1;
  float mStrength = 0;
  float mPos = 0;
};

}  // namespace pomble
