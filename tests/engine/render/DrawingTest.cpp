/*
 * Draws layouts into an offscreen window and compares the captured pixels with expected colours.
 * SetUp bakes one sheet of test sprites; a test then shows a layout, which replaces the one
 * before, lets a frame pass and probes the capture. Further tests use the same window for draw
 * calls, text bounds, PNG files, texture memory and particles.
 */
#include <fmt/format.h>

#include "ArtFolder.h"
#include "engine/app/Window.h"
#include "engine/input/Pointer.h"
#include "engine/render/Particles.h"
#include "engine/render/RawImage.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

namespace pomble {
namespace {

// The flag has a different colour in three quarters and nothing in the fourth, bottom right, so
// that a flip or a turn can be told from its pixels.
constexpr const char* kSheet = R"(
<symbol id="flag" viewBox="0 0 100 100"><path d="M0 0h50v50H0z" fill="#f00"/><path d="M50 0h50v50H50z" fill="#0f0"/>
  <path d="M0 50h50v50H0z" fill="#00f"/></symbol>
<symbol id="frame" viewBox="0 0 30 30" data-border="10 10 10 10"><path d="M0 0h30v30H0z" fill="#f00"/>
  <path d="M8 8h14v14H8z" fill="#00f"/></symbol>
<symbol id="disc" viewBox="0 0 100 100"><circle cx="50" cy="50" r="50" fill="#f00"/></symbol>
<symbol id="hill" viewBox="0 0 1280 720" data-scale="1"><path d="M0 720L1280 0V720z" fill="#0f0"/></symbol>)";

/// A place on the canvas and the colour that it must have.
struct Probe {
  // Counted from the centre of the picture, with y upwards.
  int x, y;
  uint32_t rgb;
};

class DrawingTest : public EngineTest {
 protected:
  // A failed bake ends the test here, before its body would draw sprites that do not exist.
  void SetUp() override {
    mArt.WriteSheet("t.svg", kSheet);
    ASSERT_EQ(mArt.Bake(), "");
  }

  /// Replaces what was shown before.
  Picture Show(std::string_view xml) {
    // Without this the old layout would be drawn along with the new one.
    if (mShown) mShown->Destroy();
    mShown = InstantiateText(fmt::format("<Node>{}</Node>", xml));
    Frames(1);
    return CaptureScreen().value();
  }
  Picture ShowOnCanvas(std::string_view xml) { return Show(fmt::format("<Canvas>{}</Canvas>", xml)); }

  static int Channel(const Picture& picture, int x, int y, int channel) {
    // Rows run downwards while y runs upwards. In a picture of 1280 by 720 the place (-25, 25) is
    // row 335, column 615. Valid y run from 1 - height / 2 to height / 2; one lower would read
    // past the last row.
    return picture.pixels[4 * ((picture.height / 2 - y) * picture.width + picture.width / 2 + x) + channel];
  }
  static void Expect(const Picture& picture, const std::vector<Probe>& probes) {
    for (const auto& [x, y, rgb] : probes) {
      for (int i = 0; i < 3; ++i) {
        // The shift binds tighter than the mask, so i = 0, 1, 2 picks red, green and blue. The
        // tolerance of 3 leaves room for rounding in the blending.
        EXPECT_NEAR(Channel(picture, x, y, i), rgb >> (16 - 8 * i) & 0xff, 3) << "at " << x << ", " << y;
      }
    }
  }

  // Members are built in this order and torn down in reverse, so the asset root is set before the
  // window opens and the folder goes after the window has closed.
  ArtFolder mArt;
  Window mWindow{{.offscreen = true}};
  Ref<Node> mShown;
};

// Probes lie close to either side of an edge where they can. A quarter fill of the 100 wide flag
// ends at -25, so -30 is red and -20 empty. The sliced frame keeps its 8 wide red rim at a size of
// 400, so -196 is red and -188 blue already. Two alphas of 0.5 leave a quarter of white, 0x40.
TEST_F(DrawingTest, ImagesComeOutAsTheirAttributesSay) {
  // Round fills start at the top: 0.625 is 225 degrees, which takes in (-10, -30) at about 198 but
  // not (-30, -10) at about 252. The square mask turned by 45 degrees reaches 70.7 along x, so 60
  // is inside and 75 outside, while the inner mask, turned back level, cuts off at 10 above the
  // centre.
  const std::vector<std::pair<const char*, std::vector<Probe>>> cases{
      {"<Image sprite='t/flag'/>", {{-25, 25, 0xff0000}, {25, 25, 0x00ff00}, {-25, -25, 0x0000ff}, {-55, 25, 0}}},
      {"<Image sprite='t/flag' flipX='true' pivot='0 0'/>", {{75, 75, 0xff0000}, {25, 75, 0x00ff00}}},
      {"<Image sprite='t/flag' rot='90' size='20 20'/>", {{-5, -5, 0xff0000}, {-5, 5, 0x00ff00}, {5, 5, 0}}},
      {"<Image sprite='t/flag' size='400 100' keepAspect='true'/>", {{-45, 25, 0xff0000}, {-55, 25, 0}}},
      {"<Image sprite='t/flag' size='200 100' tiled='true'/>", {{-75, 25, 0xff0000}, {25, 25, 0xff0000}}},
      {"<Image sprite='t/frame' size='400 200'/>", {{-196, 0, 0xff0000}, {-188, 0, 0x0000ff}, {0, 96, 0xff0000}}},
      {"<Image sprite='t/flag' fill='0.25'/>", {{-30, 25, 0xff0000}, {-20, 25, 0}}},
      {"<Image sprite='white' fill='0.625' fillMethod='clockwise'/>",
       {{20, 20, 0xffffff}, {20, -20, 0xffffff}, {-10, -30, 0xffffff}, {-30, -10, 0}, {-20, 20, 0}}},
      {"<Image sprite='white' fill='0.125' fillMethod='anticlockwise'/>",
       {{-10, 30, 0xffffff}, {-30, 10, 0}, {10, 30, 0}, {10, -30, 0}}},
      {"<Image sprite='t/disc' grey='1'/>", {{0, 0, 0x4c4c4c}}},
      {"<Image sprite='t/disc' flash='#0000ff80'/>", {{0, 0, 0x7f0080}, {45, 45, 0}}},
      {"<Image sprite='t/disc' outline='#ffffff'/>", {{0, 0, 0xff0000}, {52, 0, 0xffffff}, {58, 0, 0}}},
      {"<Image sprite='white' color='#0000ff'/><Image sprite='t/disc' additive='true'/>", {{0, 0, 0xff00ff}}},
      {"<CanvasGroup alpha='0.5'><Image sprite='white' with='CanvasGroup' alpha='0.5'/></CanvasGroup>",
       {{0, 0, 0x404040}}},
      {"<Mask size='100 100' rot='45'><Mask size='400 20' rot='-45'><Image sprite='white' size='999 "
       "999'/></Mask></Mask>",
       {{60, 0, 0xffffff}, {75, 0, 0}, {0, 15, 0}}},
      {"<Mask size='100 100' maskSprite='t/disc'><Image sprite='white'/></Mask><Image sprite='white' pos='200 0'/>",
       {{45, 0, 0xffffff}, {45, 45, 0}, {245, 45, 0xffffff}}},
      {"<Image sprite='white' inset='0' color='#ff0000'/><Image sprite='t/hill'/>",
       {{-9, 9, 0xff0000}, {9, -9, 0x00ff00}, {630, -350, 0x00ff00}, {-630, 350, 0xff0000}}},
  };
  for (const auto& [xml, probes] : cases) {
    SCOPED_TRACE(xml);
    Expect(ShowOnCanvas(xml), probes);
  }
}

TEST_F(DrawingTest, TheWorldSortsByOrderThenDepthAndCanvasesComeLast) {
  const auto square = [](const char* color, const char* more) {
    return fmt::format("<SpriteRenderer sprite='white' color='{}' {}/>", color, more);
  };
  // The smaller z is in front. The square is about 80 pixels wide, so 38 is inside it and 42
  // outside, also for the one further back.
  Expect(Show(square("#ff0000", "pos='0 0 1'") + square("#00ff00", "pos='0 0 2'")), {{38, 0, 0xff0000}, {42, 0, 0}});
  // Here the red one is further back, but its higher order wins over depth.
  Expect(Show(square("#ff0000", "pos='0 0 2' order='1'") + square("#00ff00", "pos='0 0 1'")), {{0, 0, 0xff0000}});
  // Order 9 does not lift the green square over a canvas; at scale 3 it shows at 90, beyond the
  // white image. Within the canvas, the nested one with the higher order covers the image that
  // comes after it, whatever its z.
  Expect(
      Show("<Canvas><Canvas order='1'><Image sprite='t/disc'/></Canvas><Image sprite='white' pos='0 0 -1'/></Canvas>" +
           square("#00ff00", "order='9' scale='3'")),
      {{0, 0, 0xff0000}, {45, 45, 0xffffff}, {90, 0, 0x00ff00}});
}

TEST_F(DrawingTest, BlurMixesOnlyWhatLiesBehindIt) {
  // A blur over the whole canvas and one over a part of it must give the same result where both
  // apply.
  for (const char* place : {"inset='0'", "size='200 200'"}) {
    const Picture picture = ShowOnCanvas(
        fmt::format("<Image sprite='white' size='600 600' pivot='left'/><Blur {} blur='16' color='#ff00ff'/>"
                    "<Image sprite='white' pos='0 -50' size='4 4'/>",
                    place));
    // The white image has its left edge at x = 0, so the blur mixes white and black there to about
    // half. Red is the channel to look at, as the tint leaves it alone.
    EXPECT_NEAR(Channel(picture, 0, 0, 0), 128, 20);
    EXPECT_GT(Channel(picture, -10, 0, 0), 20);
    // The small square comes after the blur and stays sharp white. At 240 the whole-canvas blur,
    // whose text starts with 'i', tints the white image, while the 200 wide one ends at 100 and
    // leaves it as it was.
    Expect(picture,
           {{90, 0, 0xff00ff}, {-90, 0, 0}, {0, -50, 0xffffff}, {240, 0, place[0] == 'i' ? 0xff00ffu : 0xffffffu}});
  }
}

TEST_F(DrawingTest, TextAndClippedEffectsShareOneDrawCall) {
  const Picture picture = ShowOnCanvas(R"(<Repeat count="5" step="0 -60">
    <Image sprite="t/frame" size="200 50" with="Mask" grey="0.5"><Image sprite="t/disc" outline="#ffffff" additive="true"/>
    <Text text="Go 전투" inset="0" outline="#000000"/></Image></Repeat>
    <Text text="&lt;color=#00ff00>■&lt;/color>" pos="0 200" fontSize="60" outline="#0000ff" outlineWidth="30"/>)");
  // Five sliced images with masks, grey, additive discs and outlined texts must all fit into one
  // batch; a state change between them would raise the count.
  EXPECT_EQ(mWindow.lastDrawCalls(), 1);
  Expect(picture, {{0, 200, 0x00ff00}, {40, 200, 0x0000ff}, {70, 200, 0}});
  // Nothing has changed in between, so a second capture must match to the byte.
  EXPECT_EQ(CaptureScreen()->pixels, picture.pixels);
}

TEST_F(DrawingTest, ATextSaysWhereItsLettersAreDrawn) {
  // Centred, to a side with an outline, shrunk to its box, and on several lines.
  for (const char* xml : {"<Text text='Marrow Rookie' size='300 40'/>",
                          "<Text text='Marrow Rookie' size='300 40' align='left' outline='#ff0000'/>",
                          "<Text text='Marrow Warrior of the Dunes' size='200 26' fontSize='18' wrap='false'/>",
                          "<Text text='눈꽃 챔피언 Snow Champion' size='160 200' align='top-right'/>"}) {
    SCOPED_TRACE(xml);
    const Picture picture = ShowOnCanvas(xml);
    Text& text = *mShown->GetInChildren<Text>();
    // Takes half the screen off, so that the corners count from the centre as the places in
    // Channel do.
    const Vec2 low = LocalToScreen(text.node(), text.drawnRect().min) - Screen::size() / 2;
    const Vec2 high = LocalToScreen(text.node(), text.drawnRect().max) - Screen::size() / 2;
    // Starts inside out, so that the first lit pixel sets all four sides.
    Rect ink{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (int y = 1 - picture.height / 2; y < picture.height / 2; ++y) {
      for (int x = -picture.width / 2; x < picture.width / 2; ++x) {
        // The background is black, so whatever is not pure black counts as ink, outlines and soft
        // edges included.
        if (Channel(picture, x, y, 0) + Channel(picture, x, y, 1) + Channel(picture, x, y, 2) == 0) continue;
        const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
        // A pixel covers the stretch from x to x + 1, hence the 1 added on the far sides.
        ink = {{std::min(ink.min.x, pixel.x), std::min(ink.min.y, pixel.y)},
               {std::max(ink.max.x, pixel.x + 1), std::max(ink.max.y, pixel.y + 1)}};
      }
    }
    constexpr float kPixel = 1;
    // The ink may not leave the stated rectangle by more than a pixel. The check below is the
    // other half: without it, a rectangle that is far too wide would pass.
    EXPECT_TRUE(ink.min.x >= low.x - kPixel && ink.max.x <= high.x + kPixel && ink.min.y >= low.y - kPixel &&
                ink.max.y <= high.y + kPixel)
        << ink.min.x << ".." << ink.max.x << " by " << ink.min.y << ".." << ink.max.y << " in " << low.x << ".."
        << high.x << " by " << low.y << ".." << high.y;
    // Only the letters' side bearings stand between.
    EXPECT_LT(high.x - low.x - ink.size().x, 6);
  }
}

TEST_F(DrawingTest, ACaptureSurvivesAPngAndShowsInARawImage) {
  Show("<SpriteRenderer sprite='t/flag' scale='8'/><SpriteRenderer sprite='white' scale='20' layer='UI'/>");
  // The white square would cover the flag, but the probes below expect the flag's colours, so the
  // layer named here is the one left out.
  const Picture small = CaptureScreen(320, "UI").value();
  ASSERT_TRUE(small.SavePng(mArt.output() / "shot.png"));
  const std::string png = ReadFile(mArt.output() / "shot.png").value();
  // A PNG cut in half must be refused, not answered with half a picture.
  EXPECT_FALSE(Picture::Decode(png.substr(0, png.size() / 2)));

  ShowOnCanvas("<RawImage size='320 180'/>");
  mShown->GetInChildren<RawImage>()->SetPicture(std::make_shared<Picture>(Picture::Decode(png).value()));
  Expect(CaptureScreen().value(), {{-40, 40, 0xff0000}, {-40, -40, 0x0000ff}, {40, -40, 0}});
}

TEST_F(DrawingTest, TexturesStayBoundedHoweverManyPicturesPassBy) {
  TextureCache cache;
  const Bitmap small(390, 390), large(1024, 1024);
  // Each frame brings new keys. Kept for good, 200 small bitmaps at 4 bytes a pixel would take
  // about 116 MiB and 40 large ones 160 MiB, far above the limit of 150, so old ones must go along
  // the way.
  for (uint64_t frame = 0; frame < 200; ++frame) {
    cache.BeginFrame();
    cache.Add({frame, 0}, small);
    if (frame % 5 == 0) cache.Add({frame, 1}, large);
    ASSERT_LT(cache.bytes(), 150u << 20);
  }
  cache.Forget();
  cache.BeginFrame();
  EXPECT_LE(cache.bytes(), 32u << 20);
}

TEST_F(DrawingTest, ParticlesFlyAndOutliveAStop) {
  ShowOnCanvas("<Particles burst='1' life='2' speed='200' angle='0' gravity='400' width='30' world='true'/>");
  const Ref<Particles> particles = mShown->GetInChildren<Particles>();
  // Stop must spare the particle that is already flying.
  particles->Stop();
  // Moved after the burst: with world='true' the particle keeps its own path, where it would
  // otherwise be drawn 300 further left.
  particles->node().SetLocalX(-300);
  Simulate(1);
  // After a second it has flown 200 * 1 to the right and fallen 400 / 2 * 1 * 1 = 200. The frame
  // that passed in ShowOnCanvas adds a few pixels, which its width of 30 allows for.
  Expect(CaptureScreen().value(), {{200, -200, 0xffffff}, {0, 0, 0}});
  EXPECT_TRUE(particles->isPlaying());
  // 2.1 seconds in total, just past its life of 2.
  Simulate(1.1f);
  EXPECT_FALSE(particles->isPlaying());
}

}  // namespace
}  // namespace pomble
