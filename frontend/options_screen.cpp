/*
 * Runs the options screen. pokazOpcje copies the stored volumes and full-screen flag into a
 * TOpcje, then each frame calls SprawdzStan for input and Rysuj for drawing, until koniec is set
 * or Esc is hit. After that it writes the values back and saves them. strona selects which page's
 * check and draw run. On page 1, podswietlenie holds each item's highlight, set by the pointer or
 * by the keyboard row kursor. On page 2, krok counts down the movement keys still to capture, one
 * per frame.
 */
#include "frontend/options_screen.h"

#include <cmath>

#include "common/clouds.h"
#include "common/cursor.h"
#include "frontend/display_mode.h"
#include "common/fades.h"
#include "frontend/key_names.h"
#include "common/music.h"
#include "common/options.h"
#include "common/screen_frame.h"
#include "common/screen_rect.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

// Indexed like the items: effects, music, full screen, OK, change controls.
const char* const kCaptionPaths[5] = {
    "gfx/opcje/sfx-volume.png", "gfx/opcje/music-volume.png",    "gfx/opcje/full-screen.png",
    "gfx/opcje/ok.png",         "gfx/opcje/change-controls.png",
};

// A volume of 0..1 becomes a whole percent, rounded: 0.126 gives 13.
int VolumePercent(float volume) { return static_cast<int>(std::lround(volume * 100.0f)); }

void White() { SetColor(255, 255, 255); }

// OK and change controls go grey while highlighted.
void HighlightColour(int highlighted) {
  if (highlighted == 1) {
    SetColor(200, 200, 200);
  } else {
    White();
  }
}

void DrawLabel(const char* text, int x, int y) {
  DrawText(text, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

TOpcje::TOpcje() {
  tlo = LoadImage2("gfx/backgrounds/", "opcje", "png", 1);
  for (size_t i = 0; i < napisy.size(); ++i) {
    napisy[i] = LoadImage(kCaptionPaths[i], FILTEREDIMAGE);
    MidHandleImage(napisy[i]);
  }
  ramka = LoadImage("gfx/opcje/ramka.png", FILTEREDIMAGE);
  SetImageHandle(ramka, 0, 0);
  suwakSfx = TPrzesowak::Konstruktor(530, 140);
  suwakMuzyka = TPrzesowak::Konstruktor(530, 200);
  pelnyEkran = TOnOff::Konstruktor(520, 260);
}

void TOpcje::PrzesunKursor(int wDol) {
  // Moving down from 4 gives 1 and up from 1 gives 4. A kursor of 0, with no row yet, goes to 1
  // when moved down and to 4 when moved up.
  kursor += wDol != 0 ? 1 : -1;
  if (kursor > 4) kursor = 1;
  if (kursor < 1) kursor = 4;
  klawiatura = 1;
}

void TOpcje::ZaznaczPrzesowak(int indeks, TPrzesowak* suwak, int plus, int mysz) {
  // indeks selects one of the five items, so it must be 0..4.
  podswietlenie[static_cast<size_t>(indeks)] = 1;
  if (mysz != 0) klawiatura = 0;
  if (suwak != nullptr) {
    if (plus != 0) {
      suwak->plusPodswietlony = 1;
    } else {
      suwak->minusPodswietlony = 1;
    }
  }
}

void TOpcje::ResetujWszystkie() {
  suwakSfx->Reset();
  suwakMuzyka->Reset();
  podswietlenie[kSfxItem] = 0;
  podswietlenie[kMusicItem] = 0;
  podswietlenie[kFullScreenItem] = 0;
}

void TOpcje::PreviewMusic() {
  // The screen leaves musicVol alone while open: it is the volume the screen opened with, and
  // a player who had the music off hears nothing until the music is next started.
  if (musicVol <= 0) return;
  if (!musicChn) musicChn = PlaySound(titleMusic);
  // A slider at 0..100 gives a channel volume of 0..0.2, so 50 plays at 0.1.
  SetChannelVolume(musicChn, 0.2f * static_cast<float>(suwakMuzyka->pozycja) / 100.0f);
}

void TOpcje::StartCapture() {
  // 4 means the left upper corner key is awaited first.
  krok = 4;
  // Keys hit before the capture began (on page 1, or here before the click) are not choices.
  FlushKeys();
}

void TOpcje::SprawdzStan() {
  if (strona == 0) {
    CheckVolumesPage();
  } else {
    CheckControlsPage();
  }
}

void TOpcje::CheckVolumesPage() {
  // A click acts on what the previous frame highlighted, by pointer or keyboard.
  if (MouseHit(1) != 0) {
    // Setting koniec ends the loop in pokazOpcje once this frame has been drawn.
    if (podswietlenie[kOkItem] == 1) koniec = 1;
    if (podswietlenie[kChangeControlsItem] == 1) {
      strona = 1;
      // A capture left unfinished goes on; what was typed meanwhile is not taken.
      if (krok > 0) FlushKeys();
    }
  }

  // Releasing the button ends any drag. While it is held, plus and minus step the slider every
  // frame.
  if (!MouseDown(1)) {
    suwakSfx->przeciaganie = 0;
    suwakMuzyka->przeciaganie = 0;
  } else {
    if (suwakSfx->plusPodswietlony == 1) suwakSfx->ZmienPozycje(1);
    if (suwakSfx->minusPodswietlony == 1) suwakSfx->ZmienPozycje(0);
    if (suwakMuzyka->plusPodswietlony == 1) {
      suwakMuzyka->ZmienPozycje(1);
      PreviewMusic();
    }
    if (suwakMuzyka->minusPodswietlony == 1) {
      suwakMuzyka->ZmienPozycje(0);
      PreviewMusic();
    }
    if (pelnyEkran->SprawdzStanOn() != 0) pelnyEkran->stan = 1;
    if (pelnyEkran->SprawdzStanOff() != 0) pelnyEkran->stan = 0;
    if (suwakSfx->SprawdzStanSuwaka() != 0) suwakSfx->przeciaganie = 1;
    if (suwakMuzyka->SprawdzStanSuwaka() != 0) suwakMuzyka->przeciaganie = 1;
  }

  if (KeyHit(KEY_DOWN) != 0) PrzesunKursor(1);
  if (KeyHit(KEY_UP) != 0) PrzesunKursor(0);

  // The highlights are rebuilt from scratch below. The plus and minus flags read above are the
  // previous frame's, which is why those checks come before this reset.
  ResetujWszystkie();

  // A drag keeps following the pointer, even off the knob, until the button is released.
  if (suwakSfx->przeciaganie == 1) {
    suwakSfx->ZmienPozycjeDoKursora();
    podswietlenie[kSfxItem] = 1;
    klawiatura = 0;
  }
  if (suwakMuzyka->przeciaganie == 1) {
    suwakMuzyka->ZmienPozycjeDoKursora();
    podswietlenie[kMusicItem] = 1;
    klawiatura = 0;
    PreviewMusic();
  }

  if (suwakSfx->SprawdzStanPlusa() != 0) ZaznaczPrzesowak(kSfxItem, suwakSfx.get(), 1, 1);
  if (suwakSfx->SprawdzStanMinusa() != 0) ZaznaczPrzesowak(kSfxItem, suwakSfx.get(), 0, 1);
  if (suwakMuzyka->SprawdzStanPlusa() != 0) ZaznaczPrzesowak(kMusicItem, suwakMuzyka.get(), 1, 1);
  if (suwakMuzyka->SprawdzStanMinusa() != 0) ZaznaczPrzesowak(kMusicItem, suwakMuzyka.get(), 0, 1);
  if (pelnyEkran->SprawdzStanOn() != 0 || pelnyEkran->SprawdzStanOff() != 0)
    ZaznaczPrzesowak(kFullScreenItem, nullptr, 0, 1);

  // OK and change controls are found from the pointer every frame. A pointer over either turns
  // keyboard navigation off.
  podswietlenie[kOkItem] = PointerTouchesImage(napisy[kOkItem], 560, 360, 10, 10);
  if (podswietlenie[kOkItem] == 1) klawiatura = 0;
  podswietlenie[kChangeControlsItem] =
      PointerTouchesImage(napisy[kChangeControlsItem], 343, 320, 10, 10);
  if (podswietlenie[kChangeControlsItem] == 1) klawiatura = 0;

  // Keyboard navigation adds the row's highlight on top of any pointer highlight.
  if (klawiatura != 1 || kursor < 1 || kursor > 4) return;
  // Rows 1..4 map to items 0..3, so the keyboard never reaches change controls.
  podswietlenie[static_cast<size_t>(kursor - 1)] = 1;
  // Held keys act every frame.
  switch (kursor) {
    case 1:
    case 2: {
      TPrzesowak* slider = kursor == 1 ? suwakSfx.get() : suwakMuzyka.get();
      const int item = kursor == 1 ? kSfxItem : kMusicItem;
      if (KeyDown(KEY_RIGHT)) {
        ZaznaczPrzesowak(item, slider, 1, 0);
        slider->ZmienPozycje(1);
      }
      if (KeyDown(KEY_LEFT)) {
        ZaznaczPrzesowak(item, slider, 0, 0);
        slider->ZmienPozycje(0);
      }
      break;
    }
    case 3:
      // Right turns full screen off (stan 0) and left turns it on (stan 1).
      if (KeyDown(KEY_RIGHT)) pelnyEkran->stan = 0;
      if (KeyDown(KEY_LEFT)) pelnyEkran->stan = 1;
      break;
    case 4:
      if (KeyDown(KEY_ENTER) || KeyDown(KEY_SPACE)) koniec = 1;
      break;
    default: break;
  }
}

void TOpcje::CheckControlsPage() {
  const int mx = MouseX();
  const int my = MouseY();
  // This page tests fixed rectangles rather than the pictures.
  podswietlenie[kOkItem] = InsideRect(mx, my, 536, 336, 48, 48, Edges::Included) ? 1 : 0;
  najechanoZmien = InsideRect(mx, my, 251, 301, 168, 13, Edges::Included) ? 1 : 0;
  najechanoPrzywroc = InsideRect(mx, my, 251, 316, 168, 13, Edges::Included) ? 1 : 0;

  if (MouseHit(1) != 0) {
    if (podswietlenie[kOkItem] == 1) {
      podswietlenie[kOkItem] = 0;
      podswietlenie[kChangeControlsItem] = 0;
      // Back to page 1. krok keeps its count, so a capture in progress resumes when the page is
      // opened again.
      strona = 0;
    }
    if (najechanoZmien == 1) StartCapture();
    if (najechanoPrzywroc == 1) {
      moveLUC = kDefaultMoveLUC;
      moveLLC = kDefaultMoveLLC;
      moveRUC = kDefaultMoveRUC;
      moveRLC = kDefaultMoveRLC;
    }
  }

  // At most one key is taken per frame: keyhit2 uses up only the lowest code with a pending hit
  // and leaves the others for later frames.
  if (krok <= 0) return;
  const int key = keyhit2();
  if (key <= 0) return;
  // krok 4, 3, 2, 1 fills left upper, left lower, right upper, right lower in turn. After the
  // fourth key, krok is 0 and the capture ends.
  switch (krok) {
    case 4: moveLUC = key; break;
    case 3: moveLLC = key; break;
    case 2: moveRUC = key; break;
    default: moveRLC = key; break;
  }
  --krok;
}

void TOpcje::Rysuj() {
  // The factors are 800/512 and 600/512.
  SetScale(1.5625f, 1.171875f);
  DrawImage(bmpSP, 0, 0, 0);
  SetScale(1, 1);
  chmurki->Przesun();
  chmurki->Rysuj();
  DrawImage2(tlo, 0, 0);
  if (strona == 0) {
    DrawVolumesPage();
  } else {
    DrawControlsPage();
  }
}

void TOpcje::DrawVolumesPage() {
  // The panel is stretched 15% taller, and the scale goes back to 1 before the captions.
  SetScale(1.0f, 1.15f);
  DrawImage(ramka, 155, 85, 0);
  SetScale(1, 1);
  White();
  DrawImage(napisy[0], 300, 145, 0);
  DrawImage(napisy[1], 318, 200, 0);
  DrawImage(napisy[2], 300, 260, 0);
  HighlightColour(podswietlenie[kOkItem]);
  DrawImage(napisy[kOkItem], 560, 360, 0);
  HighlightColour(podswietlenie[kChangeControlsItem]);
  DrawImage(napisy[kChangeControlsItem], 341, 320, 0);
  White();
  suwakSfx->Rysuj();
  suwakMuzyka->Rysuj();
  pelnyEkran->Rysuj();
}

void TOpcje::DrawControlsPage() {
  White();
  SetScale(1.0f, 1.15f);
  DrawImage(ramka, 155, 85, 0);
  SetScale(1, 1);
  DrawImage(napisy[kChangeControlsItem], 395, 150, 0);
  SetImageFont(defaultFont);
  DrawLabel("You can use mouse or/and keyboard.", 210, 190);
  // During a capture the rows below the awaited key are hidden, and the awaited row shows
  // no key yet.
  DrawLabel("Left upper corner:", 210, 220);
  // With krok 3, the left upper row shows its key and the left lower row shows its label with no
  // key.
  if (krok < 4) DrawLabel("Left lower corner:", 210, 235);
  if (krok < 3) DrawLabel("Right upper corner:", 210, 250);
  if (krok < 2) DrawLabel("Right lower corner:", 210, 265);
  if (krok < 4) DrawText(DecodeKey(moveLUC), 460, 220);
  if (krok < 3) DrawText(DecodeKey(moveLLC), 460, 235);
  if (krok < 2) DrawText(DecodeKey(moveRUC), 460, 250);
  if (krok < 1) DrawText(DecodeKey(moveRLC), 460, 265);
  auto linkColour = [](int hovered) {
    if (hovered == 1) {
      SetColor(75, 25, 100);
    } else {
      White();
    }
  };
  linkColour(najechanoZmien);
  DrawLabel("change settings", 275, 300);
  linkColour(najechanoPrzywroc);
  DrawLabel("restore defaults", 275, 315);
  HighlightColour(podswietlenie[kOkItem]);
  DrawImage(napisy[kOkItem], 560, 360, 0);
}

void pokazOpcje() {
  auto opcje = std::make_shared<TOpcje>();
  opcje->suwakSfx->pozycja = VolumePercent(soundVol);
  opcje->suwakMuzyka->pozycja = VolumePercent(musicVol);
  opcje->pelnyEkran->stan = fullScreen;

  SetBlend(ALPHABLEND);
  SetClsColor(0, 0, 0);
  // Esc leaves without OK, and the values are applied just as they are after OK.
  while (opcje->koniec != 1 && KeyHit(KEY_ESCAPE) == 0) {
    Cls();
    opcje->SprawdzStan();
    opcje->Rysuj();
    myszka->rysuj(1.0f, 1.0f);
    EndFrame();
  }
  // Keys still pending, such as Esc, do not carry over to the next screen.
  FlushKeys();

  // Percent back to 0..1, so 56 gives 0.56.
  soundVol = static_cast<float>(opcje->suwakSfx->pozycja) / 100.0f;
  musicVol = static_cast<float>(opcje->suwakMuzyka->pozycja) / 100.0f;
  if (opcje->pelnyEkran->stan != fullScreen) {
    // Full screen opens at the depth start-up found (32 when it opened a window); where full
    // screen cannot be had the platform opens a window, so the game is never left without one.
    EndGraphics();
    // depth applies only to full screen; 0 opens a window.
    Graphics(800, 600, opcje->pelnyEkran->stan == 1 ? depth : 0, 60, 0);
  }
  fullScreen = opcje->pelnyEkran->stan;
  writeIniFile();
}
