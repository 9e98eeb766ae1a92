#include "eggs/ingame_screens.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "eggs/classic_levels.h"
#include "eggs/egg.h"
#include "eggs/gutters.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "common/effects.h"
#include "common/options.h"
#include "common/save_ranges.h"
#include "common/screen_frame.h"
#include "common/screen_rect.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

const char* const kBoardPicture = "gfx/inne/tablica.png";

void UpdateHens() {
  for (const auto& hen : listaKur) hen->update();
}

// The classic HUD (level number, running total) or the career one (clock, level points).
void DrawHud(bool classic) {
  if (classic) {
    poziom->wyswietlLevel();
    punkty->wyswietl(1);
  } else {
    zegar->rysuj();
    punkty->wyswietl(0);
  }
}

// The scene under the get-ready screen: no gutters, eggs or broken-egg effects.
void DrawGetReadyScene(int mode) {
  kurnik->rysuj(1.0f);
  gracz->rysuj();
  UpdateHens();
  gracz->rysujKoszyk();
  DrawHud(mode == kClassicPlay);
  zycia->rysuj();
}

bool TypedOrClicked() { return GetChar() != 0 || MouseHit(1) != 0; }

// The key or click that ended a screen is its own: the play or screen that follows does not
// see it again.
void UseUpInput() {
  FlushKeys();
  FlushMouse();
}

// Play goes on with the pointer where it is now: the hero measures its next motion from here,
// so the way it came here is not taken for a flick.
void HeroSeesThePointerHere() {
  gracz->lastMouseX = MouseX();
  gracz->lastMouseY = MouseY();
}

float StepUp(float value, float step) { return std::min(value + step, 1.0f); }
float StepDown(float value, float step) { return std::max(value - step, 1.0f); }

// One frame of a board fading in by a tenth a frame; returns its new alpha.
float DrawFadingBoard(const TImage& board, float alpha, float x, float y, float scale) {
  alpha = StepUp(alpha, 0.1f);
  SetBlend(ALPHABLEND);
  SetAlpha(alpha);
  SetTransform(0, scale, scale);
  DrawImage(board, x, y);
  return alpha;
}

// The still scene under game over and the new high score: only the hens move. The basket
// goes under the gutters and the hero here; no lives, no clock.
void DrawFrozenScene(int mode) {
  kurnik->rysuj(1.0f);
  UpdateHens();
  for (const auto& egg : listaJajek) egg->rysuj();
  gracz->rysujKoszyk();
  if (mode == kClassicPlay) poziom->wyswietlLevel();
  rynny->rysuj();
  gracz->rysuj();
  punkty->wyswietl(0);
}

// Fades the picture in over the still scene until a typed key or a click.
void ShowOverFrozenScene(int mode, const TImage& picture, float x, float y) {
  float alpha = 0.0f;
  do {
    DrawFrozenScene(mode);
    alpha = StepUp(alpha, 0.1f);
    SetBlend(ALPHABLEND);
    SetAlpha(alpha);
    SetTransform(0, 1, 1);
    DrawImage(picture, x, y);
    EndFrame();
  } while (!TypedOrClicked());
}

}  // namespace

int pokazGetReady(int mode, int showGoals) {
  TImage ready = LoadImage("gfx/inne/ready.png", -1);
  TImage go = LoadImage("gfx/inne/go.png", -1);
  lvlGoals->boardImage = LoadImage(kBoardPicture, -1);
  MidHandleImage(ready);
  MidHandleImage(go);
  MidHandleImage(lvlGoals->boardImage);
  FlushKeys();
  FlushMouse();
  gracz->update();

  if (showGoals > 0) {
    do {
      DrawGetReadyScene(mode);
      lvlGoals->wyswietlTablice();
      EndFrame();
    } while (!TypedOrClicked());
  }
  FlushKeys();
  MouseHit(1);  // a click left from the board does not skip the animation

  float readyAlpha = 0.0f, goAlpha = 0.0f;
  float readyScale = 3.125f, goScale = 3.125f;
  int phase = 0, counter = 0, done = 0;
  bool skipped = false;
  do {
    DrawGetReadyScene(mode);
    if (phase == 0) {
      readyAlpha = StepUp(readyAlpha, 0.034f);
      readyScale = StepDown(readyScale, 0.1f);
    } else if (phase == 1) {
      goAlpha = StepUp(goAlpha, 0.034f);
      readyAlpha -= 0.05f;
      goScale = StepDown(goScale, 0.1f);
    } else {
      goAlpha -= 0.066667f;
      if (goAlpha <= 0.0f) done = 1;
    }
    SetBlend(ALPHABLEND);
    if (readyAlpha > 0.0f) {
      SetAlpha(readyAlpha);
      SetTransform(0, readyScale, readyScale);
      DrawImage(ready, 400, 300);
    }
    if (phase == 1 || phase == 2) {
      SetAlpha(goAlpha);
      SetTransform(0, goScale, goScale);
      DrawImage(go, 400, 300);
    }
    // The scale steps end exactly on 1.0 (the lower bound), so these tests are exact.
    if (readyScale == 1.0f && phase == 0) {
      if (++counter > 30) {
        phase = 1;
        counter = 0;
      }
    }
    if (goScale == 1.0f && phase < 2) {
      if (++counter > 30) phase = 2;
    }
    EndFrame();
    skipped = TypedOrClicked();
  } while (!skipped && done != 1);
  if (skipped) UseUpInput();
  return 0;
}

int wyswietlPauze(int mode) {
  const int64_t launchAgo = int64_t{MilliSecs()} - wyrzutnia->lastLaunch;
  const int64_t stepAgo = int64_t{MilliSecs()} - poziomAdv->speedStepStart;
  do {
    kurnik->rysuj(1.0f);
    punkty->update();
    // Classic and relaxed play show the game's score in the corner, the career its level's.
    punkty->wyswietl(mode == kClassicPlay ? 1 : 0);
    UpdateHens();
    for (const auto& egg : listaJajek) egg->rysuj();
    rynny->rysuj();
    gracz->rysuj();
    zycia->rysuj();
    menu->sprawdzOnOver();
    menu->rysuj();
    SetBlend(ALPHABLEND);
    SetAlpha(1.0f);
    DrawShadowedText("Paused! Press P or click mouse to resume.", 400, 300, fontComic16, 1, 255,
                     255, 255);
    myszka->rysuj(1.0f, 1.0f);
    // Q ends a career level on the spot with its goal reached. The points never go down for
    // it, and outside the career there is no level goal, so Q does nothing there.
    if (KeyHit(KEY_Q) && mode == kCareerPlay) {
      zegar->ustaw(0);
      const auto& goal =
          lvlGoals->goals[static_cast<size_t>(std::clamp(poziomAdv->difficulty, 0, 2))]
                         [static_cast<size_t>(std::clamp(poziomAdv->level, 0, TCele::kLevels - 1))];
      const int d = (goal ? goal->primaryPoints : 0) - punkty->levelScore;
      if (d > 0) {
        AddPoints(punkty->money, d);
        AddPoints(punkty->levelScore, d);
        AddPoints(punkty->score, d);
      }
    }
    EndFrame();
  } while (!KeyHit(KEY_P) && !MouseHit(1));
  wyrzutnia->lastLaunch = static_cast<int>(MilliSecs() - launchAgo);
  poziomAdv->speedStepStart = static_cast<int>(MilliSecs() - stepAgo);
  if (menu->hover == 1) {
    menu->clicked = 1;
    HeroSeesThePointerHere();
  } else {
    gracz->ustawMysz();
  }
  return 0;
}

int pokazTablice(int mode) {
  TImage board = LoadImage(kBoardPicture, -1);
  TTimer timer = CreateTimer(100);
  float alpha = 0.0f;
  FlushKeys();
  MouseHit(1);
  do {
    kurnik->rysuj(1.0f);
    gracz->rysuj();
    punkty->wyswietl(mode == kClassicPlay ? 1 : 0);
    gracz->rysujKoszyk();
    if (mode == kClassicPlay) poziom->wyswietlLevel();
    rynny->rysuj();
    zycia->rysuj();
    alpha = DrawFadingBoard(board, alpha, 40, 50, 1.4f);
    punkty->wyswietlStatystyke(timer);
    EndFrame();
  } while (!TypedOrClicked());
  UseUpInput();
  StopTimer(timer);
  return 0;
}

int pokazTabliceResume(int mode) {
  TImage board = LoadImage(kBoardPicture, -1);
  MidHandleImage(board);
  float alpha = 0.0f;
  FlushKeys();
  FlushMouse();
  for (;;) {
    SetImageFont(fontComic24);
    const int mx = MouseX();
    const int my = MouseY();
    auto over = [mx, my](const std::string& text, int top, const std::string& heightOf) {
      const int half = TextWidth(text) / 2;
      return InsideRect(mx, my, 400 - half, top, 2 * half, TextHeight(heightOf), Edges::Excluded);
    };
    const bool resume = over("Resume", 200, "Resume");
    const bool shop = over("Back to the shop", 235, "Resume");
    const bool quit = over("Quit to menu", 275, "Quit to menu");

    kurnik->rysuj(1.0f);
    gracz->rysuj();
    gracz->rysujKoszyk();
    DrawHud(mode == kClassicResumeBoard);
    rynny->rysuj();
    zycia->rysuj();
    alpha = DrawFadingBoard(board, alpha, 400, 310, 1.0f);
    auto answer = [](const std::string& text, int y, bool hovered) {
      if (hovered) {
        DrawShadowedText(text, 400, y, fontComic24, 1, 150, 255, 150);
      } else {
        DrawShadowedText(text, 400, y, fontComic24, 1, 255, 255, 255);
      }
    };
    answer("Resume", 200, resume);
    if (mode == kCareerLostBoard) answer("Back to the shop", 235, shop);
    answer("Quit to menu", 275, quit);
    SetImageFont(fontComic16);
    if (mode == kCareerLostBoard) {
      DrawShadowedText("You lost! You can resume from", 270, 320, nullptr, 0, 255, 255, 255);
      DrawShadowedText("the start of this level.", 265, 345, nullptr, 0, 255, 255, 255);
    } else {
      DrawShadowedText("If you quit, you can come", 400, 320, nullptr, 1, 255, 255, 255);
      DrawShadowedText("back to the same level.", 400, 345, nullptr, 1, 255, 255, 255);
    }
    myszka->rysuj(1.0f, 1.0f);
    EndFrame();

    // Only a press that begins over an answer counts: a press held elsewhere is forgotten.
    const bool down = MouseDown(1) != 0;
    int chosen = -1;
    if (down && quit) {
      chosen = kQuitToMenuAnswer;
    } else if (down && shop && mode == kCareerLostBoard) {
      chosen = kBackToShopAnswer;
    } else if (down && resume) {
      chosen = kResumeAnswer;
    }
    if (chosen < 0) {
      if (down) FlushMouse();
      continue;
    }
    // The answering press, and any key hit while the board was up, stay with the board.
    UseUpInput();
    if (chosen == kResumeAnswer) {
      if (mode == kCareerQuitBoard || mode == kCareerLostBoard) {
        gracz->ustawMysz();  // the pointer back in the middle
      } else {
        HeroSeesThePointerHere();
      }
    }
    return chosen;
  }
}

int pokazGameOver(int mode) {
  TImage picture = LoadImage("gfx/inne/game-over.png", -1);
  TSound sound = LoadSound("sfx/inne/gameover1.ogg", 0);
  FlushKeys();
  FlushMouse();
  // Back to the centre without an update, so he keeps his picture; off the corners he has
  // no basket to draw.
  gracz->progress = 0.0f;
  gracz->position = 5;
  gracz->target = 5;
  gracz->directCommand = 0;
  poziom->stopMusic();
  // Played whatever the effects volume, unlike the game's other effects.
  PlayEffect(sound);
  ShowOverFrozenScene(mode, picture, 272, 330);
  return 0;
}

int pokazNewHiscore(int mode) {
  TSound sound = LoadSound("sfx/inne/hiscore1.ogg", 0);
  TImage picture = LoadImage("gfx/inne/new-hiscore.png", -1);
  MidHandleImage(picture);
  FlushKeys();
  FlushMouse();
  PlayEffect(sound);
  ShowOverFrozenScene(mode, picture, 400, 300);
  return 0;
}
