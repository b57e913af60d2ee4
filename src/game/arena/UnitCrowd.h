#pragma once

#include "engine/Prelude.h"

namespace pomble {

enum class CrowdRole { Idle, LateIdle, Extra, Out };
enum class CrowdMotion { Idle, IdleSide, Run, Surprise, Sleep };

/// One spectator. An ordinary one watches the player's fighter; an extra has a single picture of its own.
/// Attribute: `skins`, the colours of which an ordinary one takes one.
class UnitCrowd : public Component {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Crowd/UnitCrowd";

  CrowdRole role() const { return mRole; }
  void SetRole(CrowdRole role, Vec2 pos, float z);
  void SetExtraLook(int index);

  void Idle();
  /// Its step of each frame.
  void Process();
  /// Unless forced, it does not interrupt a hop or a surprise.
  void Jump(float power, bool isForce);
  void Surprise();
  /// Jumps down to the walkway and runs off.
  void Out();

 private:
  void Bind(Binder& bind) override;
  bool isSeated() const { return mRole == CrowdRole::Idle || mRole == CrowdRole::Extra; }
  void Look();
  void Move(bool isLeft);
  void ResetMotion();
  void ShowMotion(CrowdMotion motion);
  Routine CoSurprise();
  Routine CoOut();

  Ref<SpriteRenderer> sprRender;
  Ref<Node> pivot;
  /// By CrowdMotion.
  std::vector<Sprite> mMotions;
  std::vector<Color> mSkins;
  CrowdMotion mCurMotion = CrowdMotion::Idle;
  CrowdRole mRole = CrowdRole::Idle;
  bool mHasOwnLook = false;
  Vec2 mPos;
  RoutineHandle mSurpriseProcess;
};

}  // namespace pomble
