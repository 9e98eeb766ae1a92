/*
 * Builds the main menu and runs it a frame at a time: the constructor places six entries,
 * Konstruktor adds the background pictures, Rysuj draws, and SprawdzPrzyciski reads the pointer
 * and keys. Lock and Unlock turn the entries off and on; while locked, SprawdzPrzyciski answers -1
 * and only the frame is drawn.
 */
#include "common/main_menu.h"

#include "common/clouds.h"
#include "common/cursor.h"
#include "common/fades.h"
#include "platform/draw.h"
#include "platform/input.h"

void wczytajGrafeStartScreen() {
  bmpBt0 = LoadImage("gfx/start/start.png", FILTEREDIMAGE);
  bmpBt1 = LoadImage("gfx/start/career.png", FILTEREDIMAGE);
  bmpBt2 = LoadImage("gfx/start/classic.png", FILTEREDIMAGE);
  bmpBt3 = LoadImage("gfx/start/relaxed.png", FILTEREDIMAGE);
  bmpBt4 = LoadImage("gfx/start/options.png", FILTEREDIMAGE);
  bmpBt5 = LoadImage("gfx/start/high_scores.png", FILTEREDIMAGE);
  bmpBt6 = LoadImage("gfx/start/exit.png", FILTEREDIMAGE);
  bmpSP = LoadImage("gfx/start/niebo.jpg", MIPMAPPEDIMAGE);
  bmpFrame = LoadImage("gfx/start/ramka.png", FILTEREDIMAGE);
  bmpBtEasy = LoadImage("gfx/start/easy.png", FILTEREDIMAGE);
  bmpBtMedium = LoadImage("gfx/start/medium.png", FILTEREDIMAGE);
  bmpBtHard = LoadImage("gfx/start/hard.png", FILTEREDIMAGE);
  bmpFP = LoadImage2("gfx/start/", "start_screen", "png", MASKEDIMAGE);
}

TMainMenu::TMainMenu() {
  // Entries sit on x = 400, from y 220 to 520. Each switch starts at the position that matches its
  // default value (mode 1, difficulty 2), so its face and value agree before any step.
  przyciski[kStart] = TPrzycisk::KonstruktorPrzycisk(bmpBt0, 400, 220);
  przyciski[kModeSwitch] = TPrzelacznik::KonstruktorPrzelacznik(
      bmpBt1, bmpBt2, bmpBt3, 400, 280, TPrzelacznik::kModeSwitch, 1, 0, 7, 7);
  przyciski[kDifficultySwitch] = TPrzelacznik::KonstruktorPrzelacznik(
      bmpBtEasy, bmpBtMedium, bmpBtHard, 400, 343, TPrzelacznik::kDifficultySwitch, 2, 0, 10, 10);
  przyciski[kOptions] = TPrzycisk::KonstruktorPrzycisk(bmpBt4, 400, 400);
  przyciski[kHighScores] = TPrzycisk::KonstruktorPrzycisk(bmpBt5, 400, 460);
  przyciski[kExit] = TPrzycisk::KonstruktorPrzycisk(bmpBt6, 400, 520);
}

std::shared_ptr<TMainMenu> TMainMenu::Konstruktor(const TTiledPicture& tlo, const TImage& niebo,
                                                  const TImage& ramka) {
  auto m = std::make_shared<TMainMenu>();
  m->tlo = tlo;
  m->niebo = niebo;
  m->ramka = ramka;
  // The y that Rysuj gives the frame is where its bottom lands, and scaling stretches it upward
  // from there.
  SetImageHandle(ramka, 147, 423);
  return m;
}

void TMainMenu::Lock() {
  // With every highlight cleared, Enter and Space do nothing after Unlock until the pointer or an
  // arrow key highlights an entry.
  ResetujPrzyciski();
  zablokowany = 1;
  pokazPrzyciski = 0;
}

void TMainMenu::Unlock() {
  zablokowany = 0;
  pokazPrzyciski = 1;
  krotkaRamka = 0;
}

void TMainMenu::ResetujPrzyciski() {
  for (const auto& entry : przyciski) entry->Odznacz();
}

void TMainMenu::Podswietl(int i) {
  ResetujPrzyciski();
  przyciski[static_cast<size_t>(i)]->Zaznacz();
}

void TMainMenu::Rysuj(float alpha) {
  SetColor(255, 255, 255);
  SetBlend(ALPHABLEND);
  // The 512x512 sky stretched over the screen.
  SetTransform(0, 1.5625f, 1.171875f);
  DrawImage(niebo, 0, 0, 0);
  // The clouds move once per call, so their speed follows the frame rate.
  chmurki->Przesun();
  chmurki->Rysuj();
  SetBlend(ALPHABLEND);
  SetAlpha(1.0f);
  SetTransform(0, 1, 1);
  DrawImage2(tlo, 0, 0);
  SetAlpha(alpha);
  // With the entries shown, the plain frame has its bottom at 592. While they are hidden, it is
  // either stretched to 1.2 tall with its bottom at 600, or squashed to 0.7 with its bottom at
  // 500.
  if (pokazPrzyciski == 1) {
    DrawImage(ramka, 400, 592, 0);
  } else if (krotkaRamka == 0) {
    SetScale(1.0f, 1.2f);
    DrawImage(ramka, 400, 600, 0);
  } else {
    SetScale(1.0f, 0.7f);
    DrawImage(ramka, 400, 500, 0);
  }
  SetScale(1, 1);
  if (pokazPrzyciski == 1)
    for (const auto& entry : przyciski) entry->Rysuj();
}

int TMainMenu::SprawdzPrzyciski() {
  if (zablokowany == 1) return -1;

  // CzyZaznaczono answers 1 only when the pointer arrives, so the sound plays and the highlight
  // moves once, not every frame.
  for (int i = 0; i < kEntries; ++i) {
    if (przyciski[static_cast<size_t>(i)]->CzyZaznaczono() == 1) {
      if (myszka) myszka->onOverPlay(i, 0);
      Podswietl(i);
      aktywny = i;
      break;
    }
  }

  // Every arrow key is asked each frame, so that no press waits for a later frame.
  if (KeyHit(KEY_DOWN) != 0) {
    aktywny = aktywny >= kEntries - 1 ? 0 : aktywny + 1;
    Podswietl(aktywny);
    if (myszka) myszka->onOverPlay(aktywny, 0);
  }
  if (KeyHit(KEY_UP) != 0) {
    aktywny = aktywny <= 0 ? kEntries - 1 : aktywny - 1;
    Podswietl(aktywny);
    if (myszka) myszka->onOverPlay(aktywny, 0);
  }

  // A click on a switch steps it and the scan goes on; only a plain button returns its index.
  if (MouseHit(1) != 0) {
    for (int i = 0; i < kEntries; ++i) {
      const auto& entry = przyciski[static_cast<size_t>(i)];
      if (entry->KolidujeZKursorem() == 0) continue;
      if (!dynamic_cast<TPrzelacznik*>(entry.get())) return i;
      entry->NastepnaPozycja();
    }
  }

  // Space is not asked when Enter was hit: a press of both counts once.
  if (KeyHit(KEY_ENTER) != 0 || KeyHit(KEY_SPACE) != 0) {
    const auto& entry = przyciski[static_cast<size_t>(aktywny)];
    // A focused switch only sounds here; switches step with Left and Right.
    if (entry->zaznaczony == 1) {
      if (myszka) myszka->onOverPlay(aktywny, 0);
      if (!dynamic_cast<TPrzelacznik*>(entry.get())) return aktywny;
    }
  }

  // Both arrow keys are read before either is used, so both presses are taken this frame; pressing
  // both steps the switch forward and then back.
  const bool right = KeyHit(KEY_RIGHT) != 0;
  const bool left = KeyHit(KEY_LEFT) != 0;
  auto* focusedSwitch = dynamic_cast<TPrzelacznik*>(przyciski[static_cast<size_t>(aktywny)].get());
  if (right && focusedSwitch) focusedSwitch->NastepnaPozycja();
  if (left && focusedSwitch) focusedSwitch->PoprzedniaPozycja();
  return -1;
}

int MenuDifficulty() {
  if (!mainMenu || !mainMenu->przyciski[TMainMenu::kDifficultySwitch]) return 2;
  return mainMenu->przyciski[TMainMenu::kDifficultySwitch]->wybranaTrudnosc;
}
