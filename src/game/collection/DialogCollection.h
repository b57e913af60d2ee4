#pragma once

#include "game/ui/SUIPanel.h"

namespace pomble {

class ItemTotemCollectionSetInfo;
class PanelCollection;
class PanelCollectionSelect;

/// The hall of the collections: two doors, and an album behind each. The layout is Panel/DialogCollection.
class DialogCollection : public SUIPanel {
 public:
  enum class State { Select, Fighter, Totem };

  void UpdateInfo() override;
  void ShowInfo() override;
  void HideInfo() override;
  /// Steps back from a set's page to its album, from there to the doors, and then out.
  void BackPress() override;

  void SelectFighter() { Select(State::Fighter, *fighterPanel); }
  void SelectTotem() { Select(State::Totem, *totemPanel); }

 private:
  void Bind(Binder& bind) override;
  void ShowSelectPanel();
  void Select(State state, PanelCollection& album);
  void SetState(State state);

  /// All but the hall itself, which stays behind a dialog that opens from here.
  Ref<Node> goScreens;
  Ref<PanelCollectionSelect> selectPanel;
  Ref<PanelCollection> fighterPanel, totemPanel;
  Ref<ItemTotemCollectionSetInfo> totemSetInfo;
  Ref<Node> goReddotFighter, goReddotTotem;
  State mCurrState = State::Select;
};

}  // namespace pomble
