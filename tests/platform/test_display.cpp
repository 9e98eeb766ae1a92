// The display seen headless: the draw log with its state, the Flip hook, End, SetAlpha's
// range, the letterbox mapping, and the replay script and shot list formats.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/platform.h"
#include "platform/internal/hooks.h"
#include "platform/internal/backend.h"
#include "platform/internal/replay.h"
#include "platform/testing.h"
#include "tests/platform/core_fixtures.h"

namespace {

// Each test starts from a reset platform with an 800 x 600 display open, so the draw log, frame
// count, alpha and colour begin fresh; TearDown resets again so the next test inherits no hook,
// log or display.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlatformForTest();
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  }
  void TearDown() override { ResetPlatformForTest(); }
  PictureFolder folder_;
};

TEST_F(DisplayTest, SetAlphaIsHeldWithinZeroToOne) {
  // Pairs of (value set, value read back): alpha above 1 reads back as 1 and below 0 as 0, while
  // values inside the range are kept as given.
  const float cases[][2] = {{0.3f, 0.3f}, {1.0f, 1.0f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    SetAlpha(c[0]);
    EXPECT_FLOAT_EQ(GetAlpha(), c[1]) << c[0];
  }
  // Colour channels are clamped the same way to 0..255: 300 reads back as 255 and -5 as 0, and 128
  // is kept.
  SetColor(300, -5, 128);
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 128);
}

TEST_F(DisplayTest, TheDrawLogKeepsEachCallWithTheStateInForce) {
  // An 8 x 4 picture cut into 4 x 4 frames, two of them, so frame 1 exists and frame 5 does not;
  // MidHandleImage then puts the handle at (2, 2) of a frame.
  TImage strip = LoadAnimImage(folder_.Png("s.png", 8, 4, [](int, int) { return Opaque(1, 2, 3); }),
                               4, 4, 0, 2);
  MidHandleImage(strip);
  SetClsColor(10, 20, 30);
  Cls();
  SetBlend(ALPHABLEND);
  SetAlpha(0.5f);
  SetColor(255, 50, 50);
  SetTransform(30, 1.2f, 0.8f);
  DrawImage(strip, 100, 200, 1);
  SetTransform(0, 1, 1);
  SetBlend(SOLIDBLEND);
  DrawRect(1, 2, 3, 4);
  RecordText(this, "Resume", 250, 260);
  DrawImageArea(strip, 0, 0, 4, 4, 0, 0, 4, 4, 0, false);  // a glyph of that text: not logged
  DrawImage(strip, 0, 0, 5);                               // no such frame: nothing drawn

  const DrawLog& log = CurrentDrawLog();
  // Four records: Cls, the image, the rect and the text. The glyph drawn after RecordText and the
  // missing frame add none. Each record holds the state in force at its own call, so the image
  // keeps ALPHABLEND, alpha 0.5 and the 30 degree transform although all were changed before the
  // rect.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].kind, DrawRecord::Cls);
  EXPECT_EQ(log[0].state.clsG, 20);
  const DrawRecord& image = log[1];
  EXPECT_EQ(image.kind, DrawRecord::Image);
  EXPECT_EQ(image.image, strip.get());
  EXPECT_EQ(image.frame, 1);
  EXPECT_EQ(image.x, 100);
  EXPECT_EQ(image.y, 200);
  EXPECT_EQ(image.w, 4);
  EXPECT_EQ(image.state.blend, ALPHABLEND);
  EXPECT_FLOAT_EQ(image.state.alpha, 0.5f);
  EXPECT_EQ(image.state.g, 50);
  EXPECT_FLOAT_EQ(image.state.rotation, 30);
  EXPECT_FLOAT_EQ(image.state.scaleX, 1.2f);
  EXPECT_FLOAT_EQ(image.state.scaleY, 0.8f);
  EXPECT_FLOAT_EQ(image.state.handleX, 2);
  EXPECT_FLOAT_EQ(image.state.handleY, 2);
  EXPECT_EQ(log[2].kind, DrawRecord::Rect);
  EXPECT_EQ(log[2].state.blend, SOLIDBLEND);
  EXPECT_EQ(log[2].h, 4);
  EXPECT_EQ(log[3].kind, DrawRecord::Text);
  EXPECT_EQ(log[3].text, "Resume");
  EXPECT_EQ(log[3].font, this);

  // Flip hands the finished frame's records to LastDrawLog and starts the next frame with an empty
  // log.
  Flip(-1);
  EXPECT_TRUE(CurrentDrawLog().empty());
  EXPECT_EQ(LastDrawLog().size(), 4u);
}

TEST_F(DisplayTest, TheFlipHookSeesEachFrameAndQueuesInputForTheNext) {
  std::vector<int> frames;
  std::vector<size_t> sizes;
  // The hook gets the 1-based frame number and that frame's log; frame n draws n rects, so the
  // sizes read 1, 2, 3, 4.
  SetFlipHook([&](int frame, const DrawLog& log) {
    frames.push_back(frame);
    sizes.push_back(log.size());
    // Input injected while frame 2 is flipped is queued for the next frame, so KeyHit first sees
    // it at the top of frame 3.
    if (frame == 2) InjectInput(InputEvent{InputEvent::Press, KEY_ESCAPE, 0});
  });
  int escapesSeenAt = 0;
  for (int frame = 1; frame <= 4; ++frame) {
    if (KeyHit(KEY_ESCAPE)) escapesSeenAt = frame;
    for (int i = 0; i < frame; ++i) DrawRect(0, 0, 1, 1);
    Flip(-1);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(sizes, (std::vector<size_t>{1, 2, 3, 4}));
  EXPECT_EQ(escapesSeenAt, 3);
  EXPECT_EQ(FrameCount(), 4);
  // Four frames at 60 Hz: 4 x 16.67 ms = 66.67 ms, read back as 66.
  EXPECT_EQ(MilliSecs(), 66);
}

TEST_F(DisplayTest, EndUnwindsToTheTest) {
  // End throws EndProgram from inside the hook during the third Flip, so that Flip never returns
  // and the counter stays at 2.
  SetFlipHook([](int frame, const DrawLog&) {
    if (frame == 3) End();
  });
  int frames = 0;
  try {
    for (;;) {
      Flip(-1);
      ++frames;
    }
  } catch (const EndProgram& end) {
    EXPECT_EQ(end.code, 0);
  }
  EXPECT_EQ(frames, 2);
}

// An image loaded before EndGraphics still draws after Graphics opens the display again; while it
// is closed the width reads 0.
TEST_F(DisplayTest, ImagesStayUsableAcrossADisplayReopen) {
  TImage image = LoadImage(folder_.Png("r.png", 3, 3, [](int, int) { return Opaque(1, 1, 1); }));
  EndGraphics();
  EXPECT_FALSE(GraphicsOpen());
  EXPECT_EQ(GraphicsWidth(), 0);
  ASSERT_TRUE(Graphics(800, 600, 32, 60, 0));
  EXPECT_EQ(GraphicsWidth(), 800);
  EXPECT_EQ(GraphicsHeight(), 600);
  DrawImage(image, 5, 5);
  ASSERT_EQ(CurrentDrawLog().size(), 1u);
  EXPECT_EQ(CurrentDrawLog()[0].image, image.get());
}

TEST_F(DisplayTest, TheModeSearchFinds800x600AtEveryDepth) {
  // Indexed by depth, so 33 slots let depth 32 be recorded; a depth above 32 is skipped rather
  // than written past the end.
  bool found[33] = {};
  for (int i = 0; i < CountGraphicsModes(); ++i) {
    int w, h, d, hz;
    ASSERT_TRUE(GetGraphicsMode(i, w, h, d, hz));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(hz, 60);
    if (d <= 32) found[d] = true;
  }
  EXPECT_TRUE(found[32] && found[24] && found[16]);
  int w, h, d, hz;
  // The index equal to the count is one past the last mode and must fail.
  EXPECT_FALSE(GetGraphicsMode(CountGraphicsModes(), w, h, d, hz));
}

// The 800 x 600 (4:3) picture is fitted whole and centred. At 1920 x 1080 the height limits it:
// 1080 x 4 / 3 = 1440 wide, with bars of (1920 - 1440) / 2 = 240. At 1280 x 1024 the width limits
// it: 960 high, with bars of 32. At 400 x 600 it is 400 x 300 at y 150.
TEST(Letterbox, ThePictureIsScaledAndCentred) {
  struct Case {
    int w, h;
    Letterbox box;
  };
  const Case cases[] = {
      {800, 600, {0, 0, 800, 600}},       {1600, 1200, {0, 0, 1600, 1200}},
      {1920, 1080, {240, 0, 1440, 1080}}, {1280, 1024, {0, 32, 1280, 960}},
      {400, 600, {0, 150, 400, 300}},
  };
  for (const Case& c : cases) {
    const Letterbox box = ComputeLetterbox(c.w, c.h);
    EXPECT_EQ(box.x, c.box.x) << c.w << "x" << c.h;
    EXPECT_EQ(box.y, c.box.y) << c.w << "x" << c.h;
    EXPECT_EQ(box.width, c.box.width) << c.w << "x" << c.h;
    EXPECT_EQ(box.height, c.box.height) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, WindowPixelsMapBackToThePictureClamped) {
  struct Case {
    int windowW, windowH, x, y;
    int gameX, gameY;
  };
  // At 1920 x 1080 the picture is 1440 wide from x 240, a scale of 1.8: (960 - 240) / 1.8 = 400
  // and (1679 - 240) / 1.8 = 799.4, which reads back as 799. Points in the bars or outside the
  // window are clamped to 0..799 and 0..599.
  const Case cases[] = {
      {800, 600, 0, 0, 0, 0},
      {800, 600, 799, 599, 799, 599},
      {800, 600, 400, 300, 400, 300},
      {800, 600, 900, -5, 799, 0},  // outside the window
      {1600, 1200, 801, 601, 400, 300},
      {1600, 1200, 1599, 1199, 799, 599},
      {1920, 1080, 240, 0, 0, 0},         // first column of the picture
      {1920, 1080, 100, 540, 0, 300},     // the left bar clamps to the edge
      {1920, 1080, 1700, 540, 799, 300},  // the right bar too
      {1920, 1080, 960, 540, 400, 300},
      {1920, 1080, 1679, 1079, 799, 599},
      {1280, 1024, 640, 10, 400, 0},  // the top bar
  };
  for (const Case& c : cases) {
    int gx = -1, gy = -1;
    WindowToGame(c.x, c.y, c.windowW, c.windowH, gx, gy);
    EXPECT_EQ(gx, c.gameX) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
    EXPECT_EQ(gy, c.gameY) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
  }
  // A pointer put somewhere reads back the same place at every scale of 1 or more.
  for (const auto& size : {std::pair{800, 600}, {1600, 1200}, {1920, 1080}, {1366, 768}}) {
    for (const auto& point : {std::pair{400, 300}, {0, 0}, {799, 599}, {123, 457}}) {
      // The round trip must land on the same game pixel, including 1366 x 768, where the scale 768
      // / 600 = 1.28 is not a whole number.
      int wx, wy, gx, gy;
      GameToWindow(point.first, point.second, size.first, size.second, wx, wy);
      WindowToGame(wx, wy, size.first, size.second, gx, gy);
      EXPECT_EQ(gx, point.first) << size.first << "x" << size.second;
      EXPECT_EQ(gy, point.second) << size.first << "x" << size.second;
    }
  }
}

// Ticks fall every 1000 / 60 ms from the origin. The next tick is the first one after now, but
// never at or before lastTick. A late frame skips ticks instead of bursting: 1005 ms / 16.67 =
// 60.3, so tick 61. A clock read behind the last tick still moves on, giving 3 + 1 = 4.
TEST(FramePacing, FramesWaitForTheNextTickOfTheGridAndLateOnesSkipTicks) {
  constexpr double kPeriod = 1000.0 / 60.0;
  struct Case {
    const char* what;
    double now;  // ms after the grid's origin (origin 1000)
    int64_t lastTick;
    int64_t tick;
  };
  const Case cases[] = {
      {"just after the last tick", 0.5, 0, 1},
      {"early in the frame", 10.0, 3, 4},
      {"a hair before its tick", 4 * kPeriod - 0.01, 3, 4},
      {"a little late", 4 * kPeriod + 0.5, 3, 5},
      {"two and a half frames late", 6.5 * kPeriod, 3, 7},
      {"a long stall", 1005.0, 3, 61},
      // The clock read before the last tick (it cannot go back, but the tick still moves on).
      {"behind the last tick", 2 * kPeriod, 3, 4},
      {"far along the grid", 3600000.0 + 1.0, 215999, 216001},
  };
  for (const Case& c : cases) {
    const int64_t tick = NextFrameTick(1000.0 + c.now, 1000.0, c.lastTick, kPeriod);
    EXPECT_EQ(tick, c.tick) << c.what;
    // Never a burst: each frame waits at least until one period after the last tick.
    EXPECT_GT(tick, c.lastTick) << c.what;
  }
}

// A line is a frame, an event and its arguments. Comments after # and blank lines are skipped.
// Events go into a multimap keyed by frame, so the two frame-3 events keep script order.
TEST(ReplayScriptFormat, EventsAreFiledByFrameInScriptOrder) {
  ReplayScript script;
  std::string error;
  ASSERT_TRUE(
      ParseReplayScript("# a comment\n"
                        "0 move 400 300\n"
                        "\n"
                        "3 press 32   # Space\n"
                        "3 down 1\n"
                        "10 char 65\n"
                        "12 quit\n",
                        script, &error))
      << error;
  ASSERT_EQ(script.events.size(), 5u);
  auto range = script.events.equal_range(3);
  ASSERT_EQ(std::distance(range.first, range.second), 2);
  EXPECT_EQ(range.first->second.type, InputEvent::Press);
  EXPECT_EQ(std::next(range.first)->second.type, InputEvent::Down);
  EXPECT_EQ(script.events.find(0)->second.b, 300);

  for (const char* bad :
       {"x move 1 2\n", "-1 quit\n", "4 fly\n", "2 press\n", "5\n", "mark\n", "mark menu now\n"}) {
    ReplayScript s;
    std::string e;
    EXPECT_FALSE(ParseReplayScript(std::string("0 quit\n") + bad, s, &e)) << bad;
    EXPECT_NE(e.find("line 2"), std::string::npos) << e;
  }
}

TEST(ReplayScriptFormat, LinesAfterAMarkCountFromIt) {
  ReplayScript script;
  std::string error;
  ASSERT_TRUE(
      ParseReplayScript("5 move 1 2\n"
                        "mark menu   # the menu's first frame\n"
                        "0 move 400 220\n"
                        "5 down 1\n"
                        "mark later\n"
                        "2 quit\n",
                        script, &error))
      << error;
  // Only the line before the first mark goes into events. Later lines go into afterMark under the
  // latest mark's name, with frames counted from that mark.
  ASSERT_EQ(script.events.size(), 1u);
  ASSERT_EQ(script.afterMark.size(), 2u);
  const auto& menu = script.afterMark["menu"];
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu.begin()->first, 0);
  EXPECT_EQ(menu.begin()->second.a, 400);
  EXPECT_EQ(std::next(menu.begin())->first, 5);
  EXPECT_EQ(script.afterMark["later"].begin()->second.type, InputEvent::Quit);
}

TEST(ReplayScriptFormat, ShotListsPairFramesWithFiles) {
  std::map<int, std::string> shots;
  std::string error;
  // Entries are frame:file separated by commas, and the file may hold spaces and slashes. The
  // frame must be a positive whole number and the file non-empty, so 0:, a missing frame, an empty
  // file and 3a all fail.
  ASSERT_TRUE(ParseShotList("1:a.png,40:/tmp/b c.png", shots, &error)) << error;
  EXPECT_EQ(shots[1], "a.png");
  EXPECT_EQ(shots[40], "/tmp/b c.png");
  for (const char* bad : {"a.png", "0:a.png", "x:a.png", "3:", "3a:b.png"}) {
    std::map<int, std::string> s;
    EXPECT_FALSE(ParseShotList(bad, s, &error)) << bad;
  }
  MarkedShots marked;
  shots.clear();
  // With a map for marks passed in, name+N:file is filed as marked[name][N] and not in shots.
  // Without that map such an entry fails, as do an empty name and an N that is empty, zero or not
  // a number.
  ASSERT_TRUE(ParseShotList("5:a.png,menu+30:b.png", shots, &error, &marked)) << error;
  EXPECT_EQ(shots.size(), 1u);
  EXPECT_EQ(marked["menu"][30], "b.png");
  EXPECT_FALSE(ParseShotList("menu+30:b.png", shots, &error)) << "marks only where asked for";
  for (const char* bad : {"+3:a.png", "menu+:a.png", "menu+0:a.png", "menu+x:a.png"})
    EXPECT_FALSE(ParseShotList(bad, shots, &error, &marked)) << bad;
}

// Frames after a mark count from the frame the program reaches it: frame 0 at once, the rest
// (script lines and screenshots) that many Flips later; a second call does nothing.
TEST_F(DisplayTest, AReplayMarkStartsTheFramesOfTheLinesAfterIt) {
  const std::filesystem::path script = std::filesystem::path(folder_.Folder()) / "marked.replay";
  std::ofstream(script) << "1 char 65\nmark menu\n0 char 66\n2 char 67\n";
  // StartSeams reads both variables, which are cleared right after so later tests do not replay
  // this script.
  setenv("QUILLOMAR_REPLAY", script.c_str(), 1);
  setenv("QUILLOMAR_SHOTS", "menu+3:/nonexistent/marked.png", 1);
  ResetSeams();
  StartSeams();
  unsetenv("QUILLOMAR_REPLAY");
  unsetenv("QUILLOMAR_SHOTS");
  // After five Flips only frame 1's 'A' is due; 'B' and 'C' wait for the mark.
  for (int i = 0; i < 5; ++i) Flip(-1);
  EXPECT_EQ(GetChar(), 'A');
  EXPECT_EQ(GetChar(), 0) << "nothing counted from the mark before it is reached";
  EXPECT_EQ(ShotForFrame(8), "");
  // Reached at frame 5: 'B' at mark frame 0 is delivered at once, and the shot at menu+3 lands on
  // frame 5 + 3 = 8.
  ReplayMark("menu");
  EXPECT_EQ(GetChar(), 'B');
  EXPECT_EQ(ShotForFrame(8), "/nonexistent/marked.png");
  Flip(-1);
  EXPECT_EQ(GetChar(), 0);
  // This second call changes nothing, so 'C' arrives two Flips after the first mark.
  ReplayMark("menu");
  Flip(-1);
  EXPECT_EQ(GetChar(), 'C');
  EXPECT_EQ(GetChar(), 0);
  ResetSeams();
}

// Start-up enters the resource folder before the display opens; relative seam paths still name
// files in the folder the run started in.
TEST(Seams, RelativePathsNameFilesInTheFolderTheRunStartedIn) {
  ResetPlatformForTest();
  const std::filesystem::path start = std::filesystem::current_path();
  // The script is written in the starting folder, and then the working folder is moved elsewhere,
  // as start-up does.
  const std::string script = "quillomar-seam-" + std::to_string(getpid()) + ".txt";
  std::ofstream(start / script) << "0 char 65\n";
  PictureFolder elsewhere;
  std::filesystem::current_path(elsewhere.Folder());
  setenv("QUILLOMAR_REPLAY", script.c_str(), 1);
  setenv("QUILLOMAR_SHOTS", "2:shot.png", 1);
  ResetSeams();
  bool started = true;
  try {
    StartSeams();
  } catch (const EndProgram&) {
    started = false;
  }
  unsetenv("QUILLOMAR_REPLAY");
  unsetenv("QUILLOMAR_SHOTS");
  // The folder and file are restored before the checks, so a failed expectation leaves neither
  // behind.
  std::filesystem::current_path(start);
  std::filesystem::remove(start / script);
  EXPECT_TRUE(started && ReplayActive());
  EXPECT_EQ(GetChar(), 'A');
  // A relative shot path is anchored to the starting folder, not to the folder that is current
  // when StartSeams runs.
  EXPECT_EQ(ShotForFrame(2), (start / "shot.png").string());
  ResetSeams();
  ResetPlatformForTest();
}

}  // namespace

namespace {

// The listed CPU rasterizer names count as software. A name that contains Swrast only inside
// another word counts as a graphics chip, as does the empty name.
TEST(RendererChoiceTest, CpuRasterizersAreToldFromGraphicsChipsByTheirRendererName) {
  const struct {
    const char* name;
    bool software;
  } kCases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 software rasterizer", true},
      {"SWR (LLVM 12.0.1, 256 bits)", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navy_flounder, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"Swrast-free chip", false},
      {"virgl", false},
      {"", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsSoftwareRenderer(c.name), c.software) << c.name;
}

}  // namespace
