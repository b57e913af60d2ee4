/*
 * Fills a node's Text through ModuleText; in PartText a nonzero key is applied last, so it
 * replaces localKey's text.
 */
#include "game/ui/PartText.h"

#include "game/ui/ModuleText.h"

namespace pomble {

POMBLE_COMPONENT(PartText);
POMBLE_COMPONENT(TextSetter);

void PartText::UpdateText() {
  if (localKey != 0) ModuleText::Set(node().Get<Text>(), ModuleText::GetLocal(localKey));
  if (key != 0) ModuleText::Set(node().Get<Text>(), key);
}

void TextSetter::OnStart() { ModuleText::Set(node().Get<Text>(), key); }

}  // namespace pomble
