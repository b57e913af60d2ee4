#pragma once

#include "game/ui/PopupDialog.h"

namespace pomble {

class ItemLeagueInfo;

/// An area's leagues, from the master league down.
class DialogAreaInfo : public PopupDialog {
 public:
  void SetData(int areaID);
  void UpdateInfo() override;

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<ItemLeagueInfo>> leagueInfoList;
  Ref<Text> txtTitle;
  Ref<ScrollView> scrollRect;
};

}  // namespace pomble
