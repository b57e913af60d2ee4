#pragma once

#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "game/battle/GraphWalker.h"
#include "game/battle/MiracleBonus.h"
#include "game/data/Data_Ghost.h"
#include "game/data/Data_PvPGhost.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserTotemDeckData.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class UnitFighter;
struct InDataUserInfoSet;

/// The computer's counterpart of the player: it backs the enemy fighter with totems and drops miracles for it.
class InDataGhost : public GraphWalker {
 public:
  /// A league's rival.
  static Shared<InDataGhost> Create(const Shared<Data_Ghost>& data, UnitFighter& unit);
  /// A PvP opponent.
  static Shared<InDataGhost> Create(const InDataUserInfoSet& data, UnitFighter& unit);

  /// Gives every item its opening cooldown.
  void InitState();
  /// Counts the cooldowns down by a frame.
  void UpdateInfo();
  void SetCooltime(int id, float weight);

  bool HasMiracle(int id) const;
  bool ReadyMiracle(int id) const;
  /// The graphs were written against these meanings: "has" asks for a ready item, and "ready" for any.
  bool HasMiracle(ItemCategory category) const;
  bool ReadyMiracle(ItemCategory category) const;
  bool isReadyRevive() const;

  int slotCount() const { return static_cast<int>(mItems.size()); }
  /// Empty when the deck is.
  Shared<UserItemData> GetCurrentUseItem() const;
  int curUserItemID() const;
  void SetNextSlot();

  /// Starts aiming the current item at `offset` from `target`, or from the world's origin without one.
  void MiracleProcess(const Ref<Node>& target, Vec2 offset);
  /// Still aiming or dropping the last item.
  bool IsProcessMiracle() const;
  void UseMiracle(const UserItemData& item, Vec2 pos);
  void UseMiracle(Vec2 pos);

  const Shared<Data_Ghost>& data() const { return mData; }
  const Shared<Data_PvPGhost>& pvpData() const { return mPvPData; }

  std::string name;
  Ref<UnitFighter> selectFighter;
  bool isPlayAI = true;
  int curUseSlotIdx = 0;
  /// How long it aims, in seconds.
  float miracleDelayMin = 0;
  float miracleDelayMax = 0;
  Shared<UserItemData> reviveItemData;
  std::vector<Shared<Data_TotemSet>> totemSetList;

 private:
  void Init(UnitFighter& unit, const UserTotemDeckData& totems, const UserMiracleDeckData& miracles);
  Shared<UserItemData> FindItem(int id) const;

  Shared<Data_Ghost> mData;
  Shared<Data_PvPGhost> mPvPData;
  /// The deck without its empty slots.
  std::vector<Shared<UserItemData>> mItems;
  MiracleBonus mBonus;
};

}  // namespace pomble
