// The hero's frames placed as the game places them: the frame lists are whole, the poses that
// two strips share come out the same on screen, he walks without jumps, and the baskets and
// blinks of the corners sit on their standing poses.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kRes = QUILLOMAR_RESOURCE_DIR;

struct Strip {
  const char* name;
  int frames, offX, offY, shadowOffX, shadowOffY;
};
enum { kLgPd, kPgLd, kLdLg, kPdPg, kLgPg, kLdPd };
const Strip kStrips[6] = {{"lg-pd", 24, 0, 0, 67, -2},   {"pg-ld", 24, 13, 0, 68, 0},
                          {"ld-lg", 11, 15, -4, 82, -4}, {"pd-pg", 11, -89, -5, -75, -5},
                          {"lg-pg", 19, 0, 0, 68, -3},   {"ld-pd", 19, 15, -58, 66, -4}};

struct Picture {
  int x = 0, y = 0, w = 0, h = 0;  // top-left on the screen, size
  std::vector<unsigned char> rgba;
  const unsigned char* at(int sx, int sy) const {
    static const unsigned char kNone[4] = {0, 0, 0, 0};
    sx -= x;
    sy -= y;
    if (sx < 0 || sy < 0 || sx >= w || sy >= h) return kNone;
    return &rgba[(static_cast<size_t>(sy) * w + sx) * 4];
  }
};

bool loadPng(const std::string& rel, Picture& p) {
  png_image pi;
  std::memset(&pi, 0, sizeof pi);
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, (kRes + "/" + rel).c_str())) return false;
  pi.format = PNG_FORMAT_RGBA;
  p.w = pi.width;
  p.h = pi.height;
  p.rgba.resize(PNG_IMAGE_SIZE(pi));
  return png_image_finish_read(&pi, nullptr, p.rgba.data(), 0, nullptr) != 0;
}

// The lines of a text file without their line ends; false when a line has no end.
bool readLines(const std::string& rel, std::vector<std::string>& lines) {
  std::ifstream in(kRes + "/" + rel, std::ios::binary);
  if (!in) return false;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (size_t start = 0; start < text.size();) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) return false;
    std::string line = text.substr(start, nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = nl + 1;
  }
  return true;
}

std::string dirOf(const Strip& s) { return std::string("gfx/pelko/") + s.name + "/"; }

// Frame f of a strip's body (or shadow, at its stored half size) with its screen top-left from
// the frame list: body (287 - offsetX + a, 282 - offsetY + b); shadow (287 - 2 trunc((offsetX -
// a) / 2), 482 - 2 trunc((offsetY - b) / 2)).
Picture placed(int strip, int f, bool shadow) {
  const Strip& s = kStrips[strip];
  const std::string pre = shadow ? "cien-" : "";
  Picture p;
  std::vector<std::string> lines;
  EXPECT_TRUE(readLines(dirOf(s) + pre + s.name + ".ini", lines)) << s.name;
  const std::string file = dirOf(s) + pre + s.name + "-" + std::to_string(f) + ".png";
  EXPECT_TRUE(loadPng(file, p)) << file;
  if (lines.size() < static_cast<size_t>(f) * 5) return p;
  int a = std::atoi(lines[(f - 1) * 5 + 3].c_str()), b = std::atoi(lines[(f - 1) * 5 + 4].c_str());
  if (shadow) {
    p.x = 287 - 2 * ((s.shadowOffX - a) / 2);
    p.y = 482 - 2 * ((s.shadowOffY - b) / 2);
  } else {
    p.x = 287 - s.offX + a;
    p.y = 282 - s.offY + b;
  }
  return p;
}

TEST(HeroFrames, FrameListsHoldFiveIntegerLinesPerFrame) {
  for (const Strip& s : kStrips)
    for (const char* pre : {"", "cien-"}) {
      const std::string list = dirOf(s) + pre + s.name + ".ini";
      std::vector<std::string> lines;
      ASSERT_TRUE(readLines(list, lines)) << list;
      // A line more would start a record the game never reads; one less loses a frame's b.
      EXPECT_EQ(lines.size(), static_cast<size_t>(s.frames) * 5) << list;
      for (size_t r = 0; r + 4 < lines.size(); r += 5)
        for (size_t k : {r + 3, r + 4}) {
          char* end = nullptr;
          std::strtol(lines[k].c_str(), &end, 10);
          EXPECT_TRUE(end != lines[k].c_str() && *end == '\0')
              << list << " line " << k + 1 << ": " << lines[k];
        }
    }
}

// Frames that stand for the same place, in different strips or at both ends of a walk.
TEST(HeroFrames, SharedPosesMatchPixelForPixelOnScreen) {
  struct Same {
    const char* place;
    std::vector<std::pair<int, int>> frames;  // strip, frame
  };
  const Same table[] = {
      {"left upper", {{kLdLg, 11}, {kLgPd, 1}, {kLgPg, 1}}},
      {"right upper", {{kPdPg, 11}, {kPgLd, 1}, {kLgPg, 19}}},
      {"left lower", {{kLdLg, 1}, {kPgLd, 24}, {kLdPd, 1}}},
      {"right lower", {{kPdPg, 1}, {kLgPd, 24}, {kLdPd, 19}}},
      {"centre", {{kLgPd, 10}, {kPgLd, 10}}},
  };
  for (const Same& same : table)
    for (bool shadow : {false, true}) {
      const auto [s0, f0] = same.frames[0];
      Picture ref = placed(s0, f0, shadow);
      for (size_t i = 1; i < same.frames.size(); ++i) {
        const auto [s, f] = same.frames[i];
        Picture p = placed(s, f, shadow);
        const std::string what = std::string(same.place) + (shadow ? " shadow: " : ": ") +
                                 kStrips[s].name + " " + std::to_string(f) + " against " +
                                 kStrips[s0].name + " " + std::to_string(f0);
        EXPECT_EQ(p.x, ref.x) << what;
        EXPECT_EQ(p.y, ref.y) << what;
        EXPECT_EQ(p.w, ref.w) << what;
        EXPECT_EQ(p.h, ref.h) << what;
        EXPECT_TRUE(p.rgba == ref.rgba) << what;
      }
    }
}

// The middle of the opaque drawing moves a few pixels from one frame to the next: a wrong a or
// b in a frame list makes the hero jump.
TEST(HeroFrames, WalksWithoutJumps) {
  for (int strip = 0; strip < 6; ++strip) {
    double px = 0, py = 0;
    for (int f = 1; f <= kStrips[strip].frames; ++f) {
      Picture p = placed(strip, f, false);
      double sx = 0, sy = 0, n = 0;
      for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
          if (p.rgba[(static_cast<size_t>(y) * p.w + x) * 4 + 3] > 128) {
            sx += p.x + x;
            sy += p.y + y;
            ++n;
          }
      ASSERT_GT(n, 0) << kStrips[strip].name << " " << f;
      sx /= n;
      sy /= n;
      if (f > 1) {
        EXPECT_LT(std::hypot(sx - px, sy - py), 20)
            << kStrips[strip].name << ": jump at frame " << f;
      }
      px = sx;
      py = sy;
    }
  }
}

// Each corner's basket, drawn at its place over the eggs, repeats the basket of the standing
// pose; the shut blink covers the whole of the pose's eyes and nothing beside the face.
TEST(HeroFrames, BasketsAndBlinksSitOnTheStandingPoses) {
  struct Corner {
    const char* tag;
    int strip, frame, basketX, basketY, blinkX, blinkY;
  };
  const Corner corners[] = {{"lg", kLdLg, 11, 281, 310, 329, 309},
                            {"pg", kPdPg, 11, 473, 311, 434, 309},
                            {"ld", kLdLg, 1, 281, 432, 286, 378},
                            {"pd", kPdPg, 1, 467, 434, 480, 375}};
  for (const Corner& c : corners) {
    Picture body = placed(c.strip, c.frame, false);
    Picture basket;
    ASSERT_TRUE(loadPng(std::string("gfx/pelko/kosz-") + c.tag + ".png", basket)) << c.tag;
    basket.x = c.basketX;
    basket.y = c.basketY;
    int solid = 0, same = 0;
    for (int y = basket.y; y < basket.y + basket.h; ++y)
      for (int x = basket.x; x < basket.x + basket.w; ++x) {
        const unsigned char *k = basket.at(x, y), *b = body.at(x, y);
        if (k[3] < 255) continue;
        ++solid;
        same += b[3] == 255 && std::abs(k[0] - b[0]) <= 2 && std::abs(k[1] - b[1]) <= 2 &&
                std::abs(k[2] - b[2]) <= 2;
      }
    EXPECT_GT(solid, 300) << c.tag;
    EXPECT_GE(same, solid * 98 / 100) << "kosz-" << c.tag << " does not repeat the pose's basket";

    Picture shut;
    ASSERT_TRUE(loadPng(std::string("gfx/pelko/mrug-") + c.tag + "/3.png", shut)) << c.tag;
    shut.x = c.blinkX;
    shut.y = c.blinkY;
    int whites = 0, uncovered = 0, offFace = 0;
    for (int y = shut.y - 12; y < shut.y + shut.h + 12; ++y)
      for (int x = shut.x - 12; x < shut.x + shut.w + 12; ++x) {
        const unsigned char *b = body.at(x, y), *e = shut.at(x, y);
        if (e[3] > 0 && b[3] < 255) ++offFace;
        if (b[3] == 255 && b[0] >= 225 && b[1] >= 225 && b[2] >= 225) {  // the whites of his eyes
          ++whites;
          uncovered += e[3] < 255;
        }
      }
    EXPECT_GT(whites, 16) << c.tag << ": no eyes near the blink place";
    EXPECT_EQ(uncovered, 0) << "mrug-" << c.tag << ": the shut eyes leave eye white showing";
    EXPECT_EQ(offFace, 0) << "mrug-" << c.tag << ": the lids reach beyond the face";
  }
}

}  // namespace
