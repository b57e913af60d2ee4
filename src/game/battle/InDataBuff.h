#pragma once

#include "engine/Prelude.h"
#include "game/data/Data_Buff.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class UnitFighter;

enum class BuffState { Start, Duration, End };

/// One buff, held by a fighter or carried towards one.
struct InDataBuff {
  /// A `value` or `duration` of 0 stands for the table row's own.
  static Shared<InDataBuff> Create(const Ref<UnitFighter>& unit, int buffID, float value = 0, float duration = 0);
  /// A copy with fresh timers.
  static Shared<InDataBuff> Create(const InDataBuff& src);

  BuffType type() const;

  /// Who caused it; may be nobody.
  Ref<UnitFighter> sender;
  Shared<Data_Buff> data;
  BuffState buffStat = BuffState::Start;
  /// Seconds since it started, and since its last tick.
  float curDuration = 0;
  float curDotTime = 0;
  /// 0 is no time limit.
  float duration = 0;
  float buffValue = 0;
  /// Whether its value has been added to the holder, and so must come off again.
  bool isAdded = false;
};

}  // namespace pomble
