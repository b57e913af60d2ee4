#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Skill;

/// A skill's icon, which opens its description: the template `SkillIcon`.
class ItemSkillInfo : public Component {
 public:
  /// Set by each scene that has a skill dialog.
  static inline Action<Shared<Data_Skill>> OnClickSkillCallback;

  /// None leaves the place empty.
  void Show(Shared<Data_Skill> skill);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> img;
  Shared<Data_Skill> mData;
};

}  // namespace pomble
