#pragma once

#include "engine/Prelude.h"

namespace pomble {

class DialogCheckAge;
class DialogTerms;
class PanelTitle;

/// The first scene: the maker's logo, the title, consent and sign-in.
class SceneTitle : public Component {
 public:
  static inline Ref<SceneTitle> instance;

  Ref<PanelTitle> panelTitle;
  Ref<DialogTerms> dialogTerms;
  Ref<DialogCheckAge> dialogCheckAge;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
};

}  // namespace pomble
