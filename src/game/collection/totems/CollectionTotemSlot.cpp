/*
 * Draws a set as one totem built from part images, both in the album's cells and on a set's own
 * page. Either Set goes through ShowSet for the pedestal, the glow and the click target, and then
 * through ShowPart for the parts.
 */
#include "game/collection/totems/CollectionTotemSlot.h"

#include "game/collection/CollectionResources.h"
#include "game/collection/totems/ViewDataTotemCollection.h"
#include "game/collection/totems/ViewDataTotemCollectionSetInfo.h"
#include "game/core/ResourceCommon.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Totem.h"
#include "game/ui/ModuleText.h"
#include "game/ui/NativeImage.h"

namespace pomble {
namespace {

constexpr int kTextOnlyStore = 14017;
constexpr int kSoldOnlyInStore = 1;
/// Laid over a missing part; a trace of its carving shows through.
constexpr Color kShadow{0.33f, 0.26f, 0.22f, 0.86f};

constexpr std::pair<TotemType, std::string_view> kPartNames[] = {
    {TotemType::Body, "body"}, {TotemType::Mask, "mask"}, {TotemType::Wing, "wing"}};

}  // namespace

POMBLE_COMPONENT(CollectionTotemSlot);

void CollectionTotemSlot::Bind(Binder& bind) {
  BIND(auraImage, bottomImage);
  bind.Optional("txtOnlyStore", txtOnlyStore);
  // Creates the entries of mParts that ShowPart later looks up with at(), from names such as
  // bodyImage and bodyCountText.
  for (const auto& [type, name] : kPartNames) {
    bind.Field(Format("{0}Image", name), mParts[type].image);
    bind.Field(Format("{0}CountText", name), mParts[type].level);
  }
  // Category and grade are read at the moment of the tap, so a slot that was filled again reports
  // its new set.
  button = bind.Click("btnSet", Guarded([this] { OnClick(mCategory, mGrade); }));
}

void CollectionTotemSlot::Set(const ViewDataSetTotemCollection& set) {
  ShowSet(set.Category, set.Grade, set.tally().isComplete());
  for (const auto& [type, kind] : set.parts) ShowPart(*kind, set.GetTotemLevel(type));
}

void CollectionTotemSlot::Set(const ViewDataTotemCollectionSetInfo& info) {
  ShowSet(info.Category, info.Grade, info.CollectedCount() == std::ssize(mParts));
  for (const auto* part : {&info.BodyInfo, &info.WingInfo, &info.MaskInfo}) ShowPart(*part->totemData, part->Level);
  button->interactable = false;
  // The body alone decides this for the whole set.
  const bool isOnlyInStore = info.BodyInfo.totemData->SpecialType == kSoldOnlyInStore;
  txtOnlyStore->SetText(isOnlyInStore ? ModuleText::Get(kTextOnlyStore) : "");
}

void CollectionTotemSlot::ShowSet(int category, int grade, bool isWhole) {
  mCategory = category;
  mGrade = grade;
  // Undoes a Hide from the animal that this slot showed before.
  button->SetActive(true);
  bottomImage->sprite = CollectionResources::TotemBase(grade);
  auraImage->SetActive(isWhole);
  auraImage->color = ConfigData::GetTotemGradeColor(grade);
}

void CollectionTotemSlot::ShowPart(const Data_Totem& kind, int level) {
  const Part& part = mParts.at(kind.totemType());
  ShowNative(*part.image, ResourceCommon::GetTotemImage(kind));
  // Both effects are written for owned parts too, or a slot filled again would keep its old
  // shadow.
  part.image->grey = level > 0 ? 0 : 1;
  part.image->flash = level > 0 ? kClear : kShadow;
  part.level->SetText(std::to_string(level));
}

}  // namespace pomble
