/*
 * Holds the built-in classic level tables and turns the current level and difficulty into launcher
 * settings, on-screen level text and music. The constructor copies the constant tables into the
 * object's own arrays, so every later lookup reads those copies, always through Row and Column,
 * which clamp difficulty and level first. nastepny and ustaw both end in zmien, which pushes the
 * current cell's interval, pause, speed and volley sizes into the launcher. czyNastepnyPoziom
 * compares the score with the same cell's threshold. wyswietlLevel draws the level number each
 * frame and advances the next-level banner one step while banner is 1.
 */
#include "eggs/classic_levels.h"

#include <algorithm>

#include "eggs/digit_row.h"
#include "eggs/launcher.h"
#include "eggs/score.h"
#include "common/effects.h"
#include "common/music.h"
#include "common/options.h"
#include "platform/draw.h"
#include "platform/mathdeg.h"

namespace {

// The built-in classic level table, one table per value, each [difficulty][level].
constexpr ClassicTable<int> kScoreToPass = {{
    {{500,   700,   1000,  1500,  2000,  3000,  4000,  5000,  6000,  7000,
      10000, 12500, 15000, 17500, 20000, 25000, 30000, 35000, 40000, 45000}},
    {{500,   1000,  1500,  2000,  2500,  3000,  3500,  4000,  5000,  7500,
      10000, 12500, 15000, 17500, 20000, 25000, 30000, 35000, 40000, 45000}},
    {{500,   1000,  1500,  2000,  2500,  3000,  3500,  4000,  5000,  7500,
      10000, 12500, 15000, 17500, 20000, 25000, 30000, 35000, 40000, 45000}},
}};

// Becomes the launcher's speed in zmien, the factor each egg's per-frame step is scaled by, so a
// larger entry also shortens CatchFrame: 25 frames at 0.5, 12 at 1.0.
constexpr ClassicTable<float> kSpeed = {{
    {{0.5f, 0.5f, 0.6f, 0.6f, 0.6f, 0.7f, 0.7f, 0.8f, 0.8f, 0.9f,
      0.9f, 1.0f, 0.9f, 1.0f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}},
    {{0.5f, 0.5f, 0.6f, 0.6f, 0.6f, 0.7f, 0.7f, 0.8f, 0.8f, 0.9f,
      0.9f, 1.0f, 0.9f, 1.0f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}},
    {{0.6f, 0.6f, 0.7f, 0.7f, 0.7f, 0.8f, 0.8f, 0.9f, 0.9f, 1.0f,
      1.0f, 1.1f, 1.1f, 1.1f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f}},
}};

// Seconds, turned into the launcher's eggInterval by TableMilliseconds; the three difficulty rows
// are the same.
constexpr ClassicTable<float> kInterval = {{
    {{1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.9f,
      0.9f, 0.8f, 0.8f, 0.7f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f}},
    {{1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.9f,
      0.9f, 0.8f, 0.8f, 0.7f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f}},
    {{1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.9f,
      0.9f, 0.8f, 0.8f, 0.7f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f}},
}};

// Seconds, turned into the launcher's volleyPause the same way; here the rows differ, each
// starting shorter than the one before (2.0, 1.8, 1.6).
constexpr ClassicTable<float> kPause = {{
    {{2.0f, 2.0f, 1.9f, 1.8f, 1.7f, 1.6f, 1.5f, 1.5f, 1.4f, 1.3f,
      1.3f, 1.2f, 1.1f, 1.1f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
    {{1.8f, 1.7f, 1.7f, 1.6f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f, 1.0f,
      1.0f, 1.0f, 0.9f, 0.9f, 0.9f, 0.8f, 0.8f, 0.6f, 0.5f, 0.5f}},
    {{1.6f, 1.5f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f, 1.1f, 1.0f, 0.9f,
      0.9f, 0.8f, 0.8f, 0.7f, 0.7f, 0.6f, 0.6f, 0.5f, 0.5f, 0.5f}},
}};

// Every entry is 1.
constexpr ClassicTable<int> kVolleyMin = {{
    {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
}};

// At the hardest difficulty this drops to 1 from the third level on, so there volleyMin and
// volleyMax are equal.
constexpr ClassicTable<int> kVolleyMax = {{
    {{3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1}},
    {{3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {{2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
}};

// Copied into eggTypes and returned by jakieJajka for the current cell.
constexpr ClassicTable<const char*> kEggTypes = {{
    {{"0123456",     "0123456",     "0123456",     "0123456",     "0123456",
      "01234567",    "012345678A",  "0123456789",  "0123456789A", "0123456789A",
      "0123456789A", "0123456789A", "0123456789A", "0123456789A", "0123456789A",
      "0123456789A", "0123456789A", "0123456A",    "0123456A",    "0123456"}},
    {{"0123456",     "0123456",     "0123456",     "0123456",     "0123456",
      "01234567",    "012345678",   "0123456789A", "0123456789A", "0123456789A",
      "0123456789A", "0123456789A", "0123456789A", "0123456789A", "0123456789A",
      "0123456789A", "0123456789A", "0123456A",    "0123456A",    "0123456"}},
    {{"0123456",     "0123456",     "0123456",     "0123456",     "0123456",
      "01234567",    "012345678",   "0123456789A", "0123456789A", "0123456789A",
      "0123456789A", "0123456789A", "0123456789A", "0123456789A", "0123456789A",
      "0123456789A", "0123456789A", "0123456A",    "0123456A",    "0123456"}},
}};

}  // namespace

int TableMilliseconds(float seconds) {
  return static_cast<int>(static_cast<double>(seconds) * 1000.0);
}

TTrybKlasyczny::TTrybKlasyczny() {
  // Tables first, then difficulty 1, the middle row; level keeps its default 0.
  pobierzUstawieniaLeveli();
  difficulty = 1;
}

void TTrybKlasyczny::pobierzUstawieniaLeveli() {
  scoreToPass = kScoreToPass;
  speed = kSpeed;
  interval = kInterval;
  pause = kPause;
  volleyMin = kVolleyMin;
  volleyMax = kVolleyMax;
  // Copied one cell at a time because the source holds const char* and the member holds
  // std::string, so each assignment builds a string.
  for (int d = 0; d < kClassicDifficulties; ++d)
    for (int l = 0; l < kClassicLevels; ++l)
      eggTypes[static_cast<size_t>(d)][static_cast<size_t>(l)] =
          kEggTypes[static_cast<size_t>(d)][static_cast<size_t>(l)];
}

// A difficulty of 5 reads row 2 and -1 reads row 0; the stored difficulty itself is left as it is.
int TTrybKlasyczny::Row() const { return std::clamp(difficulty, 0, kClassicDifficulties - 1); }
int TTrybKlasyczny::Column() const { return std::clamp(level, 0, kClassicLevels - 1); }

void TTrybKlasyczny::wczytaj() {
  nextLevelImage = LoadImage("gfx/inne/nextlevel.png", -1);
  levelImage = LoadImage("gfx/inne/level.png", -1);
  atImage = LoadImage("gfx/inne/at.png", -1);
}

void TTrybKlasyczny::wgrajMuze(int n) {
  if (n == 0) music = LoadSound("sfx/kurnik/muza.ogg", 1);
  if (n == 1) music = LoadSound("sfx/kurnik/muza1.ogg", 1);
}

void TTrybKlasyczny::zagrajMuze() { musicChn = PlayAtMusicVolume(music, 0.2f); }

void TTrybKlasyczny::stopMusic() { StopChannel(musicChn); }

std::string TTrybKlasyczny::jakieJajka() {
  return eggTypes[static_cast<size_t>(Row())][static_cast<size_t>(Column())];
}

void TTrybKlasyczny::wyswietlLevel() {
  SetTransform(0, 0.5f, 0.5f);
  SetAlpha(0.7f);
  SetBlend(3);
  if (punkty) {
    // The units digit goes at x 770 and each further digit 12 pixels left; the returned x places
    // the label, so level 7 puts the label at 758 minus half its width.
    const int labelRight = DrawDigitsLeftward(punkty->bigDigits, level, 770, 65, 12);
    DrawImage(levelImage, static_cast<float>(labelRight - ImageWidth(levelImage) / 2), 65);
  }
  // Only banner 1 animates; nastepny sets it, and after kBannerFrames steps it goes back to 0.
  if (banner != 1) return;

  ++bannerCounter;
  if (bannerCounter >= kBannerFrames) banner = 0;
  // Sin takes degrees, so over 180 frames s rises from 0 to 1 at frame 90 and falls back to 0. At
  // frame 90 the scale is 0.75 and the picture sits at x 313.
  const float s = static_cast<float>(Sin(bannerCounter));
  SetBlend(3);
  SetAlpha(s);
  SetTransform(0, 0.5f + 0.25f * s, 0.5f + 0.25f * s);
  DrawImage(nextLevelImage, 345.0f - 32.0f * s, 540);

  // The threshold shown is the current cell's, which after nastepny is the new level's.
  const std::string t =
      std::to_string(scoreToPass[static_cast<size_t>(Row())][static_cast<size_t>(Column())]);
  // Centres the digit row near x 390: a four-digit threshold such as 1000 gives 390 - (3 * 25 +
  // 50) / 2 = 328 in integer division.
  const int x0 = 390 - ((static_cast<int>(t.size()) - 1) * 25 + 50) / 2;
  SetTransform(0, 0.75f, 0.5f + 0.25f * s);
  DrawImage(atImage, static_cast<float>(x0) - 12.0f * s, 570);
  if (!punkty) return;
  // t[i] - '0' picks the strip frame; to_string of these positive thresholds gives only digits.
  for (size_t i = 0; i < t.size(); ++i)
    DrawImage(punkty->bigDigits, static_cast<float>(x0 + 51 + 23 * static_cast<int>(i)), 568,
              t[i] - '0');
}

// Any nextLevelTest other than 1 turns the score test off. The test is strict: at the first level
// of the middle difficulty, 500 points does not pass but 501 does.
int TTrybKlasyczny::czyNastepnyPoziom() {
  if (nextLevelTest != 1 || !punkty) return 0;
  return punkty->podaj() > scoreToPass[static_cast<size_t>(Row())][static_cast<size_t>(Column())]
             ? 1
             : 0;
}

void TTrybKlasyczny::nastepny() {
  // Counts from the clamped level; at level 19 the level stays 19, but the banner still restarts
  // and the settings are applied again.
  level = std::min(Column() + 1, kClassicLevels - 1);
  banner = 1;
  bannerCounter = 0;
  zmien();
}

void TTrybKlasyczny::zmien() {
  // Without a launcher nothing is applied, though nastepny and ustaw still change the level.
  if (!wyrzutnia) return;
  const auto d = static_cast<size_t>(Row());
  const auto l = static_cast<size_t>(Column());
  // Both times pass through TableMilliseconds: 0.9 s is stored just below 0.9 as a float, so it
  // becomes 899 ms.
  wyrzutnia->eggInterval = TableMilliseconds(interval[d][l]);
  wyrzutnia->volleyPause = TableMilliseconds(pause[d][l]);
  wyrzutnia->speed = speed[d][l];
  wyrzutnia->volleyMin = volleyMin[d][l];
  wyrzutnia->volleyMax = volleyMax[d][l];
}

void TTrybKlasyczny::ustaw(int newLevel) {
  // Held to the table, so a saved level of 25 starts at 19.
  level = std::clamp(newLevel, 0, kClassicLevels - 1);
  zmien();
}
