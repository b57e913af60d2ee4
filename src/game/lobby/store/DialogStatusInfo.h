#pragma once

#include <string>
#include <vector>

#include "game/ui/SUIPanel.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Goods;

/// The receipt for goods or for a coupon's reward, which sends them flying to the status bar as it closes. Its other
/// page is a title with a description.
class DialogStatusInfo : public SUIPanel {
 public:
  void SetData(std::string title, std::string desc);
  void SetData(const Shared<Data_Goods>& goods);
  void SetData(RewardType type, int count);
  void UpdateInfo() override;
  void BackPress() override;

 private:
  struct Reward {
    RewardType type;
    /// Decides how many icons fly.
    int value;
  };

  void Bind(Binder& bind) override;
  void ShowReceipt(int pictureID, std::string title);
  void AddReward(RewardType type, int count);
  void Deliver();
  Routine CoClose();

  Ref<CanvasGroup> canvasGroup;
  Ref<Node> goStatus, goGoods, goGetMat;
  Ref<Text> txtTitle, txtDesc, txtGoodsTitle;
  Ref<Image> imgGoods;
  /// Mat1 to Mat4.
  std::vector<Ref<Node>> goMatList;
  std::vector<Ref<Text>> txtMatList;

  std::vector<Reward> mRewards;
  RoutineHandle mClosing;
};

}  // namespace pomble
