/*
 * Bakes small SVG sheets with the real tool in a temporary asset root and checks the sprites, the
 * complaints and the packs that come out. A test writes its sheets first, then bakes, and then
 * looks sprites up or compares the packs' write times before and after a change.
 */
#include <gmock/gmock.h>

#include <map>

#include "ArtFolder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteData.h"

namespace pomble {
namespace {

namespace fs = std::filesystem;

// Pairs the packs directly in the folder with their write times; a pack that was written again
// differs between two such maps.
std::map<fs::path, fs::file_time_type> PacksIn(const fs::path& folder) {
  std::map<fs::path, fs::file_time_type> packs;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".pack") packs[entry.path()] = entry.last_write_time();
  }
  return packs;
}

TEST(BakeTest, ASymbolBecomesATrimmedSpriteWithThePaletteAndSharedDefinitions) {
  const ArtFolder art;
  WriteFileAtomically(art.source() / "palette.css", ".red { fill: #ff0000; }");
  art.WriteSheet("_parts.svg", "<defs><rect id='block' class='red' width='10' height='20'/></defs>");
  art.WriteSheet(
      "a/b.svg",
      "<symbol id='c' viewBox='-10 -30 40 60' data-pivot='0 15' data-scale='2'><use href='#block'/></symbol>");
  ASSERT_EQ(art.Bake(), "");

  const Sprite sprite = Sprite::Find("a/b/c");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite.size(), (Vec2{40, 60}));
  // x is (0 + 10) / 40 = 0.25. The 15 is measured downwards, (15 + 30) / 60 = 0.75 from the top,
  // which is 0.25 from the bottom.
  EXPECT_EQ(sprite.pivot(), (Vec2{0.25f, 0.25f}));
  // The size keeps the whole viewBox, but the pixels are trimmed to the 10 by 20 block at scale 2,
  // with a border of one pixel around it.
  EXPECT_EQ(sprite.data()->LoadPixels(), Bitmap(20, 40, 0xffff0000).Padded(1, 1, 1, 1));
  EXPECT_FALSE(Sprite::Find("a/b/block"));
}

TEST(BakeTest, AMalformedSheetIsNamedWithItsLine) {
  const std::string good = "<symbol id='good' viewBox='0 0 8 8'/>\n";
  for (const char* bad :
       {"<symbol id='a' viewBox='0 0 8 8'><g></symbol>", "<symbol id='a' viewBox='0 0 8'/>",
        "<symbol id='a' viewBox='0 0 0 8'/>", "<symbol viewBox='0 0 8 8'/>", "<symbol id='good' viewBox='0 0 8 8'/>",
        "<path fill='red' fill='blue'/>", "<symbol id='a' viewBox='0 0 8 8' data-border='5 0 5 0'/>",
        "<defs><linearGradient id='good'/></defs>"}) {
    const ArtFolder art;
    art.WriteSheet("sheet.svg", good + bad + "\n");
    EXPECT_THAT(art.Bake(), testing::HasSubstr("sheet.svg:3: ")) << bad;
  }
}

TEST(BakeTest, BakesAgainOnlyWhatAChangeReaches) {
  const ArtFolder art;
  art.WriteSheet("a/one.svg", "<symbol id='s' viewBox='0 0 8 8'/>");
  art.WriteSheet("b/two.svg", "<symbol id='s' viewBox='0 0 8 8'/>");
  art.Bake();
  const auto before = PacksIn(art.output());
  // A shared sheet adds no pack of its own but reaches the sheets of its folder, so a's pack is
  // written again and b's keeps its time.
  art.WriteSheet("a/_shared.svg", "<defs/>");
  art.Bake();
  const auto after = PacksIn(art.output());

  EXPECT_EQ(after.size(), 2u);
  EXPECT_EQ(std::ranges::count_if(after, [&](const auto& pack) { return std::ranges::count(before, pack) > 0; }), 1);
}

}  // namespace
}  // namespace pomble
