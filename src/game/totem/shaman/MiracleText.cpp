#include "game/totem/shaman/MiracleText.h"

#include "game/data/Data_ItemLevel.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextSeconds = 197;

// The miracles whose values are fractions, shown as percentages.
float Value1Factor(int itemID) { return itemID == 12 || (itemID >= 23 && itemID <= 26) ? 100 : 1; }
float Value2Factor(int itemID) { return itemID == 15 || itemID == 16 ? 100 : 1; }

std::string Change(float difference) {
  return Format(difference > 0 ? "<color=#ccff55>(+{0})</color>" : "<color=#ccff55>({0})</color>", difference);
}

/// A value that harms is stored negative but shown without its sign, so it too grows with its level.
std::string ValueText(float shown, float next, float factor) {
  const std::string text = Format("{0}", std::abs(shown * factor));
  if (next == shown) return text;
  const int difference = RoundToInt(factor * next - factor * shown);
  return text + Change(static_cast<float>(shown < 0 ? -difference : difference));
}

/// Times have few decimals; this drops the error that subtracting two floats adds to them.
float TimeDifference(float shown, float next) { return std::round((next - shown) * 1000) / 1000; }

std::string DurationText(float shown, float next) {
  return Format("{0}", shown) + (next == shown ? "" : Change(TimeDifference(shown, next)));
}

}  // namespace

MiracleText::MiracleText(const ItemLevelRow& shown, const ItemLevelRow& next)
    : numbers{ValueText(shown.Value1, next.Value1, Value1Factor(shown.ItemID)),
              DurationText(shown.Duration1, next.Duration1),
              ValueText(shown.Value2, next.Value2, Value2Factor(shown.ItemID)),
              DurationText(shown.Duration2, next.Duration2)},
      cooltime(ModuleText::GetFormat(kTextSeconds, shown.CoolTime)) {
  if (next.CoolTime != shown.CoolTime) cooltime += " " + Change(TimeDifference(shown.CoolTime, next.CoolTime));
}

std::string MiracleText::Describe(int descKey) const {
  return ModuleText::GetFormat(descKey, numbers[0], numbers[1], numbers[2], numbers[3]);
}

}  // namespace pomble
