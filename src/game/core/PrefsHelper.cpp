/*
 * Keeps settings as enciphered text under one-letter keys. Every setter ends in SetStr, which
 * enciphers and stores. Every getter goes through ReadText, which deciphers, and the numeric ones
 * then parse and undo the scaling by kScale. A failure on the way becomes an empty optional, which
 * the getter turns into the caller's default.
 */
#include "game/core/PrefsHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/io/KeyValueStore.h"
#include "engine/io/Log.h"
#include "game/net/NetworkUtil.h"
#include "model/Numbers.h"

namespace pomble {

namespace {

constexpr int kScale = 1000;

// The enum's position picks the letter: EVENT_LEVELUP is 6 and gets "H". Reordering PrefsType, or
// inserting in its middle, would make settings already stored read under the wrong key. A new
// entry goes last and needs a letter of its own.
std::string_view KeyOf(PrefsType type) {
  constexpr std::string_view kLetters = "ABCDEFHIJKLMNOPQRS";  // There is no G.
  return kLetters.substr(static_cast<std::size_t>(type), 1);
}

// A key that was not stored yet is normal and gives no warning; only text that fails to decipher
// is logged.
std::optional<std::string> ReadText(PrefsType type) {
  if (!Settings().HasKey(KeyOf(type))) return std::nullopt;
  auto text = NetworkUtil::DecryptString(Settings().GetString(KeyOf(type)));
  if (!text) Log::Warn("The stored setting {} cannot be deciphered", KeyOf(type));
  return text;
}

template <class T>
std::optional<T> ReadNumber(PrefsType type) {
  const auto text = ReadText(type);
  if (!text) return std::nullopt;
  const auto number = ParseNumber<T>(*text);
  if (!number) Log::Warn("The stored setting {} is not a number", KeyOf(type));
  return number;
}

}  // namespace

void PrefsHelper::SetInt(PrefsType type, int value) {
  // The limit is 2,147,483, so that the product still fits an int. A value of 3,000,000 is stored
  // as 2147483000 instead of overflowing.
  constexpr int kLimit = std::numeric_limits<int>::max() / kScale;
  SetStr(type, fmt::to_string(std::clamp(value, -kLimit, kLimit) * kScale));
}

int PrefsHelper::GetInt(PrefsType type, int defaultValue) {
  const auto stored = ReadNumber<int>(type);
  // The integer division drops the fraction: a stored 1500 reads as 1.
  return stored ? *stored / kScale : defaultValue;
}

// Seven significant digits are about what a float holds, so 0.3 is stored as 300 without rounding
// noise.
void PrefsHelper::SetFloat(PrefsType type, float value) { SetStr(type, fmt::format("{:.7G}", value * kScale)); }

float PrefsHelper::GetFloat(PrefsType type, float defaultValue) {
  const auto stored = ReadNumber<float>(type);
  return stored ? *stored * (1.0f / kScale) : defaultValue;
}

void PrefsHelper::SetStr(PrefsType type, std::string_view value) {
  Settings().SetString(KeyOf(type), NetworkUtil::EncryptString(value));
}

std::string PrefsHelper::GetStr(PrefsType type, std::string_view defaultValue) {
  return ReadText(type).value_or(std::string(defaultValue));
}

}  // namespace pomble
