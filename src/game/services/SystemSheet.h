#pragma once

#include <string_view>

#include "game/ui/PopupDialog.h"

namespace pomble {

/// A dialog in place of one that the phone itself would show. Its layout is a canvas of its own, which is put over the
/// present scene and destroyed when it closes.
class SystemSheet : public PopupDialog {
 protected:
  template <class Sheet>
  static Sheet& Make(std::string_view layout) {
    const Ref<Sheet> sheet = Instantiate(layout)->GetInChildren<Sheet>();
    sheet->ShowDialog();
    return *sheet;
  }

 private:
  void OnClosed() override { node().parent()->Destroy(); }
};

}  // namespace pomble
