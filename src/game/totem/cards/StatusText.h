#pragma once

#include <string>

#include "model/Enums.h"

namespace pomble {

/// A stat's value as the screens write it, such as "120" or "12.5%".
std::string StatusText(UnitStatus status, float value);
/// The same with a plus sign when it is above zero.
std::string BonusText(UnitStatus status, float value);
/// Marks a number as one that includes a totem deck's share.
std::string InTotemColor(const std::string& text);
/// A line of a list.
std::string Bulleted(const std::string& text);

}  // namespace pomble
