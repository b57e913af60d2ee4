#pragma once

#include <map>

#include "model/Fields.h"
#include "model/protocol/ProtocolEnums.h"
#include "model/protocol/ReplyRows.h"

namespace pomble {

/// The features that the server has switched on or off.
class ToggleContentData {
 public:
  /// An absent list changes nothing. Of two rows for one feature the later counts.
  static void ReadData(const OptionalList<ToggleContentRecord>& records) {
    if (!records) return;
    mDic.clear();
    for (const ToggleContentRecord& record : *records) mDic[record.contentid] = record;
  }

  /// A feature is on unless the server says otherwise.
  static bool GetData(ContentType type) {
    const auto found = mDic.find(static_cast<int>(type));
    return found == mDic.end() || found->second.aos == 1;
  }

 private:
  static inline std::map<int, ToggleContentRecord> mDic;
};

}  // namespace pomble
