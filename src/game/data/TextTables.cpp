/*
 * Supplies localized texts and loading tips. `Data_Text` reads the game's tables, while
 * `Data_LocalText` has its own table, loaded from an asset when first needed.
 */
#include "engine/io/Assets.h"
#include "engine/io/Log.h"
#include "game/data/Data_LoadingTip.h"
#include "game/data/Data_LocalText.h"
#include "game/data/Data_Text.h"
#include "game/data/Draw.h"
#include "game/data/Fronts.h"
#include "game/state/UserInfoData.h"

namespace pomble {

namespace {

Table<TextRow>& LocalTexts() {
  static Table<TextRow> texts;
  return texts;
}

// A missing row gives an empty text rather than an error.
std::string TextOf(const Shared<TextRow>& row, Country country) { return row ? row->GetText(country) : ""; }

}  // namespace

std::string Data_Text::GetData(int key, Country country) { return TextOf(table().Find(key), country); }

Shared<TextRow> Data_LocalText::GetData(int key) {
  CheckData();
  return LocalTexts().Find(key);
}

std::string Data_LocalText::GetData(int key, Country country) { return TextOf(GetData(key), country); }

void Data_LocalText::CheckData() {
  // Runs before each lookup but loads only while the table is empty, so a failed read is tried
  // again next time.
  if (!LocalTexts().empty()) return;
  if (const auto text = Assets::Read("LocalText.csv")) {
    LocalTexts().Load(*text, fronts::LogTableError);
  } else {
    Log::Error("not found text data");
  }
}

Shared<Data_LoadingTip> Data_LoadingTip::GetData(SceneType scene) {
  const auto me = UserInfoData::me();
  // Without user data the tip is chosen for level 1.
  return GetData(scene, me ? me->Level : 1);
}

Shared<Data_LoadingTip> Data_LoadingTip::GetData(SceneType scene, int level) {
  return fronts::As<Data_LoadingTip>(DrawAny(table().Where([&](const LoadingTipRow& tip) {
    const auto tipScene = static_cast<SceneType>(tip.Scene);
    // A tip for all scenes ignores the level range. Otherwise both ends count: 5 to 10 fits levels
    // 5 and 10, but not 11.
    return tipScene == SceneType::All || (tipScene == scene && tip.OpenLevel <= level && level <= tip.CloseLevel);
  })));
}

}  // namespace pomble
