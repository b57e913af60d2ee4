#pragma once

#include "game/ui/PopupDialog.h"
#include "model/Shared.h"

namespace pomble {

struct Data_PvPTier;
struct UserAreaStageData;

/// The rules of the coming match, a line each. The layout is Panel/DialogArenaRole.
class DialogArenaRole : public PopupDialog {
 public:
  void SetData(const Shared<UserAreaStageData>& data, bool isTierUp);
  void SetData(const Shared<Data_PvPTier>& data);
  void SetRole(int idx, std::string desc);
  void UpdateInfo() override;

 private:
  void Bind(Binder& bind) override { BIND(rtBox, goRoleList, txtRoleList); }
  void OnClosed() override;
  /// Fits the window to the lines that it shows.
  void FitWindow();
  /// Shows the first two lines and hides the rest. Answers the next free one.
  int SetFormat(int fighters, int rounds);

  Ref<Node> rtBox;
  std::vector<Ref<Node>> goRoleList;
  std::vector<Ref<Text>> txtRoleList;
  /// The window's height with every line shown, as the layout gives it.
  float mFullHeight = 0;
};

}  // namespace pomble
