// The hero's pictures: loading the strips with their frame lists, picking the frame shown, the
// blink after each arrival, and drawing the hero, his shadow and his basket.
#include "eggs/hero.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

// A strip's picture names under kHeroFolder, without the .png or .ini ending, and the offsets
// handed to wczytajObrazki for the body and the shadow.
struct StripFiles {
  const char* body;
  const char* shadow;
  int bodyX, bodyY, shadowX, shadowY;
};

// Indexed by strip number, in the order of the strip list in hero.h.
constexpr std::array<StripFiles, kHeroStrips> kStripFiles = {{
    {"lg-pd/lg-pd", "lg-pd/cien-lg-pd", 0, 0, 67, -2},
    {"pg-ld/pg-ld", "pg-ld/cien-pg-ld", 13, 0, 68, 0},
    {"ld-lg/ld-lg", "ld-lg/cien-ld-lg", 15, -4, 82, -4},
    {"pd-pg/pd-pg", "pd-pg/cien-pd-pg", -89, -5, -75, -5},
    {"lg-pg/lg-pg", "lg-pg/cien-lg-pg", 0, 0, 68, -3},
    {"ld-pd/ld-pd", "ld-pd/cien-ld-pd", 15, -58, 66, -4},
}};

constexpr const char* kHeroFolder = "gfx/pelko/";
// In place order 1..4, so index position - 1 picks a corner's basket and blink.
constexpr std::array<const char*, 4> kCornerTags = {"lg", "pg", "ld", "pd"};

struct Point {
  int x, y;
};
// Screen positions of each corner's blink picture; unlike the baskets, they do not follow the
// hero's x and y.
constexpr std::array<Point, 4> kBlinkAt = {{{329, 309}, {434, 309}, {286, 378}, {480, 375}}};
// Offsets of each corner's basket from the hero's drawing origin.
constexpr std::array<Point, 4> kBasketAt = {{{-6, 28}, {186, 29}, {-6, 150}, {180, 152}}};

// Milliseconds after arrival before the eyes start to close.
constexpr int kBlinkWaitMs = 1450;

}  // namespace

// The switch follows strip numbers, not the member order. Any other strip gives an empty span, so
// ustawGfx and preblit do nothing for it.
std::span<TImage> TGracz::BodyStrip(int strip) {
  switch (strip) {
    case 0: return bodyLgPd;
    case 1: return bodyPgLd;
    case 2: return bodyLdLg;
    case 3: return bodyPdPg;
    case 4: return bodyLgPg;
    case 5: return bodyLdPd;
    default: return {};
  }
}

std::span<TImage> TGracz::ShadowStrip(int strip) {
  switch (strip) {
    case 0: return shadowLgPd;
    case 1: return shadowPgLd;
    case 2: return shadowLdLg;
    case 3: return shadowPdPg;
    case 4: return shadowLgPg;
    case 5: return shadowLdPd;
    default: return {};
  }
}

void TGracz::wczytajObrazki(const std::string& name, int count, std::span<TImage> frames,
                            int offsetX, int offsetY, int isBody) {
  // Frame i is base-i.png. base.ini gives each frame five lines, of which only the fourth and
  // fifth are used.
  const std::string base = kHeroFolder + name;
  StreamPtr list = ReadStream(ResourcePath(base + ".ini"));
  // Stops at count or at the span's size, whichever is smaller.
  for (int i = 1; i <= count && static_cast<size_t>(i) <= frames.size(); ++i) {
    TImage image = LoadImage(base + "-" + std::to_string(i) + ".png", 0);
    frames[static_cast<size_t>(i - 1)] = image;
    for (int unused = 0; unused < 3; ++unused) ReadLine(list);
    const int a = TextToInt(ReadLine(list));
    const int b = TextToInt(ReadLine(list));
    // Shadows are drawn at double size, so their handles are halved (toward zero).
    const int hx = isBody == 1 ? offsetX - a : (offsetX - a) / 2;
    const int hy = isBody == 1 ? offsetY - b : (offsetY - b) / 2;
    SetImageHandle(image, static_cast<float>(hx), static_cast<float>(hy));
  }
  // Closed once, after all frames are read.
  CloseStream(list);
}

void TGracz::wczytajGrafike() {
  for (int strip = 0; strip < kHeroStrips; ++strip) {
    const StripFiles& f = kStripFiles[static_cast<size_t>(strip)];
    // The bodies of all six strips come first, then the shadows, then the four baskets and three
    // blink frames per corner.
    wczytajObrazki(f.body, kStripFrames[static_cast<size_t>(strip)], BodyStrip(strip), f.bodyX,
                   f.bodyY, 1);
  }
  for (int strip = 0; strip < kHeroStrips; ++strip) {
    const StripFiles& f = kStripFiles[static_cast<size_t>(strip)];
    wczytajObrazki(f.shadow, kStripFrames[static_cast<size_t>(strip)], ShadowStrip(strip),
                   f.shadowX, f.shadowY, 0);
  }
  for (size_t c = 0; c < kCornerTags.size(); ++c)
    baskets[c] = LoadImage(std::string(kHeroFolder) + "kosz-" + kCornerTags[c] + ".png", -1);
  for (size_t c = 0; c < kCornerTags.size(); ++c)
    for (size_t i = 0; i < 3; ++i)
      blinkFrames[c][i] = LoadImage(std::string(kHeroFolder) + "mrug-" + kCornerTags[c] + "/" +
                                        std::to_string(i + 1) + ".png",
                                    -1);
}

void TGracz::ustawGfx(int strip) {
  const std::span<TImage> body = BodyStrip(strip);
  const std::span<TImage> shadow = ShadowStrip(strip);
  // frame is 1-based. A bad strip, or a frame outside the strip, leaves the previous pictures
  // showing.
  const int n = static_cast<int>(frame) - 1;
  if (n < 0 || static_cast<size_t>(n) >= body.size()) return;
  bodyFrame = body[static_cast<size_t>(n)];
  shadowFrame = shadow[static_cast<size_t>(n)];
}

// Traced from the end of the wait: states 2 and 3 show blinkFrame 0, 1, 2, 2, 1, 0, one per
// update, then state 0 follows. update sets blinkState to 0 when a move begins, which cuts a blink
// short.
void TGracz::BlinkStep() {
  if (blinkState == 1 && MilliSecs() > blinkStartMs + kBlinkWaitMs) {
    blinkState = 2;
    blinkFrame = -1;
  }
  if (blinkState == 2) {
    ++blinkFrame;
    if (blinkFrame == 3) blinkState = 3;
  }
  if (blinkState == 3) {
    --blinkFrame;
    if (blinkFrame == -1) blinkState = 0;
  }
}

void TGracz::rysuj() {
  SetBlend(ALPHABLEND);
  // Shadows are drawn at double scale, 40 percent opaque and 200 pixels below the hero's origin,
  // under the body.
  SetTransform(0, 2, 2);
  SetAlpha(0.4f);
  DrawImage(shadowFrame, static_cast<float>(x), static_cast<float>(y + 200), 0);
  SetTransform(0, 1, 1);
  SetAlpha(1.0f);
  DrawImage(bodyFrame, static_cast<float>(x), static_cast<float>(y), 0);
  // The blink appears only at a corner, outside the end-of-level walk, and only for blink frames
  // 0..2.
  if ((blinkState == 2 || blinkState == 3) && position >= 1 && position < kCentre &&
      endOfLevel == 0 && blinkFrame >= 0 && blinkFrame < 3) {
    const Point at = kBlinkAt[static_cast<size_t>(position - 1)];
    DrawImage(blinkFrames[static_cast<size_t>(position - 1)][static_cast<size_t>(blinkFrame)],
              static_cast<float>(at.x), static_cast<float>(at.y), 0);
  }
}

void TGracz::rysujKoszyk() {
  SetAlpha(1.0f);
  SetTransform(0, 1, 1);
  SetBlend(ALPHABLEND);
  // The draw state is set before this return, so it is the same whether or not a basket is drawn.
  // A basket shows only for a hero standing at a corner.
  if (progress != -1.0f || endOfLevel != 0 || position < 1 || position >= kCentre) return;
  // These offsets are added to x and y, so the basket follows the hero.
  const Point at = kBasketAt[static_cast<size_t>(position - 1)];
  DrawImage(baskets[static_cast<size_t>(position - 1)], static_cast<float>(x + at.x),
            static_cast<float>(y + at.y), 0);
}

void TGracz::preblit() {
  // Each frame is drawn at (0, 0) under whatever transform and alpha are set; baskets and blink
  // frames are not drawn here.
  for (int strip = 0; strip < kHeroStrips; ++strip)
    for (const TImage& image : ShadowStrip(strip)) DrawImage(image, 0, 0, 0);
  for (int strip = 0; strip < kHeroStrips; ++strip)
    for (const TImage& image : BodyStrip(strip)) DrawImage(image, 0, 0, 0);
  Cls();
}
