#pragma once

#include <string>
#include <string_view>

#include "model/protocol/Responses.h"

namespace pomble::server {

/// Hands out the tables that a client lacks. The timestamp is a row of content hashes, one for each table.
class TableSync {
 public:
  explicit TableSync(TableTexts texts);

  const TableTexts& texts() const { return texts_; }
  ResSyncData ChangesSince(std::string_view timestamp) const;

 private:
  TableTexts texts_;
  std::string timestamp_;
};

}  // namespace pomble::server
