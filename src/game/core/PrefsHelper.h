#pragma once

#include <string>
#include <string_view>

namespace pomble {

enum class PrefsType {
  SLOTLIST,
  COUNTRY,
  TERMS,
  NOTI_COIN,
  NOTI_TOTEM,
  FIGHTER,
  EVENT_LEVELUP,
  BGM,
  SFX,
  REVIEW,
  NOTI_TICKET,
  TOTEMBOX_COUNT_SETTING,
  LOGIN_PLATFORM,
  NOTI_SHAMAN,
  NOTI_ALTAR,
  NOTI_SMITH,
  NOTI_STORE,
  NOTI_QUEST
};

/// The settings kept on the device, each enciphered under a one-letter key. Numbers are stored times 1000, so an int
/// must lie within +-2,147,483. A value that is missing or damaged reads as the caller's default.
class PrefsHelper {
 public:
  static void SetInt(PrefsType type, int value);
  static int GetInt(PrefsType type, int defaultValue);
  static void SetFloat(PrefsType type, float value);
  static float GetFloat(PrefsType type, float defaultValue);
  static void SetStr(PrefsType type, std::string_view value);
  static std::string GetStr(PrefsType type, std::string_view defaultValue);
};

}  // namespace pomble
