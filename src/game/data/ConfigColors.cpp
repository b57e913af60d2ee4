/*
 * Maps grades, levels and interface states to fixed colours, as the colour half of ConfigData.
 * Functions that take an enum branch on it directly, while most of those that take a number go
 * through ByNumber, which picks from a list and has a fallback colour. Nothing here reads or
 * changes game state.
 */
#include <optional>

#include "game/data/ConfigData.h"
#include "model/Choose.h"

namespace pomble {

namespace {

// Turns channels of 0 to 255 into the engine's 0 to 1, so 255 becomes 1 and 51 becomes 0.2. Values
// are not clamped.
constexpr Color Rgb(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// The colours are wrapped in optionals so that an empty result from Choose can be told from a real
// colour and replaced by `otherwise`.
Color ByNumber(int number, std::initializer_list<std::optional<Color>> colors, Color otherwise = kWhite) {
  return Choose(number, colors).value_or(otherwise);
}

}  // namespace

Color ConfigData::GetTextColor(bool isActive) { return isActive ? kWhite : Rgb(65, 65, 65); }

Color ConfigData::GetButtonColor(ButtonColor color) {
  switch (color) {
    case ButtonColor::Gray:
      return {0.5f, 0.5f, 0.5f, 1};
    case ButtonColor::Yellow:
      return Rgb(255, 191, 23);
    case ButtonColor::Green:
      return Rgb(106, 191, 79);
    case ButtonColor::Red:
      return Rgb(201, 62, 62);
    case ButtonColor::Blue:
      return Rgb(32, 150, 219);
    case ButtonColor::Gem:
      return Rgb(48, 176, 113);
    case ButtonColor::Purple:
      return Rgb(137, 67, 171);
  }
  // Reached only by a value outside the listed enumerators.
  return kWhite;
}

Color ConfigData::GetStatusTextColor(TextColorType color) {
  switch (color) {
    case TextColorType::Default:
      return Rgb(40, 36, 31);
    case TextColorType::Gray:
      // Black at an alpha of 60 / 255, about 0.24, so the shade on screen depends on what lies
      // behind the text.
      return Rgb(0, 0, 0, 60);
    case TextColorType::Yellow:
      return Rgb(255, 206, 0);
    case TextColorType::Red:
      return Rgb(11, 66, 82);
    case TextColorType::Green:
      return Rgb(127, 221, 81);
  }
  return kWhite;
}

Color ConfigData::GetTotemGradeColor(int grade) {
  return ByNumber(grade, {Rgb(114, 78, 47), Rgb(19, 141, 180), Rgb(216, 25, 173), Rgb(255, 227, 0)});
}

Color ConfigData::GetTotemBgGradeColor(int grade) {
  return ByNumber(grade, {Rgb(51, 46, 37), Rgb(31, 44, 48), Rgb(60, 40, 55), Rgb(63, 59, 42)});
}

Color ConfigData::GetTotemIconGradeColor(int grade) {
  return ByNumber(grade, {Rgb(235, 209, 165), Rgb(89, 198, 234), Rgb(252, 109, 218), Rgb(235, 133, 13)});
}

Color ConfigData::GetTotemRibbonTextColor(int grade) {
  return ByNumber(grade, {Rgb(77, 42, 14), Rgb(10, 60, 80), Rgb(120, 0, 93), Rgb(121, 57, 0)}, Rgb(105, 78, 78));
}

// The tags spell out their colours by hand, apart from GetTotemGradeColor: d819ad is its 216, 25,
// 173. A change to such a shared colour has to be made in both places. Any grade without a case of
// its own gets the default brown.
std::string ConfigData::GetTotemGradeColorStr(int grade) {
  switch (static_cast<TotemGrade>(grade)) {
    case TotemGrade::Rare:
      return "<color=#2a7adc>";
    case TotemGrade::Unique:
      return "<color=#d819ad>";
    case TotemGrade::Legend:
      return "<color=#ffe300>";
    default:
      return "<color=#724e2f>";
  }
}

// None and Default share the last colour.
Color ConfigData::GetLeagueProgressColor(LeagueProgress type) {
  if (type == LeagueProgress::Clear) return Rgb(255, 203, 21);
  return type == LeagueProgress::TierUp ? Rgb(139, 33, 46) : Rgb(62, 234, 139);
}

Color ConfigData::GetAreaInfoTextColor(LeagueProgress type) {
  if (type == LeagueProgress::None || type == LeagueProgress::Clear) return Rgb(111, 109, 88);
  return type == LeagueProgress::TierUp ? kWhite : Rgb(53, 48, 47);
}

// Branches in the same order as GetAreaInfoTextColor, so each text colour has its matching
// background; TierUp, for example, puts white on 132, 81, 83. Keep the two functions in step.
Color ConfigData::GetAreaInfoBgColor(LeagueProgress type) {
  if (type == LeagueProgress::None || type == LeagueProgress::Clear) return Rgb(154, 153, 130);
  return type == LeagueProgress::TierUp ? Rgb(132, 81, 83) : Rgb(100, 143, 81);
}

// The plain colour is both the first entry and the fallback, so a level without a colour looks
// like the first one.
Color ConfigData::GetTribeFavorabilityColor(int level) {
  constexpr Color kPlain = Rgb(93, 86, 76);
  return ByNumber(level, {kPlain, Rgb(154, 90, 27), Rgb(12, 141, 58), Rgb(68, 37, 224), Rgb(188, 18, 90)}, kPlain);
}

}  // namespace pomble
