/*
 * Appends each key and value as JSON strings, with a comma before all but the first.
 */
#include "game/net/RequestBody.h"

#include "model/Json.h"

namespace pomble {

RequestBody& RequestBody::Add(std::string_view key, std::string_view value) {
  if (!mMembers.empty()) mMembers += ',';
  mMembers += WriteJson(std::string(key)) + ':' + WriteJson(std::string(value));
  return *this;
}

}  // namespace pomble
