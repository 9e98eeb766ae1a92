// The hero's movement graph, his motion along it, the end-of-level walk and the upgrades.
#include "eggs/hero.h"

#include <algorithm>

#include "eggs/launcher.h"
#include "platform/timer.h"

namespace {

// Five poses (strip, frame) for places 1..5, then sixteen paths (from, to, strip, path number,
// start frame, end frame).
constexpr int kGraph[] = {
    2, 11, 3,  11, 2,  1,  3, 1,  0, 10, 1,  2,  4,  1,  1,  19, 2,  1,  4, 2,  19, 1,
    1, 3,  2,  3,  11, 1,  3, 1,  2, 4,  1,  11, 2,  4,  3,  5,  11, 1,  4, 2,  3,  6,
    1, 11, 1,  4,  0,  7,  1, 24, 4, 1,  0,  8,  24, 1,  2,  3,  1,  9,  1, 24, 3,  2,
    1, 10, 24, 1,  3,  4,  5, 11, 1, 19, 4,  3,  5,  12, 19, 1,  5,  1,  0, 13, 10, 1,
    5, 4,  0,  14, 10, 24, 5, 2,  1, 15, 10, 1,  5,  3,  1,  16, 10, 24,
};

// The five places of the movement graph, numbered as in poses and pathIndex.
bool ValidPlace(int place) { return place >= 1 && place <= kHeroPlaces; }

}  // namespace

// Reads kGraph in one pass: two numbers per place into poses[1..5], then six per path into
// paths[number], with pathIndex[from][to] = number. Example: the record 2, 1, 4, 2, 19, 1 makes
// path 2, from place 2 to place 1 on strip 4, frames 19 down to 1, dir -1.
void TGracz::pobierzDane() {
  const int* next = kGraph;
  for (int place = 1; place <= kHeroPlaces; ++place) {
    TPozycja& pose = poses[static_cast<size_t>(place)];
    pose = TPozycja{};
    pose.strip = *next++;
    pose.frame = *next++;
  }
  for (int i = 0; i < kHeroPaths; ++i) {
    const int from = *next++;
    const int to = *next++;
    const int strip = *next++;
    const int number = *next++;
    TSciezka& path = paths[static_cast<size_t>(number)];
    path = TSciezka{};
    path.strip = strip;
    path.startFrame = *next++;
    path.endFrame = *next++;
    path.dir = path.endFrame < path.startFrame ? -1 : 1;
    // Pairs with no record keep 0 in pathIndex, for example a corner back to the centre.
    pathIndex[static_cast<size_t>(from)][static_cast<size_t>(to)] = number;
  }
}

// Null for a place outside 1..5 or for a pair with no path.
const TSciezka* TGracz::PathBetween(int from, int to) const {
  if (!ValidPlace(from) || !ValidPlace(to)) return nullptr;
  const int number = pathIndex[static_cast<size_t>(from)][static_cast<size_t>(to)];
  if (number < 1 || number > kHeroPaths) return nullptr;
  return &paths[static_cast<size_t>(number)];
}

void TGracz::przeliczAktualneParametry() {
  // A strength under 1 counts as 1: strength 0 with a cookieBonus of 0.5 gives a speed of 1.5
  // strip frames per update.
  speed = std::max(1.0f, strength) + cookieBonus;
  // Level 0, or any level above 3, leaves the pool empty.
  std::string grain;
  switch (grainLevel) {
    case 1: grain = "2345"; break;
    case 2: grain = "234556656A"; break;
    case 3: grain = "2345566956AA"; break;
    default: break;
  }
  std::string clover;
  switch (cloverLevel) {
    case 1: clover = "456"; break;
    case 2: clover = "34565634A"; break;
    case 3: clover = "345695645AA"; break;
    default: break;
  }
  // Without a launcher, the pools are not passed on.
  if (wyrzutnia) {
    wyrzutnia->grainPool = grain;
    wyrzutnia->cloverPool = clover;
  }
}

// Each perch gets the small id of its kPerchHenIds row, the chicken a new career starts with.
void TGracz::grzedyWyzeruj() { perchHen = {3, 6, 12, 9}; }

// Ids 1, 4, 7 and 10 are the four scale-1.1 rows of the hen table.
void TGracz::grzedyKlasyka() { perchHen = {1, 4, 7, 10}; }

// speed and the launcher pools keep their old values until przeliczAktualneParametry runs, as
// ustaw does.
void TGracz::wyzerujParametry() {
  cloverLevel = 0;
  cookieBonus = 0.0f;
  grainLevel = 0;
  extraSeconds = 0;
}

void TGracz::ustaw() {
  x = 287;
  y = 282;
  position = kCentre;
  target = kCentre;
  progress = -1.0f;
  frameDir = 0;
  // poses must already have been read by pobierzDane; otherwise the frame is 0.
  frame = static_cast<float>(poses[kCentre].frame);
  // A play may end in the middle of a corner move; the next one starts with a hero who takes
  // commands.
  directCommand = 0;
  przeliczAktualneParametry();
  // Ends a finished end-of-level walk so that update moves the hero again.
  endOfLevel = 0;
}

void TGracz::przygotujRuch() {
  // Nothing is prepared when the hero is already there or when no path joins the two places.
  if (target == position) return;
  const TSciezka* p = PathBetween(position, target);
  if (!p) return;
  frameDir = p->dir;
  frame = static_cast<float>(p->startFrame);
  // Path 1 (frames 1 to 19, dir 1) gives a catchFrame of 16; path 2 (19 to 1, dir -1) gives 19 - 3
  // = 16 as well.
  catchFrame = p->dir == 1 ? p->endFrame - 3 : p->startFrame - 3;
  // A corner command may replace a path under way (sterowanie allows it while progress < 5), so
  // the count for the new path starts again from -1.
  if (directCommand != 0) progress = -1.0f;
}

void TGracz::update() {
  // During the walk, neither the path motion nor the blink runs.
  if (endOfLevel != 0) {
    EndOfLevelStep();
    return;
  }
  if (target != position) {
    if (const TSciezka* p = PathBetween(position, target)) {
      // progress and frame both advance by speed. At speed 1, path 1 passes frame 19 after 19
      // updates, starting from frame 1.
      progress += speed;
      frame += static_cast<float>(frameDir) * speed;
      blinkState = 0;
      const bool arrived = (p->dir == 1 && frame > static_cast<float>(p->endFrame)) ||
                           (p->dir == -1 && frame < static_cast<float>(p->endFrame));
      // Arrival frees the hero for commands and starts the wait before the blink.
      if (arrived) {
        position = target;
        progress = -1.0f;
        directCommand = 0;
        blinkStartMs = MilliSecs();
        blinkState = 1;
      } else {
        ustawGfx(p->strip);
      }
    }
  }
  // This also covers the arrival update: a standing hero is shown in the pose of his place.
  if (progress == -1.0f && ValidPlace(position)) {
    const TPozycja& pose = poses[static_cast<size_t>(position)];
    frame = static_cast<float>(pose.frame);
    ustawGfx(pose.strip);
  }
  BlinkStep();
}

// Example: at place 3 the walk uses path 16 (centre to 3, frames 10 to 24); it starts at frame 24
// and runs with frameDir -1 back toward 10. Place 1, the centre and any other value take path 13.
void TGracz::StartEndOfLevelWalk() {
  // The walk runs along the diagonal through the hero's place, from that place's frame.
  int number = 13;
  switch (position) {
    case 2: number = 15; break;
    case 3: number = 16; break;
    case 4: number = 14; break;
    default: break;
  }
  const TSciezka& p = paths[static_cast<size_t>(number)];
  frame = static_cast<float>(p.endFrame);
  frameDir = (number == 13 || number == 15) ? 1 : -1;
  endOfLevel = 1;
}

void TGracz::EndOfLevelStep() {
  // Half a frame per update, stopping at frame 10, the frame every path from the centre starts on;
  // from frame 1 this takes 18 updates.
  frame += static_cast<float>(frameDir) * 0.5f;
  if ((frameDir == -1 && frame < 10.0f) || (frameDir == 1 && frame > 10.0f)) frame = 10.0f;
  // Places 1 and 4 lie on strip 0 and places 2 and 3 on strip 1, the strips of their walk paths.
  if (position == 1 || position == 4) ustawGfx(0);
  if (position == 2 || position == 3) ustawGfx(1);
}
