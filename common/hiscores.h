// The six high-score tables (classic and career, difficulty 1..3), the best Vuveroz Gun
// result, their file, and the screen that shows them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/tiled_picture.h"
#include "platform/image.h"

class TWynik {
 public:
  static TWynik Dodaj(const std::string& name, int score) { return TWynik{name, score}; }
  // Sorting ascending by this comparison puts the highest score first.
  int Compare(const TWynik& other) const;

  std::string name;
  int score = 0;
};

class THiscores {
 public:
  virtual ~THiscores() = default;

  // Loads the screen's background, "gfx/backgrounds/tablica".
  virtual void wczytajGrafe();

  // Appends the file's entries ("key=name:score", the score after the last ':') to the
  // tables, each score held to the points range (common/save_ranges.h); 1 when read, 0 when
  // it cannot be opened. Only the file's first kMaxSaveFileBytes bytes are read.
  // `file` is relative to HomeDir() + "/orvanti/quillomar/" ("data/hiscores.dat").
  virtual int ZaladujWyniki(const std::string& file);
  // Rewrites the whole file (atomically) with each table sorted, its first ten: 1 written,
  // 0 failed (said on standard error). A file that was there but could not be read by
  // ZaladujWyniki (another player's, kept from this one) is left as it is, its results being
  // unknown here: 0, and a line on standard error says so.
  virtual int ZapiszWyniki(const std::string& file);
  // Enters a result: its place 1..10, or -1 when it is not among the first ten. A mode other
  // than 1 (classic) or 2 (career), a difficulty outside 1..3, or a name the file's lines
  // cannot carry (ScrambleCarries) stores nothing: -1.
  virtual int DodajWynik(const std::string& name, int score, int tryb, int poziom);

  // The high-score screen over the main menu, one table a page, until Esc or the Menu button.
  // Starts at the table of the menu's switches (classic when they are on relaxed), turns a
  // page every five seconds, and pages both ways with the page buttons or the arrow keys.
  // A close request ends the program after that frame.
  virtual void pokaz();
  // The same, starting at the table of mode tryb (1 classic, 2 career) and difficulty poziom.
  virtual void pokaz(int tryb, int poziom);
  // The background rising over the main menu in 46 frames; a left click cuts it short. The
  // first page then fades in.
  virtual void wjazdEkranu();
  // Once a frame: the hover flags of the page buttons and the Menu button's state. With the
  // left button down the mouse is flushed (a held button counts once) and the answer is -1
  // over the previous-page button, 1 over the next-page button; 0 otherwise.
  virtual int SprawdzPrzyciski();
  // The two page buttons (grey while hovered) and the Menu button.
  virtual void RysujPrzyciski(const TImage& prev, const TImage& next);
  // The background, the title and the rows of one table; a table turned to is sorted and its
  // rows revealed again, one step each frame, a row every ten steps.
  virtual void PokazWyniki(int tryb, int poziom);

  // The table of a mode and difficulty, or null when there is none.
  std::vector<TWynik>* Table(int tryb, int poziom);

  std::vector<TWynik> classicEasy;
  std::vector<TWynik> classicMedium;
  std::vector<TWynik> classicHard;
  std::vector<TWynik> careerEasy;
  std::vector<TWynik> careerMedium;
  std::vector<TWynik> careerHard;
  // State of the table screen.
  float reveal = 0.0f;
  int lastRevealMs = 0;
  int shownTryb = 0;
  int shownPoziom = 0;
  float pageAlpha = 0.0f;
  int pageFade = 0;
  // The best Vuveroz Gun result ever.
  int mgBestScore = 0;
  std::string mgBestName = "null";
  // The path of a high-score file that exists but could not be read; "" when none.
  std::string unreadFile;
  int prevHover = 0;
  int nextHover = 0;
  TTiledPicture background;
  // The page buttons, held while the screen is on show; their sizes are the hover zones.
  TImage prevButton;
  TImage nextButton;
};

// Highest score first; equal scores keep their order.
void SortTable(std::vector<TWynik>& table);
// The plain (unscrambled) lines the file gets, in order: each table sorted, its first ten.
// The tables themselves are left as they are.
std::vector<std::string> HiscoreFileLines(const THiscores& h);

// The high-score tables of every mode and difficulty, read from and saved to hiscores.dat.
extern std::shared_ptr<THiscores> hiscores;

// Set when a career result entered the high-score table: the menu shows the table next frame.
extern int showHiscore;
