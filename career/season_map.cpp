/*
 * Draws the season map: the background, the dotted routes to earlier villages, the current route's
 * dots appearing one by one with a click sound, the pulsing highlight and name of the current
 * village, chimney smoke, drifting clouds and the level number. The constructor reads the route,
 * highlight and chimney positions from built-in int tables through TableReader. pokazMape must
 * call prepare first, since prepare loads the highlight image and creates the clouds. It then
 * fades the map in over the last shown frame and waits for two presses, where the second one shows
 * the level-goals board, or for one press while the pointer is over the menu. Afterwards it may
 * load level music and fade into the henhouse, then frees the highlight image and stops the map's
 * sounds.
 */
#include "career/season_map.h"

#include <algorithm>
#include <cmath>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "career/season_map_tables.h"
#include "eggs/classic_levels.h"
#include "eggs/hens.h"
#include "common/cursor.h"
#include "common/effects.h"
#include "common/options.h"
#include "common/screen_frame.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

// Reads a built-in table item by item, in order.
class TableReader {
 public:
  template <size_t N>
  explicit TableReader(const int (&table)[N]) : items_(table), count_(N) {}
  // Past the end this returns -1, and wczytajTrasy treats -1 as its end mark.
  int Next() { return next_ < count_ ? items_[next_++] : -1; }

 private:
  const int* items_;
  size_t count_;
  size_t next_ = 0;
};

void DrawMapScene(float alpha) {
  mapa->rysuj(alpha);
  mapa->rysujPodswietlenie(alpha);
  mapa->rysujKominy(alpha);
  mapa->przesunChmury();
  mapa->rysujChmury(alpha);
  mapa->rysujLevel(alpha);
}

// Plays the dot sound at volume 0.2 and rate 1.3.
void StartDotSound(TMapa& map) {
  map.dotChannel = PlayEffect(map.dotSound, 0.2f);
  SetChannelRate(map.dotChannel, 1.3f);
}

}  // namespace

TMapa::TMapa() {
  for (auto& cloud : clouds) cloud = std::make_shared<TChmura>();
  for (auto& place : highlights) place = std::make_shared<TPodswietlenie>();
  for (auto& chimney : chimneys) chimney = std::make_shared<TKomin>();
  wczytajTrasy();
  wczytajPozycjePodswietlen();
  wczytajPozycjeKominow();
  pobierzNazwyWiosek();
  mapPosition = 0;
}

int TMapa::village() const {
  // Positions 0..kVillages-1 belong to the first season and the next kVillages to the second,
  // which shows the same villages; position kVillages therefore maps back to village 0.
  const int v = mapPosition < kVillages ? mapPosition : mapPosition - kVillages;
  // A position outside the two seasons (a damaged save) shows the nearest village rather than
  // reading past the tables.
  return std::clamp(v, 0, kVillages - 1);
}

void TMapa::pobierzNazwyWiosek() {
  for (int i = 0; i < kVillages; ++i)
    villageNames[static_cast<size_t>(i)] = season_map::kVillageNames[i];
}

void TMapa::wczytajDzwieki() {
  music = LoadSound("sfx/mapa/muzyczka.ogg", 1);
  dotSound = LoadSound("sfx/mapa/mapa-pik.ogg", 0);
}

void TMapa::zagrajMuzyczke() {
  // Music that is already playing is not restarted, so every map visit can call this.
  if (musicChannel && ChannelPlaying(musicChannel)) return;
  musicChannel = PlayAtMusicVolume(music, 0.7f);
}

void TMapa::przygotujKanalDlaPik() {}

// A new dot sound starts only when none exists or the last one has finished, so calling this on
// every frame does not stack sounds.
void TMapa::zrobPik() {
  if (!dotChannel) StartDotSound(*this);
  if (dotChannel && !ChannelPlaying(dotChannel)) StartDotSound(*this);
}

void TMapa::wylaczDzwieki() {
  StopChannel(musicChannel);
  if (dotChannel) StopChannel(dotChannel);
}

void TMapa::wczytajPozycjeKominow() {
  TableReader table(season_map::kChimneyTable);
  // The table opens with a count and then x, y pairs. At most kChimneys pairs are read, and any
  // extra pairs stay unread.
  const int count = table.Next();
  for (int i = 0; i < count && i < kChimneys; ++i) {
    TKomin& chimney = *chimneys[static_cast<size_t>(i)];
    chimney.x = table.Next();
    chimney.y = table.Next();
  }
}

void TMapa::wylosujKominy() {
  for (auto& chimney : chimneys) chimney->active = 0;
  // Seven draws with replacement, so a repeated pick leaves between one and seven chimneys
  // smoking, each on a random start frame.
  for (int draw = 0; draw < 7; ++draw) {
    TKomin& chimney = *chimneys[static_cast<size_t>(Rand(0, kChimneys - 1))];
    chimney.active = 1;
    chimney.frame = static_cast<float>(Rand(0, kSmokeFrames - 1));
  }
}

void TMapa::rysujKominy(float alpha) {
  SetBlend(ALPHABLEND);
  SetRotation(0);
  SetScale(1, 1);
  for (auto& chimney : chimneys) {
    if (chimney->active == 0) continue;
    const float f = chimney->frame;
    // r is the fraction between frames. For example, frame 2.25 draws frame 2 at 0.75 × alpha and
    // frame 3 at 0.25 × alpha. The fmod makes frame 6 fade into frame 0.
    const float r = f - static_cast<float>(Floor(f));
    const float x = static_cast<float>(chimney->x - 16), y = static_cast<float>(chimney->y - 30);
    // Two neighbouring frames cross-faded.
    SetAlpha((1.0f - r) * alpha);
    DrawImage(smokeImage, x, y, static_cast<int>(f));
    SetAlpha(r * alpha);
    DrawImage(smokeImage, x, y, static_cast<int>(std::fmod(f + 1.0f, 7.0f)));
    chimney->frame += 0.05f;
    if (chimney->frame > 6.9f) chimney->frame = 0.0f;
  }
}

void TMapa::wczytajObrazki() {
  background = LoadImage2("gfx/backgrounds/", "mapa", "jpg", 0);
  dotImage = LoadImage("gfx/mapa/punkt.png", -1);
  MidHandleImage(dotImage);
  levelLabel = LoadImage("gfx/mapa/level-m.png", -1);
  digits = LoadAnimImage("gfx/inne/cyfry-male.png", 20, 26, 0, 10, -1);
  for (int i = 0; i < kCloudPictures; ++i)
    cloudImages[static_cast<size_t>(i)] =
        LoadImage("gfx/mapa/chmura" + std::to_string(i + 1) + ".png", -1);
  smokeImage = LoadAnimImage("gfx/mapa/dym-test.png", 32, 32, 0, kSmokeFrames, -1);
}

void TMapa::wczytajPozycjePodswietlen() {
  TableReader table(season_map::kHighlightTable);
  // Reads one x, y pair per highlight, in order.
  for (auto& place : highlights) {
    place->x = table.Next();
    place->y = table.Next();
  }
}

// Replaces cloud i with a fresh cloud at a random spot, drifting 0.4 right and 0.4 down on each
// frame.
void TMapa::stworzChmurki(int i) {
  auto cloud = std::make_shared<TChmura>();
  cloud->x = static_cast<float>(Rand(0, 800));
  cloud->y = static_cast<float>(Rand(0, 600));
  cloud->dx = 0.4f;
  cloud->dy = 0.4f;
  clouds[static_cast<size_t>(i)] = cloud;
}

void TMapa::usunObrazki() {
  background.clear();
  dotImage.reset();
  for (auto& picture : cloudImages) picture.reset();
}

void TMapa::rysuj(float alpha) {
  SetBlend(ALPHABLEND);
  SetAlpha(alpha);
  SetRotation(0);
  SetScale(1, 1);
  DrawImage2(background, 0, 0);
  rysujStareTrasy(alpha);
  rysujNowaTrase(alpha);
  rysujNazweWioski(alpha);
}

void TMapa::rysujNazweWioski(float alpha) {
  const TPodswietlenie& place = *highlights[static_cast<size_t>(village())];
  const std::string& name = villageNames[static_cast<size_t>(village())];
  SetImageFont(fontComic14);
  // Centres the name under the highlight image, just above its bottom edge.
  const int offset = ImageWidth(highlightImage) / 2 - TextWidth(name) / 2;
  const float x = static_cast<float>(place.x + offset);
  const float y = static_cast<float>(place.y + ImageHeight(highlightImage) - 10);
  SetColor(0, 0, 0);
  // The black shadow sits one pixel down and right at a lower alpha than the white text.
  SetAlpha(alpha - 0.5f);
  DrawText(name, x + 1, y + 1);
  SetColor(255, 255, 255);
  SetAlpha(alpha - 0.1f);
  DrawText(name, x, y);
}

void TMapa::rysujPodswietlenie(float alpha) {
  const TPodswietlenie& place = *highlights[static_cast<size_t>(village())];
  SetBlend(ALPHABLEND);
  // The alpha swings between 0.6 and 1.0 of alpha as highlightPulse advances once per draw.
  SetAlpha(static_cast<float>(0.8 + 0.2 * Sin(highlightPulse)) * alpha);
  SetRotation(0);
  SetScale(1, 1);
  ++highlightPulse;
  DrawImage(highlightImage, static_cast<float>(place.x), static_cast<float>(place.y));
}

void TMapa::wczytajTrasy() {
  TableReader table(season_map::kRouteTable);
  // The table format is: route id, count, then count x, y pairs, repeated until -1.
  for (;;) {
    const int route = table.Next();
    if (route == -1) break;
    const int count = table.Next();
    for (int i = 0; i < count; ++i) {
      auto dot = std::make_shared<TPunkt>();
      dot->x = table.Next();
      dot->y = table.Next();
      dot->route = route;
      routeDots.push_back(dot);
    }
  }
}

// Routes to villages already passed are drawn in full.
void TMapa::rysujStareTrasy(float alpha) {
  SetAlpha(0.9f * alpha);
  SetRotation(0);
  SetScale(1, 1);
  const int v = village();
  for (const auto& dot : routeDots)
    if (dot->route < v) DrawImage(dotImage, static_cast<float>(dot->x), static_cast<float>(dot->y));
}

// k is a dot's index within the current route. Dot k appears once its age passes 30 + 15k frames,
// so the first dot appears on the 32nd draw and the second 15 frames later. The sound plays while
// a dot's alpha is still under 0.5, which is its first ten frames after it appears.
void TMapa::rysujNowaTrase(float alpha) {
  const int v = village();
  int k = 0;
  for (const auto& dot : routeDots) {
    if (dot->route != v) continue;
    if (dot->age > 30 + 15 * k) {
      dot->alpha += 0.05f;
      dot->scale = 1.0f;
      SetAlpha(dot->alpha * alpha);
      SetScale(dot->scale, dot->scale);
      DrawImage(dotImage, static_cast<float>(dot->x), static_cast<float>(dot->y));
      if (dot->alpha < 0.5f) zrobPik();
    }
    // Age also grows before a dot is shown, which is what staggers the dots.
    ++dot->age;
    ++k;
  }
}

// Moves each cloud and wraps it. A cloud that leaves the right edge restarts left of the screen at
// a lower random y, and one that leaves the bottom restarts above the screen at a random shift to
// the right.
void TMapa::przesunChmury() {
  for (int i = 0; i < kClouds; ++i) {
    TChmura& cloud = *clouds[static_cast<size_t>(i)];
    const TImage& picture = cloudImages[static_cast<size_t>(i % kCloudPictures)];
    cloud.x += cloud.dx;
    cloud.y += cloud.dy;
    if (cloud.x > 800) {
      cloud.x = static_cast<float>(-2 * ImageWidth(picture));
      cloud.y += static_cast<float>(Rand(0, 200));
    }
    // Sees the y the first wrap may just have moved.
    if (cloud.y > 600) {
      cloud.y = static_cast<float>(-2 * ImageHeight(picture));
      cloud.x += static_cast<float>(Rand(0, 200));
    }
  }
}

void TMapa::rysujChmury(float alpha) {
  SetBlend(ALPHABLEND);
  SetAlpha(0.5f * alpha);
  SetRotation(0);
  // Clouds are drawn at double scale, which is why the wrap puts them at minus twice the image
  // size, fully off screen.
  SetScale(2, 2);
  for (int i = 0; i < kClouds; ++i) {
    const TChmura& cloud = *clouds[static_cast<size_t>(i)];
    DrawImage(cloudImages[static_cast<size_t>(i % kCloudPictures)], cloud.x, cloud.y);
  }
}

void TMapa::rysujLevel(float alpha) {
  SetBlend(ALPHABLEND);
  SetAlpha(alpha);
  SetRotation(0);
  SetScale(1, 1);
  DrawImage(levelLabel, 20, 15);
  const int n = mapPosition + 1;
  const float xd = static_cast<float>(ImageWidth(levelLabel) + 35);
  // The number is n = mapPosition + 1. Below 9 it is one digit frame; otherwise it is two. For
  // example, mapPosition 14 gives 15, drawn as frames 1 and 5 with the second 20 pixels to the
  // right, matching the 20-pixel digit cells.
  if (mapPosition < 9) {
    DrawImage(digits, xd, 13, n);
  } else {
    DrawImage(digits, xd, 13, n / 10);
    DrawImage(digits, xd + 20, 13, n % 10);
  }
}

void TMapa::prepare() {
  // The highlight picture is chosen by village, numbered from 1.
  highlightImage = LoadImage("gfx/mapa/d-" + std::to_string(village() + 1) + ".png", -1);
  wylosujKominy();
  for (int i = 0; i < kClouds; ++i) stworzChmurki(i);
}

void pokazMape() {
  float a = 0.0f;
  mapa->prepare();
  menu->ustawPozycje(1);
  FlushKeys();
  FlushMouse();
  mapa->zagrajMuzyczke();
  mapa->przygotujKanalDlaPik();
  int clicks = 0;
  lvlGoals->boardImage = LoadImage("gfx/inne/tablica.png", -1);
  MidHandleImage(lvlGoals->boardImage);
  // Resetting boardAlpha makes the goals board fade in from nothing when the second press shows
  // it.
  lvlGoals->boardAlpha = 0.0f;

  // No Cls: the map fades in over the last frame shown.
  while (clicks < 2) {
    a = std::fmin(a + 0.1f, 1.0f);
    DrawMapScene(a);
    menu->sprawdzOnOver();
    menu->rysuj();
    SetImageFont(fontComic14);
    SetColor(0, 0, 0);
    SetAlpha(0.5f);
    DrawText("Click mouse or press any key.", 305, 561);
    SetColor(255, 255, 255);
    SetAlpha(0.9f);
    DrawText("Click mouse or press any key.", 304, 560);
    // After the first press, the goals board is drawn over the map on every frame.
    if (clicks == 1) lvlGoals->wyswietlTablice();
    myszka->rysuj(0.5f, 1.0f);
    // Both are polled every frame; a key and a click together count once.
    const bool typed = GetChar() != 0;
    const bool clicked = MouseHit(1) != 0;
    if (typed || clicked) {
      ++clicks;
      // A press while the pointer is over the menu ends the loop at once.
      if (menu->hover != 0) clicks = 2;
    }
    EndFrame(-1);
  }

  // Every third level the next level music loads behind the loading picture, however the
  // map was left.
  const int level = poziomAdv->level;
  // Levels 0, 3, 6 and so on load music (level / 3) % 2: level 0 loads 0, level 3 loads 1, level 6
  // loads 0 again. The loading picture is drawn on two frames in a row before the load.
  if (level % 3 == 0) {
    TImage plate = LoadImage("gfx/inne/loading2.png", -1);
    MidHandleImage(plate);
    SetAlpha(1.0f);
    SetRotation(0);
    SetScale(1, 1);
    DrawImage(plate, 400, 300);
    EndFrame(-1);
    DrawImage(plate, 400, 300);
    EndFrame(-1);
    poziom->wgrajMuze((level / 3) % 2);
  }

  // Leaving through the menu marks it clicked and skips the fade.
  if (menu->hover != 0) {
    menu->clicked = 1;
  } else {
    float b = 0.0f;
    a = 1.0f;
    SetClsColor(0, 0, 0);
    // Runs until the map is fully faded out and the henhouse fully faded in, which from 1 and 0 in
    // steps of 0.05 takes about 21 frames.
    while (a >= 0.0f || b < 1.0f) {
      Cls();
      DrawMapScene(a);
      a -= 0.05f;
      kurnik->rysuj(b);
      b += 0.05f;
      EndFrame(-1);
    }
  }

  // Frees the village's highlight image, which the next prepare loads again, and stops the music
  // and dot sound.
  mapa->highlightImage.reset();
  mapa->wylaczDzwieki();
}
