#pragma once

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

/// The lobby's pictures by number.
class ResourceLobby {
 public:
  static Sprite GetGoodsSprite(int goodsID) { return Numbered("icons/goods/", goodsID); }
  /// The stages of a totem being carved, 0 to 3.
  static Sprite GetSculptureSprite(int idx) { return Numbered("lobby/smith/sculpture", idx); }
  /// Levels 1 to 10.
  static Sprite GetCoinBoxSprite(int level) { return Numbered("lobby/coinbox/", level); }
  /// The chips that fly off a carving, 0 to 2.
  static Sprite GetTotemFragSprite(int idx) { return Numbered("smith/fragment/", idx); }
  /// Stages 1 to 4 go by the medal of their first league; each but the last has three.
  static Sprite GetStageTitleSprite(int stage) { return Numbered("icons/tier/", 3 * stage - 2); }
  /// By TotemType, 1 to 3.
  static Sprite GetTotemTypeSprite(int type) { return Numbered("icons/totemtype/", type); }
  static Sprite GetTotemInvenFrameSprite(int grade) { return Numbered("ui/kit/card_", grade); }
  /// 0 not yet cleared, 1 cleared.
  static Sprite GetArenaFlagSprite(int type) { return Numbered("select/arenaflag/", type); }
  /// 1 a plain match, 2 a promotion.
  static Sprite GetArenaTitleSprite(int type) { return Numbered("select/arenatitle/", type); }
  /// 0 plain, 1 ready for promotion.
  static Sprite GetLeagueTagSprite(int type) { return Numbered("select/leaguetag/", type); }
  static Sprite GetTotemRibbonSprite(int grade) { return Numbered("smith/ribbon/", grade); }
  /// One frame for the two lower grades and one for the two higher.
  static Sprite GetTotemFrameSprite(int grade) { return Numbered("smith/frame/", grade <= 2 ? 0 : 1); }
  /// 0 stands in for goods that are cooling down.
  static Sprite GetUISprite(int id) { return Numbered("store/picture/", id); }
  static Sprite GetItemCategorySprite(ItemCategory type) { return Numbered("icons/category/", static_cast<int>(type)); }

 private:
  static Sprite Numbered(std::string_view family, int number) { return Sprite::Get(Format("{0}{1}", family, number)); }
};

}  // namespace pomble
