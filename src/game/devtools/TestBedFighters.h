#pragma once

#include "engine/Prelude.h"
#include "game/data/Data_Fighter.h"
#include "game/state/UserFighterData.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

class InputField;

/// Its graph and base stats, one a line.
std::string DescribeFighter(const UserFighterData& fighter);
std::optional<std::string> SkillName(int skillID);

/// A row of the fighter table, which can be chosen.
class TestBedCellFighter : public Component, public ISUIScrollItem<Shared<Data_Fighter>> {
 public:
  static inline Action<> OnSelectCallback;

  void DisplayItem(const Shared<Data_Fighter>& row) override;

 private:
  void Bind(Binder& bind) override;
  void ToggleSelect();

  Ref<Text> txtName, txtDesc, txtSelect;
  Shared<Data_Fighter> mData;
};

/// Changes a chosen fighter's tribe, weapon and skills by typed ids, which count from the next start.
class TestBedSelectFighter : public Component {
 public:
  static inline Action<> OnSelectCallback;

  void Show(const Shared<UserFighterData>& data);
  void Save() const;
  const Shared<UserFighterData>& targetData() const { return mData; }

 private:
  /// One editable id of the fighter.
  struct Entry {
    int UserFighterData::* field;
    /// Nothing for an id that has no row.
    std::optional<std::string> (*nameOf)(int id);
    Ref<InputField> input;
    Ref<Text> label;
    int pending = 0;
  };

  void Bind(Binder& bind) override;
  void ShowCurrent(const Entry& entry) const;
  void Change(Entry& entry, const std::string& text) const;
  void Deselect();

  Ref<Text> txtName, txtDesc;
  std::vector<Entry> mEntries;
  Shared<UserFighterData> mData;
};

}  // namespace pomble
