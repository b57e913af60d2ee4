/*
 * Holds settings in a sorted map and mirrors them in a JSON file. A changed value goes through
 * `Set` into the map and then through `Save`, which rewrites the whole file. `Open` goes the other
 * way through `Load`, and hands a file that cannot be understood to `SetAside`. An empty `file`
 * path is the shared sign that nothing is to be written.
 */
#include "engine/io/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "engine/io/DataFolder.h"
#include "engine/io/File.h"
#include "engine/io/Log.h"

namespace pomble {

void KeyValueStore::Open(const std::filesystem::path& path) {
  file = path;
  values.clear();
  std::error_code ignored;
  // A missing file is not damage: the store is simply empty, and the first change creates the
  // file.
  if (std::filesystem::exists(file, ignored) && !Load()) SetAside();
}

void KeyValueStore::OpenInMemory() {
  file.clear();
  values.clear();
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  const auto* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? *text : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const auto found = values.find(key);
  const auto* number = found == values.end() ? nullptr : std::get_if<int>(&found->second);
  return number ? *number : fallback;
}

bool KeyValueStore::HasKey(std::string_view key) const { return values.contains(key); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void KeyValueStore::SetInt(std::string_view key, int value) { Set(key, value); }

void KeyValueStore::DeleteKey(std::string_view key) {
  // The key is copied because `std::map::erase` takes no string_view before C++23. An unknown key
  // causes no write.
  if (values.erase(std::string(key)) > 0) Save();
}

void KeyValueStore::DeleteAll() {
  values.clear();
  Save();
}

bool KeyValueStore::Load() {
  // With exceptions off, a parse failure gives a discarded value, which is not an object. An
  // unreadable file is parsed as "" and so counts as damaged too.
  const auto document = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer()) {
      values[key] = value.get<int>();
    } else {
      // A fraction, boolean, null or nested value condemns the whole file. Entries read before it
      // are already in `values`, which is why `SetAside` clears them.
      return false;
    }
  }
  return true;
}

void KeyValueStore::SetAside() {
  values.clear();
  std::error_code error;
  std::string aside = file.string() + ".damaged";
  // Earlier rescues are kept: after "settings.json.damaged" come "settings.json.damaged2" and
  // "settings.json.damaged3".
  for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = fmt::format("{}.damaged{}", file.string(), n);
  std::filesystem::rename(file, aside, error);
  if (error) {
    Log::Warn("{} is damaged and cannot be moved, so settings will not be saved", file.string());
    // Without a path `Save` does nothing, so the damaged file that could not be moved is not
    // overwritten.
    file.clear();
  } else {
    Log::Warn("The settings were damaged and have been set aside as {}", aside);
  }
}

void KeyValueStore::Set(std::string_view key, Value value) {
  // Variants are equal only if they hold the same type, so changing the text "5" to the number 5
  // is still written.
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  Save();
}

void KeyValueStore::Save() const {
  if (file.empty()) return;
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    std::visit([&](const auto& held) { document[key] = held; }, value);
  }
  // `replace` writes U+FFFD for invalid UTF-8, where the default handler would throw.
  WriteFileAtomically(file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

KeyValueStore& Settings() {
  static KeyValueStore store = [] {
    KeyValueStore opened;
    opened.Open(DataFolder::Path(kSettingsFile));
    return opened;
  }();
  return store;
}

}  // namespace pomble
