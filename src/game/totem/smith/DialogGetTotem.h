#pragma once

#include "engine/Prelude.h"
#include "game/ui/SUIPanel.h"
#include "model/Shared.h"

namespace pomble {

class ItemGetTotem;
struct UserTotemData;

/// Reveals new totems in three taps: the box breaks and deals its cards, the cards turn, the dialog closes. It is
/// shown behind the black fade, which it lifts. Attribute: `cardSpacing`.
class DialogGetTotem : public SUIPanel {
 public:
  /// Totems beyond the last card are not shown; the player owns them all the same.
  void SetData(SharedList<UserTotemData> data);
  void UpdateInfo() override;
  void BackPress() override { OnClickScreen(); }
  void OnClickScreen() { mIsTouchable = false; }

 private:
  void Bind(Binder& bind) override;
  Routine CoReveal();
  Routine WaitForTap();
  Routine DealCards();
  Routine Leave();
  void ShowBox(bool isShow);
  void OnClickShare();

  std::vector<Ref<ItemGetTotem>> totemList;
  Ref<Node> goBox, txtOpen, goParticle, btnShare;
  float cardSpacing = 0;
  SharedList<UserTotemData> mDataList;
  /// A tap is awaited.
  bool mIsTouchable = false;
  RoutineHandle mReveal;
};

}  // namespace pomble
