#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct UserItemData;

/// A fold-out view of a ghost's miracles and their cooldowns. It shows nothing until it is given a deck.
class PanelGhostItemDeck : public Component {
 public:
  void SetData(SharedList<UserItemData> dataList);
  void Toggle();

 private:
  void Bind(Binder& bind) override;
  void Update() override;
  void InitSlot(size_t idx);
  void UpdateSlot(size_t idx);
  bool IsFilled(size_t idx) const;

  Ref<Node> rtBody;
  std::vector<Ref<Image>> imgIconList, ImgCooltimeList;
  std::vector<Ref<Text>> txtLevelList;
  SharedList<UserItemData> mItemList;
  bool isOn = false;
};

}  // namespace pomble
