#pragma once

#include <memory>

#include "engine/Prelude.h"
#include "game/data/Data_Skill.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class UnitFighter;
struct InDataBuff;

/// A scripted move that a fighter performs in place of an action: a cast, the effect, and a restoring step.
///
/// Its routines run on the fighter, so whatever cancels the fighter's action stops them wherever they are.
class SkillBase {
 public:
  static constexpr int kCount = 46;

  /// Empty for an id that names no skill, or has no row in the table.
  static std::shared_ptr<SkillBase> Create(int skillID, UnitFighter& fighter);

  virtual ~SkillBase() = default;

  /// The cast, then the effect unless the fighter was silenced meanwhile, then Exit.
  Routine Casting();
  virtual Routine Excute() = 0;
  /// Restores the fighter; also called when the skill is interrupted.
  virtual void Exit();

  /// In seconds, for this fighter.
  float castTime() const;

  Ref<UnitFighter> fighter;
  Shared<Data_Skill> data;

 protected:
  /// The first step of the cast.
  virtual void Prepare() {}

  float attackPower() const;
  int damage() const { return static_cast<int>(attackPower() * data->Value1); }
  /// The point at that offset from the caster, whose x counts in the direction that it faces.
  Vec2 Ahead(Vec2 offset) const;
  /// A value or duration of 0 is the buff row's own.
  Shared<InDataBuff> MakeBuff(int buffID, float value = 0, float duration = 0) const;
  void BuffSelf(int buffID, float value = 0, float duration = 0) const;

  void Play(UnitMotion motion, float start = 0, float speed = 0) const;
  /// The slow push of both hands with which magic is let go.
  void PlayRelease() const { Play(UnitMotion::Skill_Fire, 0.2f, 0.65f); }
  void ShowAura() const;
  void KickUpDust() const;
  /// Whether a striking frame has passed since this was last asked.
  bool TakeHitFrame() const;
  /// Turns to the nearest opponent and answers who that is.
  Ref<UnitFighter> Aim() const;
  /// The sideways speed that lands a leap or a lob at that x. `topSpeed` is in walking speeds.
  float LobSpeed(float x, float topSpeed) const;

  /// Draws breath, and waits until the roar breaks out.
  Routine Roar() const;
  /// Plays the motion out and steps back among the other fighters.
  Routine Finish() const;
  Routine StopAndFinish() const;
};

}  // namespace pomble
