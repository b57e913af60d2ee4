#pragma once

#include <string>

#include "game/net/AccountDialog.h"
#include "model/Shared.h"

namespace pomble {

struct UserInfoData;

/// The card of one account.
class ItemAccountInfo : public Component {
 public:
  void SetUserInfo(const Shared<UserInfoData>& data);
  void SetChosen(bool isChosen);

 private:
  void Bind(Binder& bind) override { BIND(txtName, txtCoin, txtGem, txtLevel, imgBtn, goCheckIcon); }

  Ref<Text> txtName, txtCoin, txtGem, txtLevel;
  Ref<Image> imgBtn;
  Ref<Node> goCheckIcon;
};

enum class SelectAccount { None, Current, Target };

/// Asks which account to go on with, when the identity being linked has one of its own.
class DialogSelectAccount : public AccountDialog {
 public:
  /// Made on first use on the persistent canvas.
  static Ref<DialogSelectAccount> instance();

  void SetData(const Shared<UserInfoData>& current, const Shared<UserInfoData>& target, std::string platform,
               std::string token);
  void UpdateInfo() override;

 private:
  void Bind(Binder& bind) override;
  void OnClick_Select(SelectAccount account);
  void OnClick_Confirm();
  void Refresh();

  static inline Ref<DialogSelectAccount> mInstance;

  Ref<ItemAccountInfo> currentAccountInfo, targetAccountInfo;
  Ref<Image> imgConfirmBtn;
  SelectAccount selectAccount = SelectAccount::None;
  std::string mSelectPlatform;
  std::string mToken;
};

}  // namespace pomble
