/*
 * Turns stats into display strings, with the format and the conversion both taken from ConfigData.
 */
#include "game/totem/cards/StatusText.h"

#include "engine/io/Format.h"
#include "game/data/ConfigData.h"

namespace pomble {

std::string StatusText(UnitStatus status, float value) {
  return Format(ConfigData::GetStatusFormat(status), ConfigData::GetStatus(status, value));
}

// The sign is judged on the raw value, before ConfigData::GetStatus converts it.
std::string BonusText(UnitStatus status, float value) { return (value > 0 ? "+" : "") + StatusText(status, value); }

std::string InTotemColor(const std::string& text) { return "<color=#ccff55>" + text + "</color>"; }

std::string Bulleted(const std::string& text) { return "ㆍ" + text; }

}  // namespace pomble
