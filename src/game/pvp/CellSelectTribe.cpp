/*
 * Fills one scroll cell per tribe and reports a click on it through the static OnClickEvent. The
 * grade that ScenePvP gives for the tribe picks the sprites, and grade 0 blackens the picture. The
 * chosen tribe is found by comparing with DialogSelectTribe::SelectTribeID during the fill, so a
 * new choice shows only once the cells are filled again.
 */
#include "game/pvp/CellSelectTribe.h"

#include "game/core/ResourceCommon.h"
#include "game/core/ResourcePvP.h"
#include "game/data/Data_Tribe.h"
#include "game/pvp/DialogSelectTribe.h"
#include "game/pvp/ScenePvP.h"
#include "game/ui/ModuleText.h"
#include "game/ui/NativeImage.h"

namespace pomble {
namespace {

constexpr float kLockedTone = 0.21f;
constexpr Color kMarkedName = Color::Rgb(0x1d7c2c);
constexpr Color kPlainName = Color::Rgb(0x534b43);

}  // namespace

POMBLE_COMPONENT(CellSelectTribe);

void CellSelectTribe::Bind(Binder& bind) {
  BIND(imgMask, imgGradeIcon, imgFrame, txtName, goGradation);
  // The ID is read at the click and not at binding, so a refilled cell reports the tribe it shows
  // now.
  bind.Click("imgFrame", Guarded([this] { OnClickEvent(mTribeID); }));
}

void CellSelectTribe::DisplayItem(const Shared<Data_Tribe>& tribe) {
  mTribeID = tribe->TribeID;
  const int grade = ScenePvP::GetUserTribeGrade(mTribeID);
  const bool isUsable = grade > 0;
  const bool isMarked = mTribeID == DialogSelectTribe::SelectTribeID;
  const std::string name = ModuleText::Get(tribe->Name);

  txtName->SetText(isUsable ? Format("{1} {0}", ModuleText::GetFighterGrade(grade), name) : name);
  txtName->color = isMarked ? kMarkedName : kPlainName;
  // At grade 0 the grade 1 mask is requested, and the black tint below turns it into the
  // silhouette.
  ShowNative(*imgMask, ResourceCommon::GetMask(mTribeID, std::max(grade, 1)));
  imgMask->color = isUsable ? kWhite : kBlack;
  imgFrame->sprite = ResourcePvP::GetTribeFrameSprite(grade);
  imgGradeIcon->sprite = ResourcePvP::GetFighterGradeIconSprite(grade);
  // A locked tribe gets a grey of 1 - 0.21 = 0.79.
  imgFrame->grey = imgGradeIcon->grey = isUsable ? 0 : 1 - kLockedTone;
  goGradation->SetActive(isMarked);
}

}  // namespace pomble
