#pragma once

#include <string>

#include "engine/Prelude.h"

namespace pomble {

struct Data_UserLevel;
struct InDataUserInfoSet;
struct UserInfoData;
struct UserPvPData;

/// Who a player is: level, title, name and comment, followers, and the standing in PvP.
class ItemProfile : public Component {
 public:
  void SetData(const UserInfoData& userInfo, const UserPvPData& pvp);
  void SetData(const InDataUserInfoSet& infoSet);

  Ref<Node> btnName, btnComment;

 private:
  void Bind(Binder& bind) override;
  void ShowPlayer(const Data_UserLevel& level, int follower, const std::string& name, const std::string& comment);
  void ShowStanding(bool isVisible, std::string rank, int trophy, int tier);

  Ref<Text> txtLevel, txtUserTitle, txtName, txtComment, txtFollower, txtNextFollower, txtUid;
  Ref<Text> txtRank, txtTrophy, txtTier;
  Ref<Image> imgTrophy, imgTier;
};

}  // namespace pomble
