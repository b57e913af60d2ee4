/*
 * Keeps the state in one JSON file and starts blank when that file is missing or does not parse.
 */
#include "platform/SdkState.h"

#include "engine/io/File.h"
#include "engine/io/Log.h"
#include "model/Json.h"

namespace pomble {

SdkState SdkState::Load(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return {};
  try {
    return ParseJson<SdkState>(*text);
  } catch (const JsonError&) {
    // The parser's message would quote the file, tokens and all.
    Log::Warn("{} is damaged and was set aside", file.string());
    // With an error code the rename cannot throw over a failed move, so the blank state is
    // returned either way.
    std::error_code ignored;
    std::filesystem::rename(file, file.string() + ".damaged", ignored);
    return {};
  }
}

void SdkState::Save(const std::filesystem::path& file) const { WriteFileAtomically(file, WriteJson(*this)); }

}  // namespace pomble
