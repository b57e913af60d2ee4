#pragma once

#include <span>

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct UserItemData;

using MiracleAction = Action<Shared<UserItemData>>;

/// One miracle of a deck with its level, or an empty place. Its node has a Button too.
class ItemMiracleSlot : public Component {
 public:
  void SetData(Shared<UserItemData> item, MiracleAction callback);
  bool isEmpty() const;

 private:
  void Bind(Binder& bind) override;

  Ref<Node> goIcon;
  Ref<Image> imgIcon;
  Ref<Text> txtLevel;
  Shared<UserItemData> itemData;
  MiracleAction OnClickCallback;
};

/// The five miracles of a deck in a row.
class ItemMiracleInfo : public Component {
 public:
  /// `callback` also gets the blank record of a tapped empty place.
  void SetData(std::span<const Shared<UserItemData>> itemDeck, const MiracleAction& callback);

 private:
  void Bind(Binder& bind) override { BIND(miracleSlotList); }

  std::vector<Ref<ItemMiracleSlot>> miracleSlotList;
};

}  // namespace pomble
