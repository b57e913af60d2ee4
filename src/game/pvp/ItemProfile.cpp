/*
 * Shows a profile from one of two sources: the signed-in player's data or the set describing
 * another player. Both SetData overloads pass through ShowPlayer and ShowStanding, so the two
 * kinds look alike and differ only in rank, uid, edit buttons and whether the standing can be
 * hidden.
 */
#include "game/pvp/ItemProfile.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_PvPTier.h"
#include "game/data/Data_UserLevel.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/net/APIConnecter.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/pvp/PvPTexts.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserPvPData.h"
#include "game/ui/ModuleText.h"

namespace pomble {

POMBLE_COMPONENT(ItemProfile);

void ItemProfile::Bind(Binder& bind) {
  BIND(btnName, btnComment, txtLevel, txtUserTitle, txtName, txtComment, txtFollower, txtNextFollower, txtUid);
  BIND(txtRank, txtTrophy, txtTier, imgTrophy, imgTier);
}

void ItemProfile::SetData(const UserInfoData& userInfo, const UserPvPData& pvp) {
  // Until the first area reaches this grade, the own standing reads as no record and the comment
  // can't be edited; the name can.
  const bool hasPvP = FirstAreaGrade() >= kPvPGrade;
  ShowPlayer(*userInfo.levelData(), userInfo.Follower, userInfo.Name, userInfo.Comment);
  ShowStanding(hasPvP, RankText(APIConnecter::cacheCurrentRank), pvp.Trophy, pvp.Tier);
  txtUid->SetText(Format("UID : {0}", APIConnecter::uid));
  btnName->SetActive(true);
  btnComment->SetActive(hasPvP);
}

void ItemProfile::SetData(const InDataUserInfoSet& infoSet) {
  ShowPlayer(*infoSet.levelData(), infoSet.follower, infoSet.name, infoSet.comment);
  // Another player's rank is left out, even though the set holds one, and the standing is shown
  // regardless of the viewer's own progress.
  ShowStanding(true, "-", infoSet.trophy, infoSet.tier);
  txtUid->SetText("");
  btnName->SetActive(false);
  btnComment->SetActive(false);
}

void ItemProfile::ShowPlayer(const Data_UserLevel& level, int follower, const std::string& name,
                             const std::string& comment) {
  // A total of 0 or the highest level means there is nothing left to reach, shown as a dash.
  // Otherwise a total of 200 with 150 followers shows 50.
  const bool hasNextLevel = level.TotalFollower != 0 && level.Level < Data_UserLevel::max()->Level;
  txtLevel->SetText(std::to_string(level.Level));
  ModuleText::Set(txtUserTitle, level.Title);
  txtName->SetText(name);
  txtComment->SetText(comment);
  txtFollower->SetText(std::to_string(follower));
  txtNextFollower->SetText(hasNextLevel ? std::to_string(level.TotalFollower - follower) : "-");
}

void ItemProfile::ShowStanding(bool isVisible, std::string rank, int trophy, int tier) {
  imgTrophy->SetActive(isVisible);
  imgTier->SetActive(isVisible);
  if (!isVisible) {
    for (const auto& value : {txtRank, txtTrophy, txtTier}) ModuleText::Set(value, kTextNoRecord);
    // Leaves before the tier lookup, so a hidden standing needs no valid tier.
    return;
  }
  txtRank->SetText(std::move(rank));
  txtTrophy->SetText(std::to_string(trophy));
  txtTier->SetText(Data_PvPTier::GetData(tier)->TierName());
  imgTier->sprite = ResourceCommon::GetPvPTierIconImage(tier);
}

}  // namespace pomble
