#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace pomble {

/// Named texts and integers that outlast the program. Every change is on disk when its call returns. Reading a key
/// that holds the other type gives the fallback.
class KeyValueStore {
 public:
  /// Forgets the present values and keeps the store in `path`. A damaged file is renamed to "<name>.damaged", so
  /// that it can still be rescued, and the store starts empty.
  void Open(const std::filesystem::path& path);

  /// Forgets the present values and writes nothing from now on. This is how a new store starts.
  void OpenInMemory();

  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  bool HasKey(std::string_view key) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  using Value = std::variant<int, std::string>;

  bool Load();
  void SetAside();
  void Set(std::string_view key, Value value);
  void Save() const;

  std::filesystem::path file;
  std::map<std::string, Value, std::less<>> values;
};

inline constexpr std::string_view kSettingsFile = "settings.json";

/// The process's store. It reads `kSettingsFile` in the data folder on first use; a test or a scripted run reopens it.
KeyValueStore& Settings();

}  // namespace pomble
