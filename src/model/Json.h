#pragma once

// Slow to compile: include it from .cpp files only.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/DateTime.h"
#include "model/Fields.h"
#include "model/Shared.h"

namespace pomble {

/// A text that is no JSON, or a value of the wrong type or range.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace detail {

template <class T, template <class...> class Template>
constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
constexpr bool kIsNullable = kIsA<T, std::optional> || kIsA<T, Shared>;

/// The member with that key, else one whose key differs only in case, else null.
const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name);
void ExpectJson(bool holds, const char* expected);
nlohmann::json ParseJsonText(std::string_view text);
std::int64_t ReadInteger(const nlohmann::json& json, std::int64_t lowest, std::int64_t highest);

}  // namespace detail

/// Turns a record, list, map with text keys, enumeration, date or plain value into JSON. Empty optional fields are
/// left out.
template <class T>
nlohmann::json ToJson(const T& value) {
  if constexpr (HasFields<T>) {
    nlohmann::json object = nlohmann::json::object();
    ForEachField(value, [&](std::string_view name, const auto& member) {
      if (nlohmann::json json = ToJson(member); !json.is_null()) object[std::string(name)] = std::move(json);
    });
    return object;
  } else if constexpr (detail::kIsNullable<T>) {
    return value ? ToJson(*value) : nlohmann::json();
  } else if constexpr (detail::kIsA<T, std::vector>) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  } else if constexpr (detail::kIsA<T, std::map>) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, element] : value) object[key] = ToJson(element);
    return object;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return FormatDateTime(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else {
    return value;
  }
}

/// Fills `value` from JSON. Keys match in any case, unknown keys are skipped, and what is absent or null keeps its
/// value. Throws JsonError, naming the field, for a value of another type.
template <class T>
void ReadJson(const nlohmann::json& json, T& value) {
  using detail::ExpectJson;
  if (json.is_null()) return;
  if constexpr (HasFields<T>) {
    ExpectJson(json.is_object(), "an object");
    ForEachField(value, [&](std::string_view name, auto& member) {
      try {
        if (const nlohmann::json* found = detail::FindMember(json, name)) ReadJson(*found, member);
      } catch (const JsonError& error) {
        throw JsonError(std::string(name) + ": " + error.what());
      }
    });
  } else if constexpr (detail::kIsA<T, std::optional>) {
    value = typename T::value_type{};
    ReadJson(json, *value);
  } else if constexpr (detail::kIsA<T, Shared>) {
    value = MakeShared<std::remove_reference_t<decltype(*value)>>();
    ReadJson(json, *value);
  } else if constexpr (detail::kIsA<T, std::vector>) {
    ExpectJson(json.is_array(), "a list");
    value.clear();
    for (const nlohmann::json& element : json) ReadJson(element, value.emplace_back());
  } else if constexpr (detail::kIsA<T, std::map>) {
    ExpectJson(json.is_object(), "an object");
    value.clear();
    for (const auto& item : json.items()) ReadJson(item.value(), value[item.key()]);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    const auto time = json.is_string() ? ParseDateTime(json.get_ref<const std::string&>()) : std::nullopt;
    ExpectJson(time.has_value(), "a date");
    value = *time;
  } else if constexpr (std::is_same_v<T, std::string>) {
    ExpectJson(json.is_string(), "a text");
    value = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    ExpectJson(json.is_boolean(), "true or false");
    value = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    ReadJson(json, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(std::in_range<std::int64_t>(std::numeric_limits<T>::max()));
    value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_floating_point_v<T>) {
    ExpectJson(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max(), "a number");
    value = json.get<T>();
  } else {
    value = json;
  }
}

template <class T>
T FromJson(const nlohmann::json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

/// Reads a JSON text. Throws JsonError.
template <class T>
T ParseJson(std::string_view text) {
  return FromJson<T>(detail::ParseJsonText(text));
}

/// Writes a JSON text. Bytes that are no UTF-8 become U+FFFD.
template <class T>
std::string WriteJson(const T& value) {
  return ToJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pomble
