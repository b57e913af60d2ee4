#pragma once

#include "engine/Prelude.h"
#include "game/totem/TotemSelection.h"
#include "game/totem/deck/TotemDrop.h"
#include "game/ui/SUIPanel.h"

namespace pomble {

class ItemTotemCursor;
class ItemTotemInven;
class ItemTotemSlot;
class ItemTotemStatus;
class LobbyTotemGroup;

enum class TotemManageMode { Default, Sell };

/// Where the player builds the totem pole, which stands in the world behind this dialog. All edits go to the Current
/// deck, and closing saves that if it differs.
class DialogManageTotem : public SUIPanel {
 public:
  void UpdateInfo() override;
  void ShowInfo() override;
  void BackPress() override;

  void OnClickInvenTotem(const Shared<UserTotemData>& totem);
  void OnClickSlotTotem(std::int64_t totemID, int floor);

  /// Has the tutorial's hand carry to the bottom floor the next part that it lacks, if any.
  void ShowDragHint();
  /// Sends the deck to the server if it has changed. `then` does not run if that fails.
  void SaveDeck(Action<> then = nullptr);

  TotemManageMode manageMode() const { return mManageMode; }
  /// The totems ticked for sale, and what they would fetch.
  const TotemSelection& selectTotemDataList() const { return mSelectTotemDataList; }
  int sellPrice() const;

  Ref<Node> rtBtnBack;
  Ref<ItemTotemStatus> itemTotemStatus;
  Ref<ItemTotemInven> itemTotemInven;
  Ref<ItemTotemCursor> itemTotemCursor;
  /// From the bottom up.
  std::vector<Ref<ItemTotemSlot>> totemSlotList;
  Ref<LobbyTotemGroup> poles;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override { AppearEffect(true); }
  void LateUpdate() override;
  void AppearEffect(bool isShow);
  void SlideIn();
  Routine CoSlideOut();
  void FadeFloors(float alpha, float seconds);

  void UpdateTotemSlot();
  void UpdateTotemImage();
  void Select(const Shared<UserTotemData>& totem);
  void OnClickEmpty();
  void SaveAndClose();

  // Dragging.
  void OnDragCursor(Shared<UserTotemData> totem, TotemManageArea start);
  void OnEnterCursor(TotemManageArea area);
  void OnDropCursor(Shared<UserTotemData> totem, TotemManageArea start, TotemManageArea end);
  void ShowLockedFloors(bool isShow);
  void OnPlaced(const TotemDrop& drop);
  void ExplainRefusal(TotemDrop::Result result);

  // Selling.
  void SetManageMode(TotemManageMode mode);
  void OnClickSell();
  void OnClickCancel();
  std::string SaleQuestion() const;
  void SellTotem();

  Ref<CanvasGroup> totemGroup;
  Ref<Node> rtAllStat;
  Shared<UserTotemData> selectedTotemData;
  TotemSelection mSelectTotemDataList;
  TotemManageMode mManageMode = TotemManageMode::Default;
  RoutineHandle showEffect;
};

}  // namespace pomble
