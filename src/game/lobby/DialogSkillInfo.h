#pragma once

#include <string>

#include "game/ui/PopupDialog.h"

namespace pomble {

struct Data_Skill;
struct UserItemData;

/// Explains a fighter's skill or a miracle. A scene includes "Panel/DialogSkillInfo", shows it and then fills it.
class DialogSkillInfo : public PopupDialog {
 public:
  void SetData(const Data_Skill& skill);
  void SetData(const UserItemData& item);
  void UpdateInfo() override;

 private:
  void Bind(Binder& bind) override;
  void OnClosed() override;
  void SetBody(std::string desc, bool isMiracle);

  Ref<Node> rtBox, goCooltimeIcon, goStaminaIcon;
  Ref<Text> txtTitle, txtDesc, txtType, txtLevel, txtCooltime;
  Ref<Image> imgSkillIcon;
};

}  // namespace pomble
