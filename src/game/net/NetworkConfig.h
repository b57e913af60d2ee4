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

  // The game is in no store, so these lie in the domain that is reserved for examples.
  static constexpr std::string_view STORE_URL = "https://store.example/apps/com.quorbit.pomble";
  static constexpr std::string_view MORE_GAMES_URL = "https://store.example/developers/quorbit";
  static constexpr std::string_view GOOGLE_PLAY_GAME_URL = "https://store.example/apps/games";
  static constexpr std::string_view DOWNLOAD_URL = "https://pomble.example/get";
  static constexpr std::string_view COMMUNITY_URL_FACEBOOK = "https://pomble.example/community";
  static constexpr std::string_view COMMUNITY_URL_CAFE = "https://pomble.example/cafe";
  static constexpr std::string_view MAIL_TO = "support@pomble.example";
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
