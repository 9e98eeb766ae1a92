// The career's bonus round of the egg-throwing game, with the scene drawing, the throw cycle
// and the boards that Free Hit shares.
#include <algorithm>
#include <cstdint>
#include <string>

#include "eggs/level_state.h"
#include "eggs/score.h"
#include "common/clouds.h"
#include "common/cursor.h"
#include "common/save_ranges.h"
#include "common/screen_frame.h"
#include "common/shadowed_text.h"
#include "minigames/reticle.h"
#include "minigames/target.h"
#include "minigames/target_controls.h"
#include "minigames/target_game.h"
#include "minigames/target_scenery.h"
#include "minigames/thrown_egg.h"
#include "minigames/target_drawing.h"
#include "platform/platform.h"

namespace {

// This is the number of eggs at a round's start and in each purchase. Oddalanie also moves the
// target only while fewer than this many eggs have been thrown.
constexpr int kEggsPerTray = 5;
// Each round starts buying at 200; every purchase adds kEggPriceRise, so trays cost 200, 300, 400
// and so on.
constexpr int kFirstEggPrice = 200;
constexpr int kEggPriceRise = 100;
constexpr float kStrengthSpeed = 250.0f;  // position units a second
// The scatter slider moves at this speed plus the strength reading (0..300). A strength pointer
// left in the middle therefore sweeps the scatter slider at 50 + 150 = 200 units a second.
constexpr float kScatterBaseSpeed = 50.0f;
constexpr int kMaxPointsPerEgg = 100;
// A badge needs more than this many points per egg thrown; for five eggs that means more than 450
// points.
constexpr int kBadgePointsPerEgg = 90;
const char* const kBoardPicture = "gfx/inne/tablica.png";

// The handle is moved to the middle, so DrawImage coordinates for these pictures are their
// centres.
TImage LoadCentred(const std::string& path, int flags) {
  TImage image = LoadImage(path, flags);
  MidHandleImage(image);
  return image;
}

void WhitePlainDrawing(float alpha) {
  PlainDrawing(alpha);
  SetColor(255, 255, 255);
}

void WhiteText(const std::string& text, int x, int y, const TImageFont& font, int align = 0) {
  DrawShadowedText(text, x, y, font, align, 255, 255, 255);
}

// A label that lights up green while hovered.
void Label(const std::string& text, int x, int y, bool hovered) {
  if (hovered)
    DrawShadowedText(text, x, y, fontComic24, 0, 150, 255, 150);
  else
    WhiteText(text, x, y, fontComic24);
}

}  // namespace

// Only medalImage is loaded without centring, so it is drawn from its corner.
void TTarcza::LoadRoundPictures() {
  aimImage = LoadCentred("gfx/tarcza/fonts/aim.png", -1);
  setStrengthImage = LoadCentred("gfx/tarcza/fonts/set strength.png", -1);
  setScatteringImage = LoadCentred("gfx/tarcza/fonts/set scattering.png", -1);
  frameImage = LoadCentred("gfx/3kubki/ramka.png", -1);
  yesImage = LoadCentred("gfx/3kubki/yes big.png", FILTEREDIMAGE);
  noImage = LoadCentred("gfx/3kubki/no big.png", FILTEREDIMAGE);
  greatShotImage = LoadCentred("gfx/tarcza/fonts/great_shot.png", FILTEREDIMAGE);
  newDistanceImage = LoadCentred("gfx/tarcza/fonts/new_distance.png", FILTEREDIMAGE);
  medalImage = LoadImage("gfx/tarcza/order.png", FILTEREDIMAGE);
}

// The target's own picture is dropped as well, so rozgrywka loads it again through wczytajTarcze
// on the next round.
void TTarcza::DropRoundPictures() {
  for (TImage* picture : {&aimImage, &setStrengthImage, &setScatteringImage, &frameImage, &yesImage,
                          &noImage, &greatShotImage, &newDistanceImage, &medalImage})
    picture->reset();
  target->image.reset();
}

void TTarcza::PrepareThrows() {
  cursor->x = MouseX();
  cursor->y = MouseY();
  cursor->Unlock();
  container->Reset();
  eggsThrown = 0;
  throwPhase = 1;
  buyDialogOpen = 0;
  hoverYes = 0;
  hoverNo = 0;
  eggMoving = 0;
  frameClick_ = 0;
}

// The click is returned and cleared, so one click is used by only one of throwing, opening the buy
// dialog or pressing a dialog button.
int TTarcza::TakeClick() {
  const int click = frameClick_;
  frameClick_ = 0;
  return click;
}

// The three clicks of a throw: aim locks the reticle and starts the strength slider, strength
// locks it and starts scatter, and scatter throws the egg.
void TTarcza::AdvanceThrow() {
  switch (throwPhase) {
    case 1:
      cursor->Lock();
      strengthBar->Unlock();
      throwPhase = 2;
      return;
    case 2:
      strengthBar->Lock();
      scatterBar->Unlock();
      throwPhase = 3;
      return;
    default: {
      cursor->Unlock();
      scatterBar->Lock();
      container->RemoveEgg();
      const double alpha = GetAlphaAngle(startY, target->distance, *cursor);
      const double beta =
          getBetaAngle(startX, target->distance, *cursor) + scatterBar->GetScaledPosition(2, 0);
      const int strength = static_cast<int>(strengthBar->GetScaledPosition(300, 1));
      // The throw is skipped, though the tray loses an egg, if every egg in the list has already
      // been thrown.
      if (eggsThrown < static_cast<int>(eggs.size())) {
        eggs[static_cast<size_t>(eggsThrown)]->ThrowEgg(
            static_cast<float>(alpha), static_cast<float>(beta), static_cast<float>(strength));
        ++eggsThrown;
      }
      throwPhase = 1;
    }
  }
}

void TTarcza::MoveSliders() {
  // The strength slider is locked by the time scatter runs, so the scatter speed follows the
  // strength the player chose.
  scatterBar->Move(kScatterBaseSpeed + strengthBar->GetScaledPosition(300, 1));
  strengthBar->Move(kStrengthSpeed);
}

// Eggs that flew past the target are painted before it so they appear behind it; the rest are
// painted over it.
void TTarcza::PaintEggsAndTarget() {
  background->Paint();
  for (const auto& egg : eggs)
    if ((egg->flying || egg->landed) && egg->homerun) egg->Paint();
  target->Paint();
  for (const auto& egg : eggs)
    if ((egg->flying || egg->landed) && !egg->homerun) egg->Paint();
}

void TTarcza::PaintPlayingField() {
  PaintEggsAndTarget();
  scatterBar->Paint();
  strengthBar->Paint();
  background->PaintChair();
  container->Paint();
  background->PaintPoints(lastResult);
  punkty->wyswietl(1);
}

int TTarcza::DrawObjects(int, int showKeys) {
  PaintPlayingField();
  punkty->wyswietlKase();

  SetImageFont(fontComic16);
  WhitePlainDrawing(1.0f);
  if (throwPhase == 1) {
    const bool eggsLeft = eggsThrown < static_cast<int>(eggs.size());
    // The aim prompt shows before the first throw, or once the last thrown egg has landed and eggs
    // remain; it does not show while that egg is still in flight.
    const bool lastLanded =
        eggsThrown > 0 && eggs[static_cast<size_t>(eggsThrown - 1)]->landed != 0;
    if (eggsThrown == 0 || (lastLanded && eggsLeft)) DrawImage(aimImage, 440, 475);
  } else if (throwPhase == 2) {
    DrawImage(setStrengthImage, 440, 480);
  } else {
    DrawImage(setScatteringImage, 440, 480);
  }
  if (buyDialogOpen) DrawBuyDialog();
  if (showKeys != 0) {
    WhiteText("Key Up: increase distance", 450, 530, nullptr);
    WhiteText("Key Down: decrease distance", 450, 550, nullptr);
  }
  if (showMenuButton == 1) menuButton->rysuj();
  cursor->Paint();
  return 0;
}

int TTarcza::DrawBuyDialog() {
  WhitePlainDrawing(1.0f);
  DrawImage(frameImage, 400, 300);
  WhiteText("Do you want to buy more eggs for $" + std::to_string(eggPrice), 400, 240, fontComic24,
            1);
  // A hovered button is tinted and scaled by 1.2 for its own draw, then the colour and scale are
  // restored.
  const auto button = [](const TImage& image, float x, bool hovered, int r, int g, int b) {
    if (hovered) {
      SetColor(r, g, b);
      SetScale(1.2f, 1.2f);
    }
    DrawImage(image, x, 322);
    SetColor(255, 255, 255);
    SetScale(1, 1);
  };
  button(noImage, 318, hoverNo != 0, 255, 50, 50);
  button(yesImage, 478, hoverYes != 0, 150, 255, 150);
  return 0;
}

// No is tested before Yes, using the reticle's image at the mouse position. Leaving both buttons
// clears both hover flags.
int TTarcza::CheckBuyDialog() {
  const float px = static_cast<float>(MouseX());
  const float py = static_cast<float>(MouseY());
  if (ImagesCollide(cursor->image, px, py, 0, noImage, 318, 322, 0)) {
    hoverNo = 1;
    if (TakeClick()) {
      buyDialogOpen = 0;
      return 1;
    }
    return 0;
  }
  if (ImagesCollide(cursor->image, px, py, 0, yesImage, 478, 322, 0)) {
    hoverYes = 1;
    if (TakeClick()) {
      buyDialogOpen = 0;
      // Five new eggs are appended and eggsThrown is unchanged, so the next throw uses the first
      // new egg.
      for (int i = 0; i < kEggsPerTray; ++i) eggs.push_back(TEgg::Constructor(target, 1));
      container->Reset();
      // Bought on credit: the cash may go below 0 and is shown as 0 until earned back.
      AddPoints(punkty->money, -eggPrice);
      // The next purchase in this round costs 100 more.
      eggPrice += kEggPriceRise;
    }
    return 0;
  }
  hoverYes = 0;
  hoverNo = 0;
  return 0;
}

// This call blocks and redraws the scene without moving anything. For the first 500 ms the scale
// grows as t / 333, reaching about 1.5, while the banner makes one full turn; after that it holds
// at scale 1.5 until durationMs.
void TTarcza::ShowBanner(const TImage& banner, int64_t durationMs) {
  const int64_t start = MilliSecs64();
  for (int64_t t = 0; t < durationMs; t = MilliSecs64() - start) {
    Cls();
    SetAlpha(1.0f);
    DrawObjects(0, 0);
    WhitePlainDrawing(1.0f);
    if (t < 500) {
      const float scale = static_cast<float>(t) / 333.0f;
      SetScale(scale, scale);
      SetRotation(static_cast<float>(t) / 500.0f * 360.0f);
    } else {
      SetScale(1.5f, 1.5f);
    }
    DrawImage(banner, 450, 150);
    SetRotation(0);
    SetScale(1, 1);
    EndFrame();
  }
}

int TTarcza::Oddalanie() {
  ShowBanner(greatShotImage, 1000);
  // A move needs the target to be no farther than its farthest allowed step and fewer than five
  // eggs thrown. It then advances a random 1..(farthest - steps + 1) steps; for example, farthest
  // 4 and steps 2 give 1 to 3.
  const int farthest = target->maxStepsFor(poziomAdv->difficulty, poziomAdv->level);
  if (target->distance <= kTargetStartDistance + kTargetDistanceStep * farthest &&
      eggsThrown < kEggsPerTray) {
    ShowBanner(newDistanceImage, 2000);
    const int n = Rand(1, farthest - target->steps() + 1);
    for (int i = 0; i < n; ++i) target->IncreaseDistance();
    // The splats already on the target go with it.
    for (const auto& egg : eggs)
      if (egg->landed && !egg->onGround) egg->depth += static_cast<float>(kTargetDistanceStep * n);
  }
  return 0;
}

// The loop blocks until Resume or Quit to menu is clicked. The hit boxes are built from the
// labels' text sizes and tested at the mouse moved by the reticle's half size. The board fades in
// by 0.1 a frame, so it is fully shown after ten frames. A click outside both labels is flushed
// and ignored.
int TTarcza::pokazTabliceResume() {
  TImage board = LoadCentred(kBoardPicture, -1);
  float boardAlpha = 0.0f;
  FlushKeys();
  FlushMouse();
  SetImageFont(fontComic24);
  const int textHeight = TextHeight("Resume");
  const int resumeRight = 250 + TextWidth("Resume");
  const int quitRight = 390 + TextWidth("Quit to menu");
  for (;;) {
    SetImageFont(fontComic24);
    const int px = MouseX() + cursor->halfWidth;
    const int py = MouseY() + cursor->halfHeight;
    const bool inRow = 260 < py && py < 260 + textHeight;
    const bool overResume = inRow && 250 < px && px < resumeRight;
    const bool overQuit = inRow && 390 < px && px < quitRight;

    Cls();
    PaintPlayingField();
    boardAlpha = std::min(boardAlpha + 0.1f, 1.0f);
    WhitePlainDrawing(boardAlpha);
    DrawImage(board, 400, 310);
    Label("Resume", 250, 260, overResume);
    Label("Quit to menu", 390, 260, overQuit);
    WhiteText("If you quit, you may resume later,", 270, 320, fontComic16);
    WhiteText("but you'll lost progres in Vev Idi Zazeza.", 245, 345, fontComic16);
    cursor->Paint();
    EndFrame();

    if (MouseDown(1)) {
      if (overQuit) return 1;
      if (overResume) return 0;
      FlushMouse();
    }
  }
}

int TTarcza::pokazTablice() {
  TImage board = LoadCentred(kBoardPicture, FILTEREDIMAGE);
  bool badgeShown = false;
  // A badge is awarded when the round's points are more than 90 times the eggs thrown, and it is
  // counted into iloscOdznak at once.
  if (roundPoints > kBadgePointsPerEgg * eggsThrown) {
    ++iloscOdznak;
    badgeShown = true;
  }
  // More than six badges squeeze the row into 330 pixels; ten badges give a 33-pixel spacing.
  const int spacing = iloscOdznak > 6 ? 330 / iloscOdznak : 55;
  float boardAlpha = 0.0f;
  float badgeAlpha = 1.0f;
  const int64_t start = MilliSecs64();
  FlushKeys();
  FlushMouse();
  for (;;) {
    Cls();
    DrawObjects(0, 0);
    boardAlpha = std::min(boardAlpha + 0.1f, 1.0f);
    WhitePlainDrawing(boardAlpha);
    DrawImage(board, 400, 310);
    WhiteText("Vev idi zazeza", 400, 200, fontComic24, 1);
    WhiteText("summary", 400, 230, fontComic24, 1);
    WhiteText("Maximum possible score: " + std::to_string(kMaxPointsPerEgg * eggsThrown), 225, 270,
              fontComic16);
    WhiteText("You scored: " + std::to_string(roundPoints), 225, 290, fontComic16);
    WhiteText("You used " + std::to_string(eggsThrown) + " eggs", 225, 310, fontComic16);
    // A new badge is shown with its text for 3 s. It then fades by 0.05 a frame, which takes 20
    // frames, before the badge row takes its place.
    if (badgeShown) {
      if (boardAlpha >= 1.0f) SetAlpha(badgeAlpha);
      WhiteText("You got VudizIzo badge", 225, 350, fontComic16);
      DrawImage(medalImage, 430, 340);
      SetAlpha(1.0f);
      if (MilliSecs64() - start >= 3000) {
        badgeAlpha -= 0.05f;
        if (badgeAlpha <= 0.0f) badgeShown = false;
      }
    } else {
      SetAlpha(boardAlpha);
      // The row draws every badge but the last at the board's alpha. The newest one is drawn at
      // badgeAlpha, which rises again from where the fade left it.
      for (int i = 1; i < iloscOdznak; ++i)
        DrawImage(medalImage, static_cast<float>(220 + (i - 1) * spacing), 350);
      badgeAlpha += 0.05f;
      if (iloscOdznak >= 1) {
        SetAlpha(badgeAlpha);
        DrawImage(medalImage, static_cast<float>(220 + (iloscOdznak - 1) * spacing), 350);
      }
      SetAlpha(1.0f);
    }
    EndFrame();
    // Any key or left click closes the board. Keys and clicks were flushed before the loop, so
    // earlier input does not count.
    if (GetChar() != 0 || MouseHit(1) != 0) return 1;
  }
}

int TTarcza::rozgrywka() {
  FlushKeys();
  FlushMouse();
  showMenuButton = 1;
  menuButton->clicked = 0;
  target->wczytajTarcze();
  LoadRoundPictures();
  for (int i = 0; i < kEggsPerTray; ++i) eggs.push_back(TEgg::Constructor(target, 1));
  PrepareThrows();
  target->setUpPosition();
  eggPrice = kFirstEggPrice;
  roundPoints = 0;
  winningsPaid = 0;
  // No pop-up left over from an earlier game.
  lastResult = 0;

  bool over = false;
  while (!over) {
    // A click is read once a frame. It advances the throw only if no egg moved last frame, an egg
    // is left to throw and the Menu button is not clicked.
    frameClick_ = MouseHit(1);
    if (frameClick_ && !eggMoving && eggsThrown < static_cast<int>(eggs.size()) &&
        menuButton->clicked == 0) {
      TakeClick();
      AdvanceThrow();
    }
    // The flag is cleared here and set again by the flight loop below, so the next frame's click
    // check uses this frame's flight.
    eggMoving = 0;

    if (menuButton->clicked) {
      menuButton->clicked = 0;
      if (pokazTabliceResume() == 1) {
        // Quitting takes the round's points back from both score and money, so the round gives
        // nothing.
        AddPoints(punkty->score, -roundPoints);
        AddPoints(punkty->money, -roundPoints);
        winningsPaid = 0;
        over = true;
        menu->clicked = 1;
      } else {
        menu->clicked = 0;
      }
      FlushMouse();
      FlushKeys();
      frameClick_ = 0;
    }

    chmurki->Przesun();
    MoveSliders();

    bool eggFlying = false;
    for (size_t i = 0; i < eggs.size(); ++i) {
      const auto egg = eggs[i];
      if (!egg->flying) continue;
      eggFlying = true;
      lastResult = egg->CheckCollisions();
      if (lastResult == kHitBullsEye) Oddalanie();
      egg->Move();
      eggMoving = 1;
      // The payment is ten times the hit code. A negative code lowers score, money and
      // roundPoints, but not winningsPaid.
      const int payment = 10 * lastResult;
      AddPoints(punkty->score, payment);
      AddPoints(punkty->money, payment);
      roundPoints += payment;
      if (payment > 0) winningsPaid += payment;
    }

    Cls();
    DrawObjects(0, 0);
    EndFrame();

    // The last egg in the list lands only after every egg is thrown, so the throw branch above did
    // not use this click.
    if (!buyDialogOpen && !eggs.empty() && eggs.back()->landed && TakeClick()) buyDialogOpen = 1;
    // A click on No ends the round with the summary board.
    if (buyDialogOpen && CheckBuyDialog() == 1) {
      pokazTablice();
      over = true;
    }
    // The Menu button is tested only while no egg flies. Esc opens the pause board only between
    // throws, in the aim phase.
    if (!eggFlying) menuButton->sprawdzOnOver(cursor->halfWidth, cursor->halfHeight);
    if (KeyHit(KEY_ESCAPE) && !eggFlying && throwPhase == 1) menuButton->clicked = 1;
  }

  EndRound();
  return 0;
}

void TTarcza::EndRound() {
  scatterBar->Reset();
  strengthBar->Reset();
  // An Esc that closed the summary must not leave the next target game at once.
  menuButton->clicked = 0;
  eggs.clear();
  DropRoundPictures();
}
