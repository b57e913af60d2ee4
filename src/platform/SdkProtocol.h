#pragma once

// What passes between the game and the native SDK. The records travel as JSON text.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Fields.h"

namespace pomble {

inline constexpr std::string_view kSdkPluginClass = "com.quorbit.androidplugin.MainActivity";
inline constexpr std::string_view kSdkPlatformDataClass = "com.quorbit.android.core.PlatformData";

/// An argument or the result of a call.
using SdkValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string>;
using SdkArguments = std::vector<SdkValue>;

/// The value if it has that type, else the type's zero.
template <class T>
T ValueAs(const SdkValue& value) {
  const T* held = std::get_if<T>(&value);
  return held ? *held : T{};
}

struct SdkProduct {
  /// As the store shows it.
  std::string price;
  std::int64_t priceAmountMicros = 0;
  std::string priceCurrencyCode;

  POMBLE_FIELDS(price, priceAmountMicros, priceCurrencyCode)
};

struct SdkReceipt {
  std::string product_id, purchase_token, order_id;

  POMBLE_FIELDS(product_id, purchase_token, order_id)
};

struct SdkToken {
  std::string id_token, platform;

  POMBLE_FIELDS(id_token, platform)
};

struct SdkLink {
  std::string before_platform, before_id_token, after_platform, after_id_token;

  POMBLE_FIELDS(before_platform, before_id_token, after_platform, after_id_token)
};

/// Why consent is missing. Either flag means that the player's age has to be asked.
struct SdkConsentRefusal {
  bool ip_range = false, country_range = false;

  POMBLE_FIELDS(ip_range, country_range)
};

/// The auth data of a sign-in. `state` is the Base64 form of an SdkAuthState.
struct TokenInfoParam {
  std::string id_token, state;

  POMBLE_FIELDS(id_token, state)
};

struct SdkAuthState {
  std::string platform, environment, application_id, device_unique_identifier;

  POMBLE_FIELDS(platform, environment, application_id, device_unique_identifier)
  std::string ToBase64() const;
};

}  // namespace pomble
