#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// One line of an ability list, in the texts "descText" and "amountText".
class ItemFighterInfoAbility : public Component {
 public:
  void Set(const std::string& desc, std::string amountText);
  void Empty();

 private:
  void Bind(Binder& bind) override { BIND(mDescText, mAmountText); }

  Ref<Text> mDescText, mAmountText;
};

}  // namespace pomble
