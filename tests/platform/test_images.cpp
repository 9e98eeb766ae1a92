// Image loading: PNG and JPEG decoding, damaged files, cells, masks, handles, the resource
// folder and embedded files.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/platform/core_fixtures.h"

namespace {

// Reads the whole file as raw bytes, for tests that damage a real encoded picture or register it
// as an embedded file.
std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test resets the platform before and after it runs, and folder_ writes the picture files a
// test needs and names the folder that holds them.
class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetPlatformForTest(); }
  void TearDown() override {
    // The resource folder is cleared before the reset so that the next test does not search this
    // test's folder.
    SetResourceFolder("");
    ResetPlatformForTest();
  }
  // Reads one pixel of the given frame as four bytes in red, green, blue, alpha order.
  static Rgba At(const TImage& image, int frame, int x, int y) {
    const uint8_t* p = image->Pixel(frame, x, y);
    return Rgba{p[0], p[1], p[2], p[3]};
  }
  PictureFolder folder_;
};

// Decoding must work with no display open. The PNG pixel at (4, 2) was written as red 4 * 10 = 40,
// green 2 * 20 = 40, blue 7 and alpha 200, and it must come back exactly.
TEST_F(ImageTest, PngAndJpegDecodeBeforeAnyDisplayExists) {
  ASSERT_FALSE(GraphicsOpen());
  const std::string png = folder_.Png("a.png", 5, 3, [](int x, int y) {
    return Rgba{static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 20), 7, 200};
  });
  TImage image = LoadImage(png);
  ASSERT_TRUE(image);
  EXPECT_EQ(ImageWidth(image), 5);
  EXPECT_EQ(ImageHeight(image), 3);
  EXPECT_EQ(image->frames, 1);
  const Rgba p = At(image, 0, 4, 2);
  EXPECT_EQ(p.r, 40);
  EXPECT_EQ(p.g, 40);
  EXPECT_EQ(p.b, 7);
  EXPECT_EQ(p.a, 200);

  // JPEG is lossy, so its colours are checked within 4; it has no alpha channel, so its pixels
  // load as fully opaque at 255.
  TImage jpeg = LoadImage(folder_.Jpeg("b.jpg", 16, 8, Opaque(200, 40, 90)), 0);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(ImageWidth(jpeg), 16);
  EXPECT_EQ(ImageHeight(jpeg), 8);
  const Rgba q = At(jpeg, 0, 8, 4);
  EXPECT_NEAR(q.r, 200, 4);
  EXPECT_NEAR(q.g, 40, 4);
  EXPECT_NEAR(q.b, 90, 4);
  EXPECT_EQ(q.a, 255);
}

TEST_F(ImageTest, DamagedPicturesGiveNullAndTheProgramGoesOn) {
  const std::string jpeg = folder_.Jpeg("good.jpg", 32, 32, Opaque(10, 20, 30));
  const std::vector<uint8_t> bytes = ReadAll(jpeg);
  // The good JPEG must be long enough for the cuts and overwrites below to stay inside it.
  ASSERT_GT(bytes.size(), 200u);

  std::vector<uint8_t> cutJpeg(bytes.begin(), bytes.begin() + 40);  // header cut short
  std::vector<uint8_t> badJpeg = bytes;
  for (size_t i = 2; i < 60; ++i) badJpeg[i] = 0x5A;  // markers destroyed
  const std::string png = folder_.Png("good.png", 8, 8, [](int, int) { return Opaque(1, 2, 3); });
  const std::vector<uint8_t> pngBytes = ReadAll(png);
  // Only the first half of the PNG is kept, so the picture data ends early.
  std::vector<uint8_t> cutPng(pngBytes.begin(), pngBytes.begin() + pngBytes.size() / 2);

  // A whole PNG whose header claims 60000 x 60000 pixels (with a correct checksum).
  std::vector<uint8_t> hugePng = pngBytes;
  // PNG stores width and then height as big-endian 32-bit values at bytes 16 and 20, inside the
  // IHDR chunk that follows the 8-byte signature and the chunk's length and type.
  for (int i = 0; i < 2; ++i) {
    const uint32_t side = 60000;
    for (int b = 0; b < 4; ++b)
      hugePng[16 + 4 * i + b] = static_cast<uint8_t>(side >> (24 - 8 * b));
  }
  // The chunk checksum covers the 4 type bytes and 13 data bytes from offset 12 and is stored
  // right after them at offset 29, so the file is refused for its size and not for a bad checksum.
  const uLong crc = crc32(0, hugePng.data() + 12, 17);
  for (int b = 0; b < 4; ++b) hugePng[29 + b] = static_cast<uint8_t>(crc >> (24 - 8 * b));
  // The same for a JPEG: the frame header's height and width.
  std::vector<uint8_t> hugeJpeg = bytes;
  // Finds the first baseline frame marker 0xFF 0xC0. After the marker come a 2-byte length and 1
  // precision byte, so height sits at +5 and width at +7, each two bytes big-endian.
  for (size_t i = 2; i + 8 < hugeJpeg.size(); ++i)
    if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0) {
      hugeJpeg[i + 5] = hugeJpeg[i + 7] = 0xEA;
      hugeJpeg[i + 6] = hugeJpeg[i + 8] = 0x60;
      break;
    }

  // Whole picture data, then a second frame header where the end marker belongs: libjpeg
  // fails only after the rows were read.
  std::vector<uint8_t> trailerJpeg(bytes.begin(), bytes.end() - 2);
  // The copy drops the last two bytes, which are the end marker, and appends a copy of the frame
  // segment. That segment's length field counts itself, so 2 + length bytes starting at the marker
  // cover it whole.
  for (size_t i = 2; i + 3 < bytes.size(); ++i)
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
      const size_t length = (bytes[i + 2] << 8) | bytes[i + 3];
      trailerJpeg.insert(trailerJpeg.end(), bytes.begin() + i, bytes.begin() + i + 2 + length);
      break;
    }
  trailerJpeg.push_back(0xFF);
  trailerJpeg.push_back(0xD9);

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"trailer.jpg", trailerJpeg},
      {"huge.png", hugePng},
      {"huge.jpg", hugeJpeg},
      {"cut.jpg", cutJpeg},
      {"bad.jpg", badJpeg},
      {"cut.png", cutPng},
      {"empty.png", {}},
      {"text.png", {'h', 'e', 'l', 'l', 'o'}},
  };
  // Each damaged file must give null from both loaders. Bytes writes the file, and Path names that
  // same file for the animation loader.
  for (const Case& c : cases) {
    EXPECT_EQ(LoadImage(folder_.Bytes(c.name, c.bytes), 0), nullptr) << c.name;
    EXPECT_EQ(LoadAnimImage(folder_.Path(c.name), 4, 4, 0, 2, 0), nullptr) << c.name;
  }
}

// With flag -1 a missing picture must throw EndProgram with code 1 and a one-line message that
// names both the requested path and the searched folder.
TEST_F(ImageTest, AMissingPictureStopsWithOneLineNamingFileAndFolders) {
  SetResourceFolder(folder_.Folder());
  try {
    LoadImage("gfx/nowhere/none.png", -1);
    FAIL() << "a missing picture must stop the program";
  } catch (const EndProgram& end) {
    const std::string line = end.what();
    EXPECT_EQ(end.code, 1);
    EXPECT_NE(line.find("gfx/nowhere/none.png"), std::string::npos) << line;
    EXPECT_NE(line.find(folder_.Folder()), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
  }
}

// A relative path resolves to the file inside the resource folder and an absent one to an empty
// string; the set folder is the first one searched.
TEST_F(ImageTest, RelativePathsAreFoundInTheResourceFolder) {
  folder_.Png("gfx/inne/dot.png", 2, 2, [](int, int) { return Opaque(9, 9, 9); });
  SetResourceFolder(folder_.Folder());
  EXPECT_EQ(FindResource("gfx/inne/dot.png"), folder_.Path("gfx/inne/dot.png"));
  EXPECT_EQ(FindResource("gfx/inne/none.png"), "");
  ASSERT_TRUE(LoadImage("gfx/inne/dot.png"));
  EXPECT_EQ(ResourceFolders().front(), folder_.Folder());
}

// The folder settings are read once per process, so these run in a fresh child process.
TEST_F(ImageTest, TheDataDirSettingNamesTheOnlyResourceFolder) {
  // The threadsafe style runs the child by starting the test binary again, so setenv inside the
  // block affects only the child. A failed check there becomes exit code 3 instead of 0.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  folder_.Png("gfx/inne/dot.png", 2, 2, [](int, int) { return Opaque(9, 9, 9); });
  const std::string dir = folder_.Folder();
  EXPECT_EXIT(
      {
        setenv("QUILLOMAR_DATA_DIR", dir.c_str(), 1);
        const bool ok = ResourceFolders() == std::vector<std::string>{dir} &&
                        FindResource("gfx/inne/dot.png") == dir + "/gfx/inne/dot.png" &&
                        EnterResourceFolder() == dir &&
                        std::filesystem::current_path() == std::filesystem::path(dir) &&
                        LoadImage("gfx/inne/dot.png") != nullptr;
        std::exit(ok ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ImageTest, TheRealProgramStopsOnAMissingResourceWithOneLine) {
  // Once the SDL backend is chosen, a missing resource ends the process with code 1 and one line
  // on standard error, and the pattern below must match that line whole.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string dir = folder_.Folder();
  EXPECT_EXIT(
      {
        setenv("QUILLOMAR_DATA_DIR", dir.c_str(), 1);
        ResourceFolders();
        UseSdlBackend();
        LoadImage("gfx/inne/none.png", -1);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1),
      // The child makes a folder of its own, named like the parent's, inside it.
      "^quillomar: missing resource \"gfx/inne/none.png\" \\(searched: "
      "[^,]*quillomar-core-[0-9]+-[0-9]+\\)\n$");
}

TEST_F(ImageTest, EmbeddedFilesLoadThroughTheIncbinPrefix) {
  const std::string png = folder_.Png("logo.png", 3, 2, [](int, int) { return Opaque(1, 1, 1); });
  RegisterEmbeddedFile("gfx/test/logo.png", ReadAll(png));
  // A path with the incbin:: prefix is first looked up among the registered embedded files; the
  // logo was registered from a real PNG's bytes, so it decodes at its width of 3.
  TImage logo = LoadImage("incbin::gfx/test/logo.png", -1);
  ASSERT_TRUE(logo);
  EXPECT_EQ(ImageWidth(logo), 3);
  // Not built in: the same path in the resource folder.
  folder_.Png("gfx/test/other.png", 4, 4, [](int, int) { return Opaque(1, 1, 1); });
  SetResourceFolder(folder_.Folder());
  TImage other = LoadImage("incbin::gfx/test/other.png", -1);
  ASSERT_TRUE(other);
  EXPECT_EQ(ImageWidth(other), 4);
}

TEST_F(ImageTest, AnimationCellsAreCutInReadingOrder) {
  // 3 x 2 cells of 4 x 4, cell n has red = 10 * n.
  const std::string strip = folder_.Png("strip.png", 12, 8, [](int x, int y) {
    return Opaque(static_cast<uint8_t>(10 * ((y / 4) * 3 + x / 4)), 0, 0);
  });
  // LoadAnimImage takes the cell width and height, the first cell, the cell count and the flags.
  // All six 4 x 4 cells come out in order, so at (3, 3) frame f has red 10 * f.
  TImage all = LoadAnimImage(strip, 4, 4, 0, 6, 0);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->frames, 6);
  EXPECT_EQ(ImageWidth(all), 4);
  for (int f = 0; f < 6; ++f) EXPECT_EQ(At(all, f, 3, 3).r, 10 * f);

  // Starting at cell 2 and taking three cells gives cells 2, 3 and 4, so frame 0 has red 20 and
  // frame 2 has red 40.
  TImage some = LoadAnimImage(strip, 4, 4, 2, 3, 0);
  ASSERT_TRUE(some);
  EXPECT_EQ(some->frames, 3);
  EXPECT_EQ(At(some, 0, 0, 0).r, 20);
  EXPECT_EQ(At(some, 2, 0, 0).r, 40);

  TImage tooMany = LoadAnimImage(strip, 4, 4, 4, 10, 0);  // only cells 4 and 5 exist
  ASSERT_TRUE(tooMany);
  EXPECT_EQ(tooMany->frames, 2);
  // Null results come from a zero cell width, a first cell past the last one (6, when cells run 0
  // to 5), or a cell wider than the 12-pixel picture.
  EXPECT_EQ(LoadAnimImage(strip, 0, 4, 0, 1, 0), nullptr);
  EXPECT_EQ(LoadAnimImage(strip, 4, 4, 6, 1, 0), nullptr);
  EXPECT_EQ(LoadAnimImage(strip, 20, 4, 0, 1, 0), nullptr);
}

TEST_F(ImageTest, EveryPixelOfEveryCellKeepsItsColourAndItsOwnMask) {
  // 3 x 2 cells of 5 x 3: each pixel's colour names its place in the file; every seventh is
  // transparent and every fifth of the mask colour (white).
  auto colour = [](int x, int y) {
    // n is the pixel's index in the 15-pixel-wide file. The transparent test runs first, so n = 31
    // (31 % 7 == 3 and 31 % 5 == 1) stays clear instead of turning white.
    const int n = y * 15 + x;
    if (n % 7 == 3) return Clear();
    if (n % 5 == 1) return Opaque(255, 255, 255);
    return Rgba{static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 40), 9, 128};
  };
  const std::string strip = folder_.Png("cells.png", 15, 6, colour);
  // White is set as the mask colour, so only the MASKEDIMAGE pass loses the white pixels.
  SetMaskColor(255, 255, 255);
  for (const int flags : {0, static_cast<int>(MASKEDIMAGE)}) {
    TImage image = LoadAnimImage(strip, 5, 3, 0, 6, flags);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->frames, 6);
    for (int f = 0; f < 6; ++f)
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
          // Frame f's cell starts at column f % 3 * 5 and row f / 3 * 3; for frame 4, cell pixel
          // (1, 2) is file pixel (6, 5).
          const int fx = f % 3 * 5 + x, fy = f / 3 * 3 + y;
          Rgba want = colour(fx, fy);
          // A masked load makes mask-coloured pixels fully clear, with all four channels zero.
          if ((flags & MASKEDIMAGE) && want.r == 255 && want.g == 255 && want.b == 255)
            want = Rgba{0, 0, 0, 0};
          const Rgba got = At(image, f, x, y);
          SCOPED_TRACE(testing::Message()
                       << "flags " << flags << " frame " << f << " at " << x << "," << y);
          EXPECT_EQ(got.r, want.r);
          EXPECT_EQ(got.g, want.g);
          EXPECT_EQ(got.b, want.b);
          EXPECT_EQ(got.a, want.a);
          // Solid follows a nonzero alpha, so the half-transparent pixels with alpha 128 count as
          // solid.
          EXPECT_EQ(image->Solid(f, x, y), want.a != 0);
        }
  }
}

TEST_F(ImageTest, TheMaskColourIsBlackUntilSetAndOnlyMaskedImagesLoseIt) {
  // Columns: white, black, red, fully transparent.
  const std::string path = folder_.Png("mask.png", 4, 1, [](int x, int) {
    const Rgba colours[] = {Opaque(255, 255, 255), Opaque(0, 0, 0), Opaque(255, 0, 0), Clear()};
    return colours[x];
  });
  struct Case {
    bool setWhite;
    int flags;
    bool solid[4];
  };
  // Black is the mask colour until SetMaskColor is called, so the first case loses black and the
  // masked cases after it lose white. Only flags that contain MASKEDIMAGE mask at all, so 0 and -1
  // keep both colours. The clear column is never solid.
  const Case cases[] = {
      {false, MASKEDIMAGE, {true, false, true, false}},
      {true, MASKEDIMAGE, {false, true, true, false}},
      {true, MASKEDIMAGE | FILTEREDIMAGE, {false, true, true, false}},
      {true, 0, {true, true, true, false}},
      {true, -1, {true, true, true, false}},
  };
  for (const Case& c : cases) {
    // Settings are reset for each case so that a white mask colour from an earlier case does not
    // carry over.
    ResetImageSettings();
    if (c.setWhite) SetMaskColor(255, 255, 255);
    TImage image = LoadImage(path, c.flags);
    ASSERT_TRUE(image);
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(image->Solid(0, x, 0), c.solid[x]) << "flags " << c.flags << " column " << x;
      EXPECT_EQ(At(image, 0, x, 0).a != 0, c.solid[x]);
    }
  }
}

TEST_F(ImageTest, HandlesSetOneByOneOrAutomatically) {
  const std::string path = folder_.Png("h.png", 7, 4, [](int, int) { return Opaque(1, 1, 1); });
  TImage image = LoadImage(path);
  EXPECT_EQ(ImageXHandle(image), 0.0f);
  EXPECT_EQ(ImageYHandle(image), 0.0f);
  // Mid-handling puts the handle at half the width and height: 7 / 2 = 3.5 and 4 / 2 = 2.
  MidHandleImage(image);
  EXPECT_EQ(ImageXHandle(image), 3.5f);
  EXPECT_EQ(ImageYHandle(image), 2.0f);
  // A handle may lie outside the picture; 21 is three times its width of 7.
  SetImageHandle(image, 21, 4);
  EXPECT_EQ(ImageXHandle(image), 21.0f);
  EXPECT_EQ(ImageYHandle(image), 4.0f);

  // AutoMidHandle applies to images loaded while it is on, so it is turned off again before the
  // plain load.
  AutoMidHandle(true);
  TImage centred = LoadAnimImage(path, 7, 4, 0, 1);
  AutoMidHandle(false);
  TImage plain = LoadImage(path);
  EXPECT_EQ(ImageXHandle(centred), 3.5f);
  EXPECT_EQ(ImageYHandle(centred), 2.0f);
  EXPECT_EQ(ImageXHandle(plain), 0.0f);
  // Null images answer zero and are ignored.
  EXPECT_EQ(ImageWidth(nullptr), 0);
  MidHandleImage(nullptr);
  SetImageHandle(nullptr, 1, 1);
}

}  // namespace
