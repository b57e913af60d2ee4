#pragma once

#include <variant>

#include "engine/Prelude.h"

namespace pomble {

class UnitFighter;

enum class MsgType {
  None,
  NormalAttack,      ///< A blow at close quarters landed.
  NormalAttackFail,  ///< A blow at close quarters was blocked.
  Hit,
  Heal,
  Block,
  GetWeapon,
  RemoveWeapon,
  BuffAdd,
  BuffRemove,
  BuffResist,
  Dead,
  SkillCasting,
  SkillExcute,
  AttackSuccess,
  Jump,
};

struct MsgDataAttack {
  int dmg = 0;
  float stiffDelay = 0;
  float knockPower = 0;
};

struct MsgDataBuff {
  int buffID = 0;
  int buffType = 0;
  float buffValue = 0;
};

using MsgData = std::variant<std::monostate, MsgDataAttack, MsgDataBuff>;

/// A notice of something that happened in the fight.
struct Msg {
  MsgType type = MsgType::None;
  /// Empty when nobody caused it.
  Ref<UnitFighter> sender;
  Ref<UnitFighter> receiver;
  MsgData data;
};

/// A component that hears notices.
class IMsgUnit {
 public:
  virtual void OnMsg(const Msg& msg) = 0;

 protected:
  ~IMsgUnit() = default;
};

}  // namespace pomble
