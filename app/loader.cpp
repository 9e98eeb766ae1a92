#include "app/loader.h"

#include "frontend/logo.h"
#include "common/options.h"
#include "common/screen_frame.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

constexpr int kPictureX = 272;
constexpr int kPictureY = 218;
constexpr int kBarX = 313;
constexpr int kBarY = 332;
constexpr double kBarWidth = 184;
constexpr int kBarHeight = 17;

// The whole screen at brightness a: 1 while loading, falling to 0 as it fades out.
void DrawLoadingScreen(const TLoader& screen, double a) {
  SetAlpha(static_cast<float>(a));
  SetClsColor(static_cast<int>(84 * a), static_cast<int>(66 * a), static_cast<int>(52 * a));
  Cls();
  SetBlend(ALPHABLEND);
  DrawImage(screen.obraz, kPictureX, kPictureY);
  SetColor(255, 255, 255);
  SetImageFont(fontComic14);
  DrawShadowedText(kLoaderCreditLine, 400, 375, nullptr, 1, 255, 255, 255);
  SetAlpha(static_cast<float>(0.6 * a));
  DrawRect(kBarX, kBarY, static_cast<float>(kBarWidth * screen.postep / screen.kroki), kBarHeight);
}

}  // namespace

TLoader::TLoader() { obraz = LoadImage("gfx/inne/loading2.png", -1); }

void TLoader::logoCoolSfx() {
  const TSound sound = LoadSound("sfx/inne/intr.ogg", 0);
  // Nobody stops the intro sound: it plays out under the logo.
  const TChannel channel = PlaySound(sound);
  SetChannelVolume(channel, static_cast<float>(0.6 * musicVol));
  Logo();
}

void TLoader::finish() {
  double a = 1.0;
  while (a > 0) {
    // A float step: the tenth frame lands just below zero and shows plain black.
    a -= 0.1f;
    DrawLoadingScreen(*this, a);
    EndFrame();
  }
  obraz.reset();
  logoCoolSfx();
}

void TLoader::rysuj() { DrawLoadingScreen(*this, 1.0); }

void TLoader::add() { postep = postep + 1; }

void TLoader::update() {
  add();
  rysuj();
  EndFrame();
}
