/*
 * Finds changed tables by comparing fixed-width pieces of two timestamps. Table i owns the 12
 * digits from i * 12, so table 2 has digits 24 to 35, and both sides depend on the order of
 * kTableInfos.
 */
#include "server/TableSync.h"

#include "server/Secrets.h"

namespace pomble::server {
namespace {

constexpr std::size_t kHashDigits = 12;

}  // namespace

TableSync::TableSync(TableTexts texts) : texts_(std::move(texts)) {
  for (const TableInfo& table : kTableInfos) timestamp_ += Hash(texts_.at(table.type)).substr(0, kHashDigits);
}

ResSyncData TableSync::ChangesSince(std::string_view timestamp) const {
  ResSyncData reply;
  reply.timestamp = timestamp_;
  // A timestamp of another length, such as an empty one, gets every table; the check also keeps
  // substr within bounds.
  const bool isOurs = timestamp.size() == timestamp_.size();
  for (std::size_t i = 0; i < kTableInfos.size(); ++i) {
    const std::size_t at = i * kHashDigits;
    if (!isOurs || timestamp.substr(at, kHashDigits) != timestamp_.substr(at, kHashDigits)) {
      reply.tables[i] = texts_.at(kTableInfos[i].type);
    }
  }
  return reply;
}

}  // namespace pomble::server
