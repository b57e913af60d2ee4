/*
 * Starts a mail to support with its subject and body taken from the text table.
 */
#pragma once

#include "game/net/Infra.h"
#include "game/ui/ModuleText.h"

namespace pomble {

inline void WriteToSupport() {
  constexpr int kTextSubject = 631;
  constexpr int kTextBody = 632;
  Infra::SendEmail(ModuleText::Get(kTextSubject), ModuleText::Get(kTextBody));
}

}  // namespace pomble
