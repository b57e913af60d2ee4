#include "game/totem/shaman/MiracleText.h"

#include "game/data/Data_ItemLevel.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextSeconds = 197;

// The miracles whose values are fractions, shown as percentages.
float Value1Factor(int itemID) { return itemID == 12 || (itemID >= 23 && itemID <= 26) ? 100 : 1; }
float Value2Factor(int itemID) { return itemID == 15 || itemID == 16 ? 100 : 1; }

/// The tables have few decimals; this drops the error that a sum or product of floats adds to them.
float Tidy(float number) { return std::round(number * 1000) / 1000; }

std::string Change(float difference) {
  return Format(difference > 0 ? "<color=#ccff55>(+{0})</color>" : "<color=#ccff55>({0})</color>", difference);
}

/// A value that harms is stored negative but shown without its sign, so it too grows with its level.
std::string ValueText(float shown, float next, float factor) {
  std::string text = Format("{0}", Tidy(std::abs(shown * factor)));
  if (next == shown) return text;
  const int difference = RoundToInt(factor * next - factor * shown);
  return text + Change(static_cast<float>(shown < 0 ? -difference : difference));
}

std::string DurationText(float shown, float next) {
  return Format("{0}", shown) + (next == shown ? "" : Change(Tidy(next - shown)));
}

}  // namespace

MiracleText::MiracleText(const ItemLevelRow& shown, const ItemLevelRow& next)
    : numbers{ValueText(shown.Value1, next.Value1, Value1Factor(shown.ItemID)),
              DurationText(shown.Duration1, next.Duration1),
              ValueText(shown.Value2, next.Value2, Value2Factor(shown.ItemID)),
              DurationText(shown.Duration2, next.Duration2)},
      cooltime(ModuleText::GetFormat(kTextSeconds, shown.CoolTime)) {
  if (next.CoolTime != shown.CoolTime) cooltime += " " + Change(Tidy(next.CoolTime - shown.CoolTime));
}

std::string MiracleText::Describe(int descKey) const {
  return ModuleText::GetFormat(descKey, numbers[0], numbers[1], numbers[2], numbers[3]);
}

}  // namespace pomble
