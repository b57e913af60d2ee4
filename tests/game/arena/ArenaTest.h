/*
 * Gives arena tests lookups by path under the node of the running SceneIngame. The scene must be
 * open and the path must exist, since neither is checked.
 */
#pragma once

#include "support/BattleTest.h"

namespace pomble {

class ArenaTest : public BattleTest {
 protected:
  static Ref<Node> Find(std::string_view path) { return SceneIngame::instance->node().Find(path); }
  static bool Shows(std::string_view path) { return Find(path)->isActive(); }
  static std::string TextAt(std::string_view path) { return Find(path)->Get<Text>()->plainText(); }
  template <class T>
  static std::vector<Ref<T>> Showing() {
    return SceneIngame::instance->node().GetAllInChildren<T>(false);
  }
};

}  // namespace pomble
