#pragma once

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/Fields.h"
#include "model/Shared.h"

namespace pomble {

/// The base of a `User*Data` type: a record of the model, with a static cache of those that the server sent, by the
/// field `Key`. A record that is held stays valid, though stale, after a reply has replaced it.
template <class Data, class Record, auto Key>
struct CachedRecord : Record {
  using KeyType = std::remove_cvref_t<decltype(std::declval<Record>().*Key)>;

  CachedRecord() = default;
  CachedRecord(const Record& record) : Record(record) {}

  /// Replaces the cache and empties `records`. An absent list changes nothing; of a repeated key the first stays.
  static void ReadData(OptionalList<Record>& records) {
    if (!records) return;
    Clear();
    for (const Record& record : *records) {
      if (!mDic.contains(record.*Key)) Put(MakeShared<Data>(record));
    }
    records->clear();
  }

  /// Adds a record or replaces the one with its key; either way it goes to the end of `list`.
  static void SetData(const std::optional<Record>& record) {
    if (record) Put(MakeShared<Data>(*record));
  }

  static Shared<Data> GetData(KeyType key) {
    const auto found = mDic.find(key);
    return found == mDic.end() ? nullptr : found->second;
  }

  static const SharedList<Data>& list() { return mList; }
  static const SharedList<Data>& GetAll() { return mList; }

  static void Clear() {
    mDic.clear();
    mList.clear();
  }

 protected:
  static void Put(const Shared<Data>& data) {
    Erase((*data).*Key);
    mDic[(*data).*Key] = data;
    mList.push_back(data);
  }

  static void Erase(KeyType key) {
    if (const auto entry = mDic.extract(key)) std::erase(mList, entry.mapped());
  }

 private:
  static inline SharedList<Data> mList;
  static inline std::unordered_map<KeyType, Shared<Data>> mDic;
};

}  // namespace pomble
