/*
 * Cuts one name per call from a record's member list, leaving the comma for the next call to skip.
 */
#include "model/Fields.h"

namespace pomble::detail {

std::string_view TakeFieldName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  return name;
}

}  // namespace pomble::detail
