#pragma once

#include <string>

#include "model/Enums.h"
#include "model/Fields.h"

namespace pomble {

/// One text in every language.
struct TextRow {
  int Key = 0;
  std::string KR, US, JP, CHS, CHT;

  POMBLE_FIELDS(Key, KR, US, JP, CHS, CHT)
  int key() const { return Key; }
  std::string RepeatedKeyMessage() const;
  /// The empty text for a country without a column.
  std::string GetText(Country country) const;
};

struct LoadingTipRow {
  int TipID = 0;
  int Scene = 0;  ///< A SceneType.
  int OpenLevel = 0, CloseLevel = 0, Tip = 0;

  POMBLE_FIELDS(TipID, Scene, OpenLevel, CloseLevel, Tip)
  int key() const { return TipID; }
};

/// One line of a scenario's dialog. The lines play in table order.
struct DialogRow {
  int DialogID = 0, Index = 0, NpcType = 0, PosType = 0, NpcName = 0, Comment = 0;

  POMBLE_FIELDS(DialogID, Index, NpcType, PosType, NpcName, Comment)
  static constexpr bool kGrouped = true;
  int key() const { return DialogID; }
};

}  // namespace pomble
