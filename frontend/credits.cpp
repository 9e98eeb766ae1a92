/*
 * Loads nine name pictures, seven headings and a background. pokaz then loops: draw a page,
 * advance it, end the frame, check for input. Each page is a table row naming one heading and one
 * or two names with their heights. update grows and brightens the page, and after a fixed number
 * of frames moves to the next page in a loop. The pictures are loaded at each showing and dropped
 * after it.
 */
#include "frontend/credits.h"

#include <string>

#include "common/clouds.h"
#include "common/fades.h"
#include "common/screen_frame.h"
#include "platform/platform.h"

namespace {

const char* const kHeadingFiles[7] = {"team leader", "programming",  "graphics", "animations",
                                      "music sfx",   "special t to", "design"};

// Heading and persons are numbered from 1; person 0 means no second name.
struct Page {
  int heading;
  int first, firstY;
  int second, secondY;
};

constexpr int kX = 400;
constexpr int kHeadingY = 240;
// The rows use each of the nine names and each of the seven headings at least once; headings 6 and
// 7 are indexes into kHeadingFiles counted from 1.
constexpr Page kPageTable[TCredits::kPages] = {
    {1, 1, 300, 0, 0}, {7, 1, 300, 8, 360}, {2, 1, 300, 2, 360}, {3, 3, 300, 4, 360},
    {4, 4, 300, 0, 0}, {5, 6, 300, 0, 0},   {6, 7, 310, 8, 370}, {6, 9, 310, 5, 370},
};

// Mid-handled, so a picture drawn at kX is centred on it and grows about its centre when scaled.
TImage LoadCentred(const std::string& path) {
  TImage image = LoadImage(path, FILTEREDIMAGE);
  MidHandleImage(image);
  return image;
}

}  // namespace

void TCredits::wczytajGrafe() {
  // The files are numbered from 1, so slot 0 holds name1.
  for (size_t i = 0; i < people.size(); ++i)
    people[i] = LoadCentred("gfx/start/credits/name" + std::to_string(i + 1) + ".png");
  for (size_t i = 0; i < headings.size(); ++i)
    headings[i] = LoadCentred(std::string("gfx/start/credits/") + kHeadingFiles[i] + ".png");
  background = LoadImage2("gfx/backgrounds/", "opcje", "png", MASKEDIMAGE);
}

void TCredits::Rysuj() {
  SetBlend(SOLIDBLEND);
  DrawSky();
  chmurki->Przesun();
  chmurki->Rysuj();
  DrawImage2(background, 0, 0);
  // The scale set here applies to the heading and both names alike.
  SetScale(scale, scale);
  SetBlend(ALPHABLEND);
  SetAlpha(alpha);
  const Page& p = kPageTable[page];
  DrawImage(headings[static_cast<size_t>(p.heading - 1)], kX, kHeadingY);
  DrawImage(people[static_cast<size_t>(p.first - 1)], kX, static_cast<float>(p.firstY));
  if (p.second != 0)
    DrawImage(people[static_cast<size_t>(p.second - 1)], kX, static_cast<float>(p.secondY));
}

// Over a page's 241 frames, alpha climbs from 0.4 to about 1.6 and scale from 1 to about 1.24.
void TCredits::update() {
  pageFrame = pageFrame + 1;
  alpha = alpha + 0.005f;
  scale = scale + 0.001f;
  if (pageFrame >= kFramesPerPage) {
    pageFrame = 0;
    alpha = 0.4f;
    scale = 1.0f;
    // After the eighth page the table starts again from page 0.
    page = (page + 1) % kPages;
  }
}

void TCredits::pokaz() {
  int frames = 0;
  wczytajGrafe();
  for (;;) {
    frames = frames + 1;
    Rysuj();
    update();
    EndFrame();
    // A key that types nothing (Shift alone) does not end the credits.
    if (GetChar() != 0 || MouseHit(1) || frames >= kLongestShowing) break;
  }
  usunGrafe();
}

void TCredits::usunGrafe() {
  for (TImage& image : people) image.reset();
  for (TImage& image : headings) image.reset();
  background.clear();
}
