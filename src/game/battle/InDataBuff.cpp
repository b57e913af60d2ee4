/*
 * Builds buffs from their table rows, with the caller's numbers taking precedence.
 */
#include "game/battle/InDataBuff.h"

#include "game/battle/UnitFighter.h"

namespace pomble {

Shared<InDataBuff> InDataBuff::Create(const Ref<UnitFighter>& unit, int buffID, float value, float duration) {
  const auto buff = MakeShared<InDataBuff>();
  buff->sender = unit;
  buff->data = Data_Buff::GetData(buffID);
  buff->buffValue = value != 0 ? value : buff->data->DefaultValue;
  buff->duration = duration != 0 ? duration : buff->data->Duration;
  return buff;
}

// Going through the other overload also resets isAdded and buffStat, since the copy has added
// nothing to a holder yet.
Shared<InDataBuff> InDataBuff::Create(const InDataBuff& src) {
  return Create(src.sender, src.data->BuffID, src.buffValue, src.duration);
}

BuffType InDataBuff::type() const { return data->buffType(); }

}  // namespace pomble
