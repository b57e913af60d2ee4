#pragma once

#include <memory>

#include "engine/Prelude.h"
#include "game/data/Data_Skill.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class UnitFighter;

/// A scripted move that a fighter performs in place of an action: a cast, the effect, and a restoring step.
class SkillBase {
 public:
  /// Empty for an id that names no skill.
  static std::shared_ptr<SkillBase> Create(int skillID, UnitFighter& fighter);

  virtual ~SkillBase() = default;

  /// The cast, then the effect unless the fighter was silenced meanwhile, then Exit.
  virtual Routine Casting();
  virtual Routine Excute() = 0;
  /// Restores the fighter; also called when the skill is interrupted.
  virtual void Exit();

  /// In seconds, for this fighter.
  float castTime() const;

  Ref<UnitFighter> fighter;
  Shared<Data_Skill> data;
};

}  // namespace pomble
