#pragma once

#include "game/totem/cards/ItemMiracleInfo.h"
#include "game/ui/PopupDialog.h"

namespace pomble {

class ItemPlayerInfo;
class ItemProfile;
class ItemRecord;
struct InDataUserInfoSet;

/// A profile, in the lobby or the PvP scene: the player's own beside the record, or another's beside the decks.
class DialogProfile : public PopupDialog {
 public:
  /// Fills it with the signed-in player as the caches have them now.
  void SetOwnData();
  void SetData(const InDataUserInfoSet& infoSet, const MiracleAction& onClickMiracle);

  void UpdateInfo() override { ShowInfo(); }
  void ShowInfo() override;
  void HideInfo() override { canvasGroup->alpha = 0; }
  void BackPress() override;

  Action<> OnClickNameChange, OnClickCommentChange, OnClickTitleInfo;
  Ref<ItemProfile> itemProfile;
  Ref<Node> rtBtnBack;

 private:
  void Bind(Binder& bind) override;
  void ShowForm(bool isOwn);
  /// The right-hand window pops up a moment after the left one.
  Routine CoOpenSubInfo();
  void StopSubInfo();

  Ref<ItemRecord> itemRecord;
  Ref<ItemPlayerInfo> itemPlayerInfo;
  Ref<Text> txtInfo;
  Ref<Node> rtSubInfo;
  Ref<CanvasGroup> canvasGroup;
  RoutineHandle mSubInfoEffect;
};

}  // namespace pomble
