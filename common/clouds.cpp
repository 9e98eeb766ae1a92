/*
 * Keeps the drifting clouds in a list. wczytajGrafe loads three pictures and adds nine clouds
 * through DodajChmurke. Przesun lets each cloud move once, and Rysuj paints them in list order, so
 * later clouds cover earlier ones. Each cloud keeps its own timer and steps 0.1 pixel right only
 * when its delay has passed. On reaching the screen width it jumps back to just past the left
 * edge.
 */
#include "common/clouds.h"

#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/timer.h"

const std::string PathBmpCloud1 = "gfx/tarcza/backgrounds/chmurka1.png";
const std::string PathBmpCloud2 = "gfx/tarcza/backgrounds/chmurka2.png";
const std::string PathBmpCloud3 = "gfx/tarcza/backgrounds/chmurka3.png";

std::shared_ptr<TCloud> TCloud::Constructor(const TImage& image, float delay, int x, int y) {
  auto cloud = std::make_shared<TCloud>();
  cloud->image = image;
  cloud->opoznienie = delay;
  cloud->lastMove = MilliSecs();
  // The given point is the centre. For a 100x60 picture placed at (233, 55), the top-left corner
  // becomes (183, 25).
  cloud->y = y - ImageHeight(image) / 2;
  cloud->x = static_cast<float>(x - ImageWidth(image) / 2);
  return cloud;
}

void TCloud::Paint() { DrawImage(image, x, static_cast<float>(y), 0); }

void TCloud::Move() {
  // The timer resets only when a step is taken. With delay 500, a cloud moves 0.1 pixel at most
  // every half second, however often this is called.
  if (static_cast<float>(MilliSecs() - lastMove) >= opoznienie) {
    lastMove = MilliSecs();
    x = x + 0.1f;
    // The cloud restarts at minus its width, so it slides in from fully hidden.
    if (x >= static_cast<float>(GraphicsWidth())) x = static_cast<float>(-ImageWidth(image));
  }
}

void TChmurki::Rysuj() {
  SetBlend(ALPHABLEND);
  SetAlpha(1.0f);
  SetTransform(0, 1, 1);
  for (const auto& cloud : clouds) {
    // After the loop, current is left pointing at the last cloud in the list.
    current = cloud;
    cloud->Paint();
  }
}

void TChmurki::DodajChmurke(const TImage& image, int delay, int x, int y) {
  clouds.push_back(TCloud::Constructor(image, static_cast<float>(delay), x, y));
}

void TChmurki::Przesun() {
  for (const auto& cloud : clouds) {
    current = cloud;
    cloud->Move();
  }
}

void TChmurki::wczytajGrafe() {
  const int flags = MASKEDIMAGE | FILTEREDIMAGE | MIPMAPPEDIMAGE;
  images[0] = LoadImage(PathBmpCloud1, flags);
  images[1] = LoadImage(PathBmpCloud2, flags);
  images[2] = LoadImage(PathBmpCloud3, flags);
  struct Placed {
    int picture, delay, x, y;
  };
  // High, middle and low layer: the lower, the slower.
  constexpr Placed kClouds[] = {
      {0, 1, 233, 55},    {0, 1, 532, 75},    {0, 1, 800, 65},
      {1, 100, 100, 130}, {1, 100, 400, 140}, {1, 100, 600, 135},
      {2, 500, 200, 180}, {2, 500, 500, 190}, {2, 500, 770, 185},
  };
  for (const Placed& c : kClouds) DodajChmurke(images[c.picture], c.delay, c.x, c.y);
}
