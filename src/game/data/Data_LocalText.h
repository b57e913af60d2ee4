#pragma once

#include <string>

#include "model/Shared.h"
#include "model/tables/TextRows.h"

namespace pomble {

/// The packaged texts, which serve before the first sync.
struct Data_LocalText {
  static Shared<TextRow> GetData(int key);
  /// The empty text for an unknown key.
  static std::string GetData(int key, Country country);
  /// Reads LocalText.csv while the table is empty.
  static void CheckData();
};

}  // namespace pomble
