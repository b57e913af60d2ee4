#pragma once

#include <string>
#include <string_view>

#include "model/Enums.h"
#include "model/protocol/RequestType.h"

namespace pomble {

/// The product's addresses and identifiers.
struct NetworkConfig {
  /// Takes the action endpoint, or just "http://host:port".
  static void SetServerUrl(std::string url);
  static inline std::string SERVER_URL = "http://127.0.0.1:3316/game/action";

  static constexpr std::string_view kApplicationId = "1001";
  static constexpr std::string_view kPackageId = "com.quorbit.pomble";
  static constexpr std::string_view kProductName = "Pomble League";
  /// Such as "1.4.2".
  static std::string_view appVersion();

  // Each is read from the environment, under its name with "POMBLE_" in front, and is empty unless set there.
  static std::string STORE_URL, MORE_GAMES_URL, GOOGLE_PLAY_GAME_URL;
  /// The community for most players, and the Korean one.
  static std::string COMMUNITY_URL_FACEBOOK, COMMUNITY_URL_CAFE;
  /// The mail address of support.
  static std::string MAIL_TO;
  /// These two pages come with the game, in the player's language.
  static std::string AGREEMENT_URL();
  static std::string PRIVACY_URL();

  /// Logs an error and answers the empty text for a type that has no action.
  static std::string_view GetActionStr(RequestType reqType);

  static Country GetCountry();
  static void SetCountryCode();
  /// What requests send as their language. A change of language reaches it only at the next start.
  static inline std::string countryCode = "US";
};

}  // namespace pomble
