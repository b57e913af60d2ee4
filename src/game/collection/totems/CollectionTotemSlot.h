#pragma once

#include <map>

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

struct Data_Totem;
struct ViewDataSetTotemCollection;
struct ViewDataTotemCollectionSetInfo;

/// A set as one totem on a pedestal, with each part's level. Parts never owned are shadows, and a whole set glows.
class CollectionTotemSlot : public Component {
 public:
  /// Gets the category and the grade.
  static inline Action<int, int> OnClick;

  void Set(const ViewDataSetTotemCollection& set);
  /// For the set's own page, where it cannot be tapped and says if only the store sells it.
  void Set(const ViewDataTotemCollectionSetInfo& info);
  /// For a grade that the animal lacks.
  void Hide() { button->SetActive(false); }

 private:
  struct Part {
    Ref<Image> image;
    Ref<Text> level;
  };

  void Bind(Binder& bind) override;
  void ShowSet(int category, int grade, bool isWhole);
  void ShowPart(const Data_Totem& kind, int level);

  std::map<TotemType, Part> mParts;
  Ref<Image> auraImage, bottomImage;
  Ref<Text> txtOnlyStore;
  Ref<Button> button;
  int mCategory = 0, mGrade = 0;
};

}  // namespace pomble
