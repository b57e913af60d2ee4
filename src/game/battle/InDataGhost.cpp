/*
 * Builds the computer's opponent from a league row or a PvP user, then tracks the cooldowns of its
 * miracles and spends them. Both Create functions set the name and aiming times and end in Init,
 * which fills mItems and mBonus that the later calls read. InitState starts the cooldowns of a
 * round, UpdateInfo runs them down, and MiracleProcess and UseMiracle act on the item at
 * curUseSlotIdx until SetNextSlot moves it on.
 */
#include "game/battle/InDataGhost.h"

#include "game/arena/PanelGhostItem.h"
#include "game/battle/RoleManager.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/UnitFighter.h"
#include "game/data/Data_Item.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

/// The ghost of a real player aims faster than the bot of its rank.
constexpr float kPlayerDelayFactor = 0.75f;
// Used when neither the uid nor the trophies lead to a PvP row.
constexpr FloatRange kUnrankedDelay{0.01f, 0.25f};

bool IsOfCategory(const UserItemData& item, ItemCategory category) {
  return Data_Item::GetData(item.ItemID)->itemCategory() == category;
}

}  // namespace

Shared<InDataGhost> InDataGhost::Create(const Shared<Data_Ghost>& data, UnitFighter& unit) {
  const auto ghost = MakeShared<InDataGhost>();
  ghost->mData = data;
  ghost->name = data->name();
  ghost->miracleDelayMin = data->AITimeMin;
  ghost->miracleDelayMax = data->AITimeMax;
  ghost->Init(unit, *UserTotemDeckData::GetData(DeckType::Ghost), *UserMiracleDeckData::GetData(DeckType::Ghost));
  return ghost;
}

// A uid with its own PvP row is a bot and keeps that row's times. Otherwise the trophies choose
// the row, and its times shrink: an AITimeMin of 2 becomes 0.75 * 2 = 1.5 seconds.
Shared<InDataGhost> InDataGhost::Create(const InDataUserInfoSet& data, UnitFighter& unit) {
  const auto ghost = MakeShared<InDataGhost>();
  const auto bot = Data_PvPGhost::GetData(data.uid);
  const auto row = bot ? bot : Data_PvPGhost::GetDataByTrophy(data.trophy);
  const float factor = bot ? 1 : kPlayerDelayFactor;
  ghost->mPvPData = row;
  ghost->name = bot ? ModuleText::Get(bot->Name) : data.name;
  ghost->miracleDelayMin = row ? factor * row->AITimeMin : kUnrankedDelay.min;
  ghost->miracleDelayMax = row ? factor * row->AITimeMax : kUnrankedDelay.max;
  ghost->Init(unit, *data.totemDeckData, *data.miracleDeckData);
  return ghost;
}

// The bonus comes from the totem sets, so it has to be built before the loop applies it to the
// items. mItems shares its records with the deck, so a cooldown set here shows there too.
void InDataGhost::Init(UnitFighter& unit, const UserTotemDeckData& totems, const UserMiracleDeckData& miracles) {
  selectFighter = unit;
  curNode = startNode = Data_Pattern::GetStartNode("ghost_default");
  totemSetList = totems.GetTotemSet();
  unit.data->SetTotem(totems);
  mBonus = MiracleBonus::From(totemSetList);
  for (const auto& item : miracles.itemDataList) {
    if (!item || item->ItemID <= 0) continue;
    mItems.push_back(item);
    if (item->ItemID == kReviveItemID) reviveItemData = item;
    mBonus.ApplyTo(*item);
  }
}

void InDataGhost::InitState() {
  for (const auto& item : mItems) SetCooltime(item->ItemID, mBonus.openingWeight());
}

// A cooldown may end slightly below 0, as 0.01 less a frame of 0.02 gives -0.01, which is why
// readiness is tested with <= 0.
void InDataGhost::UpdateInfo() {
  for (const auto& item : mItems) {
    if (item->cooltime > 0) item->cooltime -= Time::delta();
  }
}

// An id that the ghost doesn't hold is ignored.
void InDataGhost::SetCooltime(int id, float weight) {
  if (const auto item = FindItem(id)) item->cooltime = mBonus.Cooltime(*item, weight);
}

Shared<UserItemData> InDataGhost::FindItem(int id) const {
  for (const auto& item : mItems) {
    if (item->ItemID == id) return item;
  }
  return nullptr;
}

bool InDataGhost::HasMiracle(int id) const { return static_cast<bool>(FindItem(id)); }

bool InDataGhost::ReadyMiracle(int id) const {
  const auto item = FindItem(id);
  return item && item->cooltime <= 0;
}

bool InDataGhost::HasMiracle(ItemCategory category) const {
  return std::ranges::any_of(mItems,
                             [=](const auto& item) { return item->cooltime <= 0 && IsOfCategory(*item, category); });
}

bool InDataGhost::ReadyMiracle(ItemCategory category) const {
  return std::ranges::any_of(mItems, [=](const auto& item) { return IsOfCategory(*item, category); });
}

bool InDataGhost::isReadyRevive() const { return ReadyMiracle(kReviveItemID); }

Shared<UserItemData> InDataGhost::GetCurrentUseItem() const {
  return mItems.empty() ? nullptr : mItems.at(curUseSlotIdx);
}

int InDataGhost::curUserItemID() const { return mItems.empty() ? 0 : GetCurrentUseItem()->ItemID; }

// Wraps at the end, so with three items slot 2 leads back to 0 and GetCurrentUseItem stays within
// the list. Whether the next item is ready isn't looked at.
void InDataGhost::SetNextSlot() {
  if (slotCount() > 1) curUseSlotIdx = (curUseSlotIdx + 1) % slotCount();
}

void InDataGhost::MiracleProcess(const Ref<Node>& target, Vec2 offset) {
  if (const auto item = GetCurrentUseItem()) SceneIngame::instance->panelGhostItem->ShowItem(item, target, offset);
}

bool InDataGhost::IsProcessMiracle() const { return SceneIngame::instance->panelGhostItem->itemEffect().isRunning(); }

// Looks the item up by id, so that the cooldown lands on the ghost's own record even if the caller
// passes another copy. The id must be in the ghost's deck.
void InDataGhost::UseMiracle(const UserItemData& item, Vec2 pos) {
  const auto own = FindItem(item.ItemID);
  RoleManager::UseMiracle(own, pos, false);
  SetCooltime(own->ItemID, 0);
}

// Needs a deck with at least one item.
void InDataGhost::UseMiracle(Vec2 pos) { UseMiracle(*GetCurrentUseItem(), pos); }

}  // namespace pomble
