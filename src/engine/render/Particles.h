#pragma once

#include <optional>
#include <vector>

#include "engine/layout/Binder.h"
#include "engine/render/Graphic.h"

namespace pomble {

/// Emits small pictures. Lengths are in the node's units, so world units or canvas units. An attribute marked * is one
/// number or a range "min max" to draw from.
///
/// Emission: `sprites` (one is drawn for each), `rate` a second, `burst` at the start, `duration` (1; a lone burst ends
/// at once), `loop` (false), `delay`, `autoPlay` (true: plays at each activation), `prewarm`, `area` ("w h") or `ring`*
/// (a radius; they fly outwards), `world` (they stay behind when the node moves), `unscaled`. Each particle: `life`*,
/// `speed`*, `angle`* (degrees), `width`*, `grow` (a curve over its life), `turn`*, `spin`*, `face` (points along its
/// flight), `gravity` (downwards), `drag`, `colors` (one is drawn), `endColor`, and `fade` (a curve over its life; by
/// default it fades out at the end).
class Particles : public Graphic {
 public:
  // Each of these also reaches the emitters below this node.
  void Play();
  /// Stops emitting; those in flight live on.
  void Stop();
  void Clear();
  /// Emitting, or some are still in flight.
  bool isPlaying() const;

  void Emit(int count);
  void Draw(Painter& painter) override;

  float rate = 0;
  Vec2 area;

 private:
  struct Particle {
    Sprite sprite;
    /// The node's place at its birth, if it stays behind.
    Affine space;
    Vec2 start, velocity;
    Color color;
    float width, turn, spin, life, age;
  };

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Start();
  void Spawn(float age);
  Affine PlaceOf(const Particle& particle) const;

  std::vector<Sprite> mSprites;
  int mBurst = 0;
  float mDuration = 0;
  bool mLoop = false;
  float mDelay = 0;
  bool mAutoPlay = true;
  bool mPrewarm = false;
  std::optional<FloatRange> mRing;
  bool mWorld = false;
  bool mUnscaled = false;
  FloatRange mLife{1, 1};
  FloatRange mSpeed;
  FloatRange mAngle{0, 360};
  FloatRange mWidth{0.2f, 0.2f};
  std::optional<Curve> mGrow;
  FloatRange mTurn;
  FloatRange mSpin;
  bool mFace = false;
  float mGravity = 0;
  float mDrag = 0;
  std::vector<Color> mColors;
  std::optional<Color> mEndColor;
  std::optional<Curve> mFade;

  std::vector<Particle> mParticles;
  bool mIsEmitting = false;
  bool mIsBurstDue = false;
  float mCycleTime = 0;
  /// The fraction of a particle that the rate has earned so far.
  float mOwed = 0;
};

}  // namespace pomble
