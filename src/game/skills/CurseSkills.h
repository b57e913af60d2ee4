// The skills that lay `BuffID` on the nearest opponent, however far away.
#pragma once

#include <optional>

#include "game/core/SoundTypes.h"
#include "game/skills/SkillBase.h"

namespace pomble {

/// A curse that lasts `Value1` seconds.
class CurseSkill : public SkillBase {
 protected:
  explicit CurseSkill(std::optional<SFXType> sound) : mSound(sound) {}

  virtual void Afflict(UnitFighter& target) const;

 private:
  void Prepare() override;
  Routine Excute() override;

  std::optional<SFXType> mSound;
};

class SkillWeakness : public CurseSkill {
 public:
  SkillWeakness() : CurseSkill(SFXType::Weak) {}
};

class SkillCurse : public CurseSkill {
 public:
  SkillCurse() : CurseSkill(std::nullopt) {}
};

class SkillFear : public CurseSkill {
 public:
  SkillFear() : CurseSkill(SFXType::Fear) {}
};

/// Changes a status by `Value1` for `Value2` seconds, and says so with an emblem.
class StatusCurseSkill : public CurseSkill {
 protected:
  explicit StatusCurseSkill(EffectType icon) : CurseSkill(SFXType::Weak), mIcon(icon) {}

 private:
  void Afflict(UnitFighter& target) const override;

  EffectType mIcon;
};

class SkillAtkDown : public StatusCurseSkill {
 public:
  SkillAtkDown() : StatusCurseSkill(EffectType::AtkDownIcon) {}
};

class SkillMoveDown : public StatusCurseSkill {
 public:
  SkillMoveDown() : StatusCurseSkill(EffectType::MoveDownIcon) {}
};

}  // namespace pomble
