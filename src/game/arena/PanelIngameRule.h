/*
 * Declares the rules popup and the rule entry that RulesOf hands out.
 */
#pragma once

#include "engine/Prelude.h"

namespace pomble {

class PopupEffect;
struct UserAreaStageData;

/// Lists the rules of the running battle.
class PanelIngameRule : public Component {
 public:
  struct Rule {
    // A sprite path, resolved by SetRules through Sprite::Get.
    std::string icon;
    std::string text;
  };
  static std::vector<Rule> RulesOf(const UserAreaStageData& stage);

  void ShowRule();
  void HideRule();
  bool isShow() const { return mIsShow; }

 private:
  void Bind(Binder& bind) override;
  void SetRules(const std::vector<Rule>& rules);

  Ref<PopupEffect> effect;
  Ref<Node> rtBox;
  // The three lists run in parallel: one index is one row.
  std::vector<Ref<Node>> goRoleList;
  std::vector<Ref<Image>> imgRoleList;
  std::vector<Ref<Text>> txtRoleList;
  // Turns false as the popup starts to close, before the closing ends.
  bool mIsShow = false;
};

}  // namespace pomble
