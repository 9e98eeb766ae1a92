// The options screen: page 1 sets the effects and music volumes and full screen, page 2 shows
// the four movement keys and captures new ones. Closing it (OK or Esc) applies and saves.
#pragma once

#include <array>
#include <memory>

#include "common/tiled_picture.h"
#include "frontend/volume_controls.h"
#include "platform/image.h"

class TOpcje {
 public:
  // Items of podswietlenie.
  static constexpr int kSfxItem = 0;
  static constexpr int kMusicItem = 1;
  static constexpr int kFullScreenItem = 2;
  static constexpr int kOkItem = 3;
  static constexpr int kChangeControlsItem = 4;

  // Loads the background, captions and panel and makes the two sliders and the toggle.
  TOpcje();
  virtual ~TOpcje() = default;

  // One frame of the current page.
  virtual void Rysuj();
  // One frame's input: the controls, the highlights and the movement keys.
  virtual void SprawdzStan();
  // The keyboard row one down (wDol not 0) or up, wrapping over 1..4; keyboard navigation on.
  virtual void PrzesunKursor(int wDol);
  // Highlights an item (and a slider's plus or minus); a pointer highlight (mysz not 0) turns
  // keyboard navigation off.
  virtual void ZaznaczPrzesowak(int indeks, TPrzesowak* suwak, int plus, int mysz);
  // Clears the sliders' highlights and those of items 0..2.
  virtual void ResetujWszystkie();

  TTiledPicture tlo;
  std::array<TImage, 5> napisy;  // captions, OK and change controls, mid-handled
  TImage ramka;                  // the panel, handle at its top-left corner
  std::shared_ptr<TPrzesowak> suwakSfx;
  std::shared_ptr<TPrzesowak> suwakMuzyka;
  std::shared_ptr<TOnOff> pelnyEkran;
  int kursor = 0;      // keyboard row on page 1: 1 effects, 2 music, 3 full screen, 4 OK
  int klawiatura = 0;  // 1 while the keyboard navigates
  std::array<int, 5> podswietlenie{};
  int koniec = 0;
  int najechanoZmien = 0;
  int najechanoPrzywroc = 0;
  int krok = 0;    // movement keys still to capture, 4..0
  int strona = 0;  // 0 volumes, 1 controls

 private:
  void CheckVolumesPage();
  void CheckControlsPage();
  void DrawVolumesPage();
  void DrawControlsPage();
  // The music slider's value on the playing title music.
  void PreviewMusic();
  // Starts (or restarts) the capture of the four keys.
  void StartCapture();
};

// Runs the options screen until OK or Esc, then stores the volumes, re-opens the display when
// full screen changed and rewrites the options file. The caller flushes keys and clicks after.
void pokazOpcje();
