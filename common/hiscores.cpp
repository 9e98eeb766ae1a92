/*
 * Keeps six score tables, classic and career at three levels each, plus the single mg entry. It
 * reads and writes them as key=name:score lines in a per-user file, and shows them on a screen
 * that turns pages. ZaladujWyniki fills the tables, keeping at most ten per table. DodajWynik adds
 * a result and reports its place. ZapiszWyniki writes each table's best ten, unless that file
 * existed but could not be read. pokaz slides the board in, then fades one page out and the next
 * in, every five seconds or on arrow keys and buttons.
 */
#include "common/hiscores.h"

#include <algorithm>
#include <iostream>

#include "common/cursor.h"
#include "common/homedir.h"
#include "common/main_menu.h"
#include "common/save_lines.h"
#include "common/save_ranges.h"
#include "common/screen_frame.h"
#include "common/screen_rect.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

// The key order matches TableByIndex: index = (tryb - 1) * 3 + poziom - 1, so career hard is index
// 5.
const char* const kTableKeys[6] = {"klasyczny1", "klasyczny2", "klasyczny3",
                                   "kariera1",   "kariera2",   "kariera3"};

// The rows a table keeps in its file and shows.
constexpr size_t kTableRows = 10;

const char* const kModeTitles[2] = {"Classic mode - ", "Career mode - "};
const char* const kDifficultyTitles[3] = {"easy", "medium", "hard"};

// Where the screen puts its pieces.
constexpr int kPrevX = 285;
constexpr int kNextX = 425;
constexpr int kButtonsY = 550;
constexpr int kTitleY = 80;
constexpr int kRowsY = 130;
constexpr int kPlaceX = 220;
constexpr int kNameX = 260;
constexpr int kScoreX = 500;
constexpr int kTurnEveryMs = 5000;

// Strictly inside the picture drawn with its top-left corner at (x, y).
int Over(const TImage& image, int x, int y) {
  // A null picture is never hovered.
  if (!image) return 0;
  const int mx = MouseX();
  const int my = MouseY();
  return InsideRect(mx, my, x, y, ImageWidth(image), ImageHeight(image), Edges::Excluded) ? 1 : 0;
}

void DrawButton(const TImage& image, int x, int hovered) {
  if (hovered != 0)
    SetColor(200, 200, 200);
  else
    SetColor(255, 255, 255);
  DrawImage(image, static_cast<float>(x), kButtonsY);
}

const std::vector<TWynik>* TableByIndex(const THiscores& h, int index) {
  switch (index) {
    case 0: return &h.classicEasy;
    case 1: return &h.classicMedium;
    case 2: return &h.classicHard;
    case 3: return &h.careerEasy;
    case 4: return &h.careerMedium;
    case 5: return &h.careerHard;
    default: return nullptr;
  }
}

// Reuses the const lookup for a THiscores that is itself non-const.
std::vector<TWynik>* TableByIndex(THiscores& h, int index) {
  return const_cast<std::vector<TWynik>*>(TableByIndex(static_cast<const THiscores&>(h), index));
}

}  // namespace

int TWynik::Compare(const TWynik& other) const {
  // As a difference this could overflow for extreme scores; the sign is what matters.
  return other.score > score ? 1 : (other.score < score ? -1 : 0);
}

void SortTable(std::vector<TWynik>& table) {
  // The sort is stable, so among equal scores the entry added earlier stays above the later one.
  std::stable_sort(table.begin(), table.end(),
                   [](const TWynik& a, const TWynik& b) { return a.Compare(b) < 0; });
}

std::vector<TWynik>* THiscores::Table(int tryb, int poziom) {
  // Only tryb 1 (classic) and tryb 2 (career) with levels 1..3 name a table; anything else gives
  // null.
  if ((tryb != 1 && tryb != 2) || poziom < 1 || poziom > 3) return nullptr;
  return TableByIndex(*this, (tryb - 1) * 3 + (poziom - 1));
}

int THiscores::ZaladujWyniki(const std::string& file) {
  const std::string path = PerUserPath(file);
  const bool read = ForEachScrambledLine(path, [this](const std::string& line) {
    const std::string key = FirstString(line, "=");
    const std::string rest = SecondString(line, "=");
    // The score follows the last ':', so a ':' in the name cannot move it.
    const size_t colon = rest.find_last_of(':');
    const std::string name = rest.substr(0, colon);
    // A line without ':' keeps the whole rest as the name, with score 0.
    const int score =
        colon == std::string::npos ? 0 : SavedPoints(TextToInt(rest.substr(colon + 1)));
    // A later mg line replaces an earlier one.
    if (key == "mg") {
      mgBestScore = score;
      mgBestName = name;
      return true;
    }
    // A key matching no table is skipped, and the line still counts as read.
    for (int i = 0; i < 6; ++i) {
      if (key != kTableKeys[i]) continue;
      std::vector<TWynik>& table = *TableByIndex(*this, i);
      table.push_back(TWynik::Dodaj(name, score));
      // Entries below the best ten are never placed, written or shown: none is kept.
      if (table.size() > kTableRows) {
        SortTable(table);
        table.resize(kTableRows);
      }
    }
    return true;
  });
  // The path is remembered only when reading failed and FileType reports 1 for it. ZapiszWyniki
  // then refuses to overwrite that file.
  unreadFile = !read && FileType(path) == 1 ? path : std::string();
  return read ? 1 : 0;
}

std::vector<std::string> HiscoreFileLines(const THiscores& h) {
  std::vector<std::string> lines;
  for (int i = 0; i < 6; ++i) {
    // A sorted copy is written, so the table's own order is left as it is. The mg line comes last.
    std::vector<TWynik> table = *TableByIndex(h, i);
    SortTable(table);
    for (size_t k = 0; k < table.size() && k < kTableRows; ++k)
      lines.push_back(std::string(kTableKeys[i]) + "=" + table[k].name + ":" +
                      IntToText(table[k].score));
  }
  lines.push_back("mg=" + h.mgBestName + ":" + IntToText(h.mgBestScore));
  return lines;
}

int THiscores::ZapiszWyniki(const std::string& file) {
  const std::string path = PerUserPath(file);
  if (!unreadFile.empty() && path == unreadFile) {
    // What the file holds is unknown here: a rewrite would lose every result in it.
    std::cerr << "quillomar: the high-score table \"" << path
              << "\" was left as it was: it could not be read" << std::endl;
    return 0;
  }
  return WriteScrambledLines(path, HiscoreFileLines(*this)) ? 1 : 0;
}

int THiscores::DodajWynik(const std::string& name, int score, int tryb, int poziom) {
  std::vector<TWynik>* table = Table(tryb, poziom);
  // With an unknown mode or level, or a name that ScrambleCarries rejects, nothing is added and
  // the result is -1.
  if (!table || !ScrambleCarries(name)) return -1;
  // After a stable sort the new entry stands below every entry scoring as much or more.
  int place =
      1 + static_cast<int>(std::count_if(table->begin(), table->end(),
                                         [&](const TWynik& w) { return w.score >= score; }));
  table->push_back(TWynik::Dodaj(name, score));
  SortTable(*table);
  // A result past tenth place is still kept in the table, but it is reported as -1.
  return place <= 10 ? place : -1;
}

void THiscores::wczytajGrafe() { background = LoadImage2("gfx/backgrounds/", "tablica", "png", 0); }

void THiscores::pokaz() {
  // The mode switch says 1 for career; classic and relaxed show the classic tables.
  pokaz(mainMenu->przyciski[TMainMenu::kModeSwitch]->wybranyTryb == 1 ? 2 : 1,
        mainMenu->przyciski[TMainMenu::kDifficultySwitch]->wybranaTrudnosc);
}

void THiscores::pokaz(int tryb, int poziom) {
  // Any mode other than 2 shows the classic tables, and the level is clamped to 1..3.
  tryb = tryb == 2 ? 2 : 1;
  poziom = std::clamp(poziom, 1, 3);
  prevHover = 0;
  nextHover = 0;
  nextButton = LoadImage("gfx/story/next.png", -1);
  prevButton = LoadImage("gfx/story/prev.png", -1);
  menu->clicked = 0;
  menu->ustawPozycje(0);
  wjazdEkranu();

  int lastTurnMs = MilliSecs();
  int direction = 1;
  FlushKeys();
  // This reads and discards a click pending from the previous screen.
  MouseHit(1);

  for (;;) {
    // pageFade -1 fades the page out and 1 fades it in, at 0.1 per frame; 0 holds it.
    if (pageFade == -1) pageAlpha -= 0.1f;
    if (pageFade == 1) pageAlpha += 0.1f;
    // Every 5000 ms without a turn, the page turns forward by itself.
    if (MilliSecs() - lastTurnMs > kTurnEveryMs) {
      lastTurnMs = MilliSecs();
      pageFade = -1;
      direction = 1;
    }
    // The page has faded out: the next one fades in from where the fade-out stopped.
    if (pageAlpha < 0) {
      pageFade = 1;
      poziom += direction;
      // Stepping past a mode's last level wraps into the other mode: classic hard forward gives
      // career easy, and classic easy backward gives career hard.
      if (poziom < 1 || poziom > 3) {
        poziom = poziom < 1 ? 3 : 1;
        tryb = 3 - tryb;
      }
    }
    if (pageAlpha > 1.0f) {
      pageAlpha = 1.0f;
      pageFade = 0;
    }

    const int pressed = SprawdzPrzyciski();
    // Both tests run every frame; the backward one second, so it wins.
    if (KeyHit(KEY_RIGHT) != 0 || pressed > 0) {
      lastTurnMs = MilliSecs();
      pageFade = -1;
      direction = 1;
    }
    if (KeyHit(KEY_LEFT) != 0 || pressed < 0) {
      lastTurnMs = MilliSecs();
      pageFade = -1;
      direction = -1;
    }

    Cls();
    PokazWyniki(tryb, poziom);
    RysujPrzyciski(prevButton, nextButton);
    myszka->rysuj(1.0f, 1.0f);
    EndFrame();
    // Escape or the Menu button leaves, and the flag is cleared afterwards so the next screen does
    // not see it.
    if (KeyHit(KEY_ESCAPE) != 0 || menu->clicked != 0) break;
  }
  menu->clicked = 0;
  prevButton.reset();
  nextButton.reset();
}

void THiscores::wjazdEkranu() {
  // This draws 46 frames: the board rises from y 600 to 0 as Cos goes from 1 to 0, and its alpha
  // climbs from 0.2 to 1. A click ends the slide early.
  for (int i = 0; i <= 90; i += 2) {
    Cls();
    mainMenu->Rysuj(1.0f);
    SetBlend(ALPHABLEND);
    SetAlpha(static_cast<float>(0.2 + 0.8 * Sin(i)));
    SetTransform(0, 1, 1);
    DrawImage2(background, 0, static_cast<int>(600 * Cos(i)));
    myszka->rysuj(1.0f, 1.0f);
    EndFrame();
    if (MouseHit(1) != 0) break;
  }
  // The first page fades in from fully transparent.
  pageAlpha = 0.0f;
  pageFade = 1;
}

int THiscores::SprawdzPrzyciski() {
  prevHover = Over(prevButton, kPrevX, kButtonsY);
  nextHover = Over(nextButton, kNextX, kButtonsY);
  menu->sprawdzOnOver();
  // A turn needs the button held down. Prev wins over Next, and a press over neither gives 0.
  if (MouseDown(1) == 0) return 0;
  FlushMouse();
  if (prevHover != 0) return -1;
  return nextHover != 0 ? 1 : 0;
}

void THiscores::RysujPrzyciski(const TImage& prev, const TImage& next) {
  SetAlpha(1.0f);
  DrawButton(prev, kPrevX, prevHover);
  DrawButton(next, kNextX, nextHover);
  SetColor(255, 255, 255);
  menu->rysuj();
}

void THiscores::PokazWyniki(int tryb, int poziom) {
  std::vector<TWynik>* table = Table(tryb, poziom);
  if (!table) return;
  // The table is sorted, and its rows revealed again, only when a different page comes up.
  if (tryb != shownTryb || poziom != shownPoziom) {
    SortTable(*table);
    reveal = 0.0f;
    shownTryb = tryb;
    shownPoziom = poziom;
  }
  // reveal gains at most one step per 10 ms, up to 100. At ten steps per row, ten rows take about
  // a second.
  if (MilliSecs() - lastRevealMs > 10 && reveal < 100) {
    reveal += 1;
    lastRevealMs = MilliSecs();
  }

  SetBlend(ALPHABLEND);
  SetTransform(0, 1, 1);
  SetAlpha(1.0f);
  DrawImage2(background, 0, 0);
  SetAlpha(pageAlpha);
  SetImageFont(fontComic24);
  DrawShadowedText(std::string(kModeTitles[tryb - 1]) + kDifficultyTitles[poziom - 1], 400, kTitleY,
                   fontComic24, 1, 255, 255, 255);
  // The rows fade in with a new page but stand until the page turns.
  SetAlpha(pageFade == 1 ? pageAlpha : 1.0f);

  const int rowHeight = TextHeight("R") + 3;
  const int steps = static_cast<int>(reveal);
  // With reveal 37, rows 1..3 are whole and row 4 is drawn at vertical scale 0.7.
  const int whole = steps / 10;  // rows shown whole; the next one grows from its top line
  const float growing = static_cast<float>(steps % 10) / 10.0f;
  // At most ten rows are shown, even though DodajWynik can leave more in the table.
  for (int k = 0; k < 10 && k <= whole && k < static_cast<int>(table->size()); ++k) {
    const TWynik& entry = (*table)[static_cast<size_t>(k)];
    const int y = kRowsY + k * rowHeight;
    SetScale(1.0f, k < whole ? 1.0f : growing);
    DrawShadowedText(IntToText(k + 1) + ".", kPlaceX, y, nullptr, 0, 255, 255, 255);
    DrawShadowedText(entry.name, kNameX, y, nullptr, 0, 255, 255, 255);
    DrawShadowedText(IntToText(entry.score), kScoreX, y, nullptr, 0, 255, 255, 255);
  }
  SetScale(1.0f, 1.0f);
}
