/*
 * Tests the image font layer: loading a font file at a pixel size into a glyph atlas, measuring
 * text, logging text draws and laying glyph quads out under the draw state. Every test starts on
 * the headless backend with the draw log on and no current font. It is skipped when the system
 * font file is absent. Teardown clears the font and the log again so nothing carries into the next
 * test. Most tests load a font, make it current with SetImageFont, then check
 * TextWidth/TextHeight, CurrentDrawLog, TextQuads or the atlas pixels.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/resources.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace fs = std::filesystem;

namespace {

// Every test reads this system font file; SetUp skips the test when it is missing.
const char* const kComic = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

class FontTest : public ::testing::Test {
 protected:
  // The font is cleared here because WithoutAFontNothingIsDrawnAndNothingMeasures expects no
  // current font. The skip comes last so the platform is already reset; gtest still runs TearDown
  // after a skip in SetUp.
  void SetUp() override {
    UseHeadlessBackend();
    ResetPlatformForTest();
    EnableDrawLog(true);
    SetImageFont(nullptr);
    if (!fs::exists(kComic)) GTEST_SKIP() << "fonts-comic-neue is not installed";
  }
  void TearDown() override {
    SetImageFont(nullptr);
    EnableDrawLog(false);
    ResetPlatformForTest();
  }
};

// Returns copies of only the Text records, dropping other kinds; each call reads the log afresh.
std::vector<DrawRecord> TextRecords() {
  std::vector<DrawRecord> texts;
  for (const DrawRecord& r : CurrentDrawLog())
    if (r.kind == DrawRecord::Text) texts.push_back(r);
  return texts;
}

}  // namespace

TEST_F(FontTest, WidthsAddUpPerCharacterAndHeightIsTheLinePitch) {
  TImageFont f14 = LoadImageFont(kComic, 14, SMOOTHFONT);
  ASSERT_TRUE(f14);
  SetImageFont(f14);
  EXPECT_EQ(TextWidth(""), 0);
  const int a = TextWidth("A"), r = TextWidth("R"), space = TextWidth(" ");
  EXPECT_GT(a, 0);
  EXPECT_GT(space, 0);
  // "AR A" is A + R + space + A, so the total equals the sum of single widths: no kerning or
  // spacing is added between pairs.
  EXPECT_EQ(TextWidth("AR A"), 2 * a + r + space);
  EXPECT_EQ(TextWidth("Player 1: 12345"),
            TextWidth("Player") + space + TextWidth("1:") + space + TextWidth("12345"));
  // One height for every text, so rows of text keep one pitch.
  const int h = TextHeight("R");
  EXPECT_EQ(TextHeight(""), h);
  // Descenders and accented capitals give the same height, so the height is a fixed line pitch,
  // not the ink extent of the string.
  EXPECT_EQ(TextHeight("gjy\xC9\xC5"), h);
  // At size 14 the pitch must lie between 1.0 and about 1.57 times the size.
  EXPECT_GE(h, 14);
  EXPECT_LE(h, 22);
  // Bigger sizes: proportionally wider and taller.
  const double width14 = TextWidth("Bonuses and points") / 14.0;
  // Width and height per pixel of size must stay within 0.1 of the size-14 values. For example, if
  // "Bonuses and points" is 140 wide at 14, it must be 430 to 470 wide at 44.
  for (int size : {16, 24, 26, 44}) {
    SCOPED_TRACE(size);
    SetImageFont(LoadImageFont(kComic, size, SMOOTHFONT));
    EXPECT_NEAR(TextWidth("Bonuses and points") / static_cast<double>(size), width14, 0.1);
    EXPECT_NEAR(TextHeight("R") / static_cast<double>(size), h / 14.0, 0.1);
  }
}

TEST_F(FontTest, BytesAreLatin1Characters) {
  SetImageFont(LoadImageFont(kComic, 16, SMOOTHFONT));
  // An accented letter has its own glyph, as wide as its base letter in this font.
  EXPECT_EQ(TextWidth("\xE9"), TextWidth("e"));
  EXPECT_EQ(TextWidth("\xC4"), TextWidth("A"));
  EXPECT_GT(TextWidth("\xDF"), 0);
  // UTF-8 bytes are two characters, not one.
  EXPECT_EQ(TextWidth("\xC3\xA9"), TextWidth("\xC3") + TextWidth("\xA9"));
  EXPECT_NE(TextWidth("\xC3\xA9"), TextWidth("e"));
}

TEST_F(FontTest, TextStartsAtItsPointAndIsLoggedWithItsState) {
  TImageFont font = LoadImageFont(kComic, 16, SMOOTHFONT);
  SetImageFont(font);
  SetColor(10, 20, 30);
  SetAlpha(0.5f);
  SetBlend(ALPHABLEND);
  SetScale(2.0f, 2.0f);
  DrawText("Hello", 100, 50);
  const auto texts = TextRecords();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Hello");
  // The record keeps the raw font pointer, so it is compared with get() and not with the shared
  // handle.
  EXPECT_EQ(texts[0].font, font.get());
  EXPECT_FLOAT_EQ(texts[0].x, 100);
  EXPECT_FLOAT_EQ(texts[0].y, 50);
  EXPECT_EQ(texts[0].state.r, 10);
  EXPECT_FLOAT_EQ(texts[0].state.alpha, 0.5f);
  EXPECT_EQ(texts[0].state.blend, ALPHABLEND);
  EXPECT_FLOAT_EQ(texts[0].state.scaleX, 2.0f);
  // Glyphs are not separate records.
  EXPECT_EQ(CurrentDrawLog().size(), 1u);
}

TEST_F(FontTest, GlyphsAreLaidOutFromTheTopLeftCornerUnderScaleAndRotation) {
  TImageFont font = LoadImageFont(kComic, 24, SMOOTHFONT);
  ASSERT_TRUE(font);
  const auto& H = font->glyphs['H'];
  const auto& i = font->glyphs['i'];
  DrawState plain;
  // A default DrawState means no scale and no rotation. Quads are produced only for glyphs with a
  // picture.
  auto quads = TextQuads(*font, "H i", 100, 50, plain);
  ASSERT_EQ(quads.size(), 2u);  // the blank has no quad
  // The ink of a capital starts near the point, within the font's own line.
  EXPECT_NEAR(quads[0].x, 100, 3);
  EXPECT_GE(quads[0].y, 50);
  EXPECT_LE(quads[0].y + quads[0].height, 50 + font->lineHeight);
  EXPECT_FLOAT_EQ(quads[0].x, 100 + H.left);
  // The pen moves by whole advances: H's advance, then the space's advance, then i's left bearing
  // offsets its ink.
  EXPECT_FLOAT_EQ(quads[1].x, 100 + H.advance + font->glyphs[' '].advance + i.left);

  DrawState scaled;
  scaled.scaleX = scaled.scaleY = 2.0f;
  auto big = TextQuads(*font, "H i", 100, 50, scaled);
  ASSERT_EQ(big.size(), 2u);
  // Scale multiplies each quad's offset from the text origin. The quad size stays unscaled because
  // scaling it is left to the drawing.
  EXPECT_FLOAT_EQ(big[0].x - 100, 2 * (quads[0].x - 100));
  EXPECT_FLOAT_EQ(big[1].x - 100, 2 * (quads[1].x - 100));
  EXPECT_FLOAT_EQ(big[1].y - 50, 2 * (quads[1].y - 50));
  EXPECT_EQ(big[0].width, quads[0].width);  // the quad itself is scaled by the drawing

  DrawState turned;
  // A 90-degree turn maps an offset (dx, dy) to (-dy, dx). So the second glyph's horizontal offset
  // becomes a downward offset.
  turned.rotation = 90;  // y points down: the text runs downwards
  auto down = TextQuads(*font, "H i", 100, 50, turned);
  ASSERT_EQ(down.size(), 2u);
  EXPECT_NEAR(down[1].y - 50, quads[1].x - 100, 1e-3);
  EXPECT_NEAR(down[1].x - 100, -(quads[1].y - 50), 1e-3);
}

TEST_F(FontTest, OneAtlasPerSizeBuiltOnceAndShared) {
  TImageFont a = LoadImageFont(kComic, 14, SMOOTHFONT);
  TImageFont b = LoadImageFont(kComic, 14, SMOOTHFONT);
  TImageFont c = LoadImageFont(kComic, 24, SMOOTHFONT);
  ASSERT_TRUE(a && b && c);
  // The same path, size and style return the same cached font object. A different size gets its
  // own atlas.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->atlas, b->atlas);
  EXPECT_NE(a->atlas, c->atlas);
  const TImageData* atlas = a->atlas.get();
  SetImageFont(a);
  // Fifty draws of changing strings must neither rebuild nor replace the atlas, which stays a
  // single frame.
  for (int n = 0; n < 50; ++n) DrawText("Score: " + std::to_string(n), 10, 10);
  EXPECT_EQ(a->atlas.get(), atlas);
  EXPECT_EQ(atlas->frames, 1);

  // Every glyph's picture lies inside the atlas, apart from every other, and has ink.
  for (const TImageFont& font : {a, c}) {
    const TImageData& img = *font->atlas;
    // Each atlas pixel records which glyph claimed it; -1 means unclaimed. A second claim fails
    // the test as an overlap.
    std::vector<int> owner(static_cast<size_t>(img.width) * img.height, -1);
    for (int code = 0; code < 256; ++code) {
      const auto& g = font->glyphs[code];
      SCOPED_TRACE(code);
      const bool printableAscii = code > 32 && code < 127;
      if (printableAscii) {
        ASSERT_GT(g.width, 0);
      }
      // Glyphs with zero width, such as the blank and codes outside printable ASCII that have no
      // picture, take no atlas space.
      if (g.width == 0) continue;
      ASSERT_LE(g.atlasX + g.width, img.width);
      ASSERT_LE(g.atlasY + g.height, img.height);
      int ink = 0;
      for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
          int& o = owner[static_cast<size_t>(g.atlasY + y) * img.width + g.atlasX + x];
          ASSERT_EQ(o, -1) << "overlaps " << o;
          o = code;
          const uint8_t* p = img.Pixel(0, g.atlasX + x, g.atlasY + y);
          // The red channel is full everywhere in a glyph. Coverage is held in alpha, which is
          // summed as ink.
          ASSERT_EQ(p[0], 255);  // white, tinted by the colour when drawn
          ink += p[3];
        }
      if (printableAscii) {
        EXPECT_GT(ink, 0);
      }
    }
  }
}

TEST_F(FontTest, SmoothStyleGivesGreyEdgesAndPlainStyleNone) {
  auto greys = [](const TImageFont& f) {
    int n = 0;
    const TImageData& img = *f->atlas;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const uint8_t a = img.Pixel(0, x, y)[3];
        // Counts pixels that are neither fully transparent nor fully opaque, i.e. the anti-aliased
        // edges.
        n += a != 0 && a != 255;
      }
    return n;
  };
  TImageFont smooth = LoadImageFont(kComic, 16, SMOOTHFONT);
  TImageFont plain = LoadImageFont(kComic, 16, 0);
  ASSERT_TRUE(smooth && plain);
  // The style flag is part of the cache key, so smooth and plain loads of one file and size are
  // separate fonts.
  EXPECT_NE(smooth, plain);
  EXPECT_GT(greys(smooth), 100);
  EXPECT_EQ(greys(plain), 0);
}

TEST_F(FontTest, WithoutAFontNothingIsDrawnAndNothingMeasures) {
  EXPECT_FALSE(GetImageFont());
  EXPECT_EQ(TextWidth("abc"), 0);
  EXPECT_EQ(TextHeight("abc"), 0);
  // Drawing without a font still logs one Text record, with a null font.
  DrawText("abc", 1, 2);
  ASSERT_EQ(TextRecords().size(), 1u);
  EXPECT_EQ(TextRecords()[0].font, nullptr);
  // The two-argument call uses the loader's default style.
  TImageFont f = LoadImageFont(kComic, 14);
  SetImageFont(f);
  EXPECT_EQ(GetImageFont(), f);
}

TEST_F(FontTest, MetricsDoNotDependOnTheBackend) {
  TImageFont f = LoadImageFont(kComic, 16, SMOOTHFONT);
  SetImageFont(f);
  const int w = TextWidth("Vuveroz Gun"), h = TextHeight("Vuveroz Gun");
  // Loading and measuring with the SDL backend must give the same metrics as headless. The test
  // switches back afterwards.
  UseSdlBackend();  // no display is opened: metrics never need one
  TImageFont g = LoadImageFont(kComic, 16, SMOOTHFONT);
  SetImageFont(g);
  EXPECT_EQ(TextWidth("Vuveroz Gun"), w);
  EXPECT_EQ(TextHeight("Vuveroz Gun"), h);
  UseHeadlessBackend();
}

TEST_F(FontTest, MissingFontStopsWithALineNamingIt) {
  testing::internal::CaptureStderr();
  // A missing file throws EndProgram and writes the path to stderr, unlike the damaged files
  // below, which return null.
  EXPECT_THROW(LoadImageFont("gfx/no-such-font.ttf", 14, SMOOTHFONT), EndProgram);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no-such-font.ttf"), std::string::npos);
}

TEST_F(FontTest, DamagedFontGivesNullAndALineNamingIt) {
  // A per-process directory keeps concurrent test runs from writing over each other's files.
  const fs::path dir = fs::temp_directory_path() / ("quillomar-font-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ifstream in(kComic, std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* name;
    std::string bytes;
    int size;
  } cases[] = {
      {"empty.ttf", "", 14},
      {"text.ttf", "not a font\n", 14},
      {"cut.ttf", good.substr(0, 64), 14},
      {"zero-size.ttf", good, 0},
  };
  for (const Case& c : cases) {
    const std::string path = (dir / c.name).string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    testing::internal::CaptureStderr();
    TImageFont font = LoadImageFont(path, c.size, SMOOTHFONT);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(font) << c.name;
    EXPECT_NE(err.find(c.name), std::string::npos) << err;
    // Each failure must produce exactly one line on stderr.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  fs::remove_all(dir);
}
