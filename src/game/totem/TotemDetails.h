#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

class TotemTile;
struct UserTotemData;

/// All there is to know of one totem: grade, level, attack and health, its set and its abilities.
/// Attribute: `bShowSetDesc`.
class TotemDetails : public Component {
 public:
  void SetData(const Shared<UserTotemData>& totem);
  /// Adds what the next level would bring to the numbers on show.
  void ShowNextLevel(const UserTotemData& totem);

  /// Whether the set's description is unfolded.
  bool bShowSetDesc = false;

 private:
  void Bind(Binder& bind) override;
  void ShowSet(const UserTotemData& totem);
  void ShowAbilities(const UserTotemData& totem);

  Ref<TotemTile> tile;
  Ref<Text> txtName, txtGrade, txtTotemLevel, txtAtkValue, txtHpValue, txtSetEffectTitle, txtSetEffectDesc;
  Ref<Node> rtSetEffectBox, rtSetEffectArrow, goAbilities;
  std::vector<Ref<Text>> txtAbilityTitleList, txtAbilityValueList;
};

}  // namespace pomble
