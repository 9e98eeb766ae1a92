/*
 * Runs the open-book screen. The constructor reads the built-in chapter and page tables into
 * pierwszeStrony, ostatnieStrony and strony. pokaz loads sounds, a font and pictures, then loops
 * one frame at a time: sprawdzOnOver sets the hover and click flags, and rysuj draws the
 * background, the spread's text and pictures, and the buttons. A page turn cross-fades from
 * aktualnaStrona to docelowaStrona by postepPrzewracania, which rysujTekst counts down. The
 * chapter loop can be followed by the book-of-eggs loop, and the call releases what it loaded
 * before it returns.
 */
#include "career/story.h"

#include <algorithm>
#include <cmath>

#include "career/egg_book.h"
#include "career/story_pages.h"
#include "eggs/hero.h"
#include "common/cursor.h"
#include "common/effects.h"
#include "common/music.h"
#include "common/options.h"
#include "common/screen_frame.h"
#include "platform/platform.h"

namespace {

// Button places; each hover zone is the button's picture, bounds exclusive.
constexpr int kButtonY = 562;
constexpr int kButtonBottom = 594;
constexpr int kPrevX = 311;
constexpr int kNextX = 425;
constexpr int kExitX = 670;

// The single-precision constants of the left page's slant.
constexpr double kLeftSlantY = static_cast<double>(1070.11f);
// obliczX uses these values; y = 515 gives (515 - 1070.11) / -5.947368 + 23 = 116.3, which is
// truncated to 116.
constexpr double kLeftSlantStep = static_cast<double>(-5.947368f);

}  // namespace

TStory::TStory() {
  wczytajRozdzialy();
  wczytajStrony();
}

void TStory::wczytajRozdzialy() {
  // Each chapter uses two items, and chapter i's pair lands at index i - 1. Pairs beyond the 21
  // entries are still read so the reader stays in step with the table.
  StoryTableReader table(kStoryChapterTable, kStoryChapterTableSize);
  const int count = table.Int();
  for (int i = 1; i <= count; ++i) {
    const int first = table.Int();
    const int last = table.Int();
    if (i - 1 < static_cast<int>(pierwszeStrony.size())) {
      pierwszeStrony[static_cast<size_t>(i - 1)] = first;
      ostatnieStrony[static_cast<size_t>(i - 1)] = last;
    }
  }
}

void TStory::wczytajStrony() {
  StoryTableReader table(kStoryPageTable, kStoryPageTableSize);
  const int count = table.Int();
  for (int i = 0; i < count; ++i) {
    auto page = std::make_shared<TStrona>();
    page->numer = table.Int();
    page->plik = table.Text();
    page->x = table.Int();
    page->y = table.Int();
    page->iloscLinii = table.Int();
    // Every line pair is read, but only indexes 1..14 are stored, because the arrays hold 15
    // entries and entry 0 is unused.
    for (int j = 1; j <= page->iloscLinii; ++j) {
      const int y = table.Int();
      const std::string line = table.Text();
      if (j < static_cast<int>(page->linie.size())) {
        page->linieY[static_cast<size_t>(j)] = y;
        page->linie[static_cast<size_t>(j)] = line;
      }
    }
    // The count is capped to match what was stored, so the drawing loops never index past entry
    // 14.
    if (page->iloscLinii > 14) page->iloscLinii = 14;
    strony.push_back(page);
  }
}

TStrona* TStory::PageAt(int n) const {
  // Page numbers are 1-based: page 1 is strony[0].
  if (n < 1 || n > static_cast<int>(strony.size())) return nullptr;
  return strony[static_cast<size_t>(n - 1)].get();
}

namespace {

// A chapter's entry, 0 for a chapter outside the tables (it then shows no page).
int ChapterEntry(const std::array<int, 21>& table, int chapter) {
  if (chapter < 0 || chapter >= static_cast<int>(table.size())) return 0;
  return table[static_cast<size_t>(chapter)];
}

}  // namespace

// The channel is kept so that pokaz can stop a turn sound that is still playing when the screen
// closes.
void TStory::PlayPageTurn() { pageChannel = PlayEffect(pageSound, 0.7f); }

void TStory::pokaz(int rozdzialArg, int czytaj, int ksiegaJaj, const std::string& imieArg) {
  imie = imieArg;
  rozdzial = rozdzialArg;
  // A turn that the last call left running (it ended on a forward request or mid-turn) must not
  // carry into this one.
  przewracanie = 0;
  postepPrzewracania = 1.0f;

  // An odd chapter plays ksiazka.ogg and an even chapter plays ksiazka1.ogg.
  storyMusic = LoadSound(rozdzial % 2 != 0 ? "sfx/inne/ksiazka.ogg" : "sfx/inne/ksiazka1.ogg", 1);
  musicChn = PlayAtMusicVolume(storyMusic, 0.5f);
  font = LoadImageFont("gfx/comic.ttf", 16, SMOOTHFONT);
  SetImageFont(font);
  SetClsColor(255, 255, 255);
  pageSound = LoadSound("sfx/inne/papier2.ogg", 0);
  wczytajTlo();
  const int first = ChapterEntry(pierwszeStrony, rozdzial);
  const int last = ChapterEntry(ostatnieStrony, rozdzial);
  // Only a reading call loads the chapter's pictures and opens at its first page. Otherwise
  // aktualnaStrona keeps whatever the previous call left.
  if (czytaj != 0) {
    wczytajObrazki(first, last);
    aktualnaStrona = first;
    docelowaStrona = first;
  }
  const int poziomKsiegi = EggBookTier(gracz->perchHen, gracz->perchChicken);
  // This is the screen's fade-in alpha. It grows by 0.1 per frame, and std::min pins it to exactly
  // 1.0f, so the test that draws the pointer once it reaches 1 does not depend on float rounding.
  float a = 0.0f;
  FlushKeys();
  FlushMouse();
  // Whatever the screen before left turned or scaled must not tilt the book.
  SetTransform(0.0f, 1.0f, 1.0f);

  bool koniec = false;
  if (czytaj != 0) {
    while (KeyHit(KEY_Q) == 0 && !koniec) {
      a = std::min(a + 0.1f, 1.0f);
      sprawdzOnOver();
      rysuj(a, 0);
      if (a == 1.0f) myszka->rysuj(1.0f, 1.0f);
      // Any typed key or a Next click starts a forward turn, but only when no turn is running.
      // With first 5 and last 8, a request at page 7 targets 9, which is past 8, so the chapter
      // ends instead of turning.
      if ((GetChar() != 0 || clickNext != 0) && przewracanie == 0) {
        przewracanie = 1;
        postepPrzewracania = 1.0f;
        docelowaStrona = aktualnaStrona + 2;
        if (docelowaStrona > last)
          koniec = true;
        else
          PlayPageTurn();
      }
      if (clickPrev != 0 && przewracanie == 0) {
        przewracanie = 1;
        postepPrzewracania = 1.0f;
        docelowaStrona = aktualnaStrona - 2;
        // A backward request before the first page snaps back and cancels the turn, without a
        // sound.
        if (docelowaStrona < first) {
          docelowaStrona = first;
          przewracanie = 0;
        } else {
          PlayPageTurn();
        }
      }
      // Exit ends the chapter loop, and so does the Q key in the loop condition.
      if (clickExit != 0) koniec = true;
      EndFrame();
    }
  }

  // The flags are reset and pending input is flushed, so the book-of-eggs loop starts from a clean
  // state.
  koniec = false;
  clickNext = 0;
  FlushKeys();
  FlushMouse();

  if (ksiegaJaj != 0) {
    // The turn sound plays only when a chapter came before the book.
    if (czytaj != 0) PlayPageTurn();
    while (!koniec) {
      a = std::min(a + 0.1f, 1.0f);
      sprawdzOnOver();
      rysuj(a, 1);
      rysujJaja(poziomKsiegi, a);
      myszka->rysuj(1.0f, 1.0f);
      // Any key, Next or Exit closes the book. The Prev button is not drawn in this mode (ksiega
      // 1).
      if (GetChar() != 0 || clickNext != 0 || clickExit != 0) koniec = true;
      EndFrame();
    }
  }

  if (pageChannel) StopChannel(pageChannel);
  SetClsColor(0, 0, 0);
  if (czytaj != 0) usunObrazki(first, last);
  font = nullptr;
  // At chapter 0 the music is left playing and its handle is kept.
  if (rozdzial > 0) {
    SetChannelVolume(musicChn, 0.0f);
    StopChannel(musicChn);
    storyMusic = nullptr;
  }
}

int TStory::obliczX(int y) {
  // The left-page lines follow a slant: x grows as y shrinks, and the result is truncated toward
  // zero.
  return static_cast<int>(std::trunc((y - kLeftSlantY) / kLeftSlantStep + 23.0));
}

// This uses integer division: y = 100 gives 14295 / 35 = 408, plus 23, so x is 431.
int TStory::obliczX2(int y) { return (y + 14195) / 35 + 23; }

void TStory::sprawdzOnOver() {
  const int mx = MouseX();
  const int my = MouseY();
  hoverNext = hoverPrev = hoverExit = 0;
  // Both bounds are exclusive, so the button row spans y 563..593, and the Prev zone spans x
  // 312..412.
  const bool row = kButtonY < my && my < kButtonBottom;
  if (row && kPrevX < mx && mx < kPrevX + 102) hoverPrev = 1;
  if (row && kNextX < mx && mx < kNextX + 102) hoverNext = 1;
  if (row && kExitX < mx && mx < kExitX + 117) hoverExit = 1;
  clickNext = clickPrev = clickExit = 0;
  // A click counts only on a frame with a mouse hit, and only for the button under the pointer.
  if (MouseHit(1) != 0) {
    clickPrev = hoverPrev;
    clickNext = hoverNext;
    clickExit = hoverExit;
  }
}

void TStory::rysuj(float alpha, int ksiega) {
  Cls();
  SetBlend(ALPHABLEND);
  SetAlpha(alpha);
  SetColor(255, 255, 255);
  DrawImage(tlo, 0, 0, 0);
  // Only the chapter spread draws text and pictures here; in the book of eggs, rysujJaja draws the
  // page content.
  if (ksiega == 0) {
    rysujTekst(alpha);
    rysujObrazki(alpha);
  }
  // The drawing state is set again because rysujTekst and rysujObrazki change the rotation and
  // scale.
  SetBlend(ALPHABLEND);
  SetAlpha(alpha);
  SetRotation(0.0f);
  SetScale(1.0f, 1.0f);
  if (ksiega == 0) rysujGuzik(prevImage, hoverPrev, kPrevX, kButtonY);
  rysujGuzik(nextImage, hoverNext, kNextX, kButtonY);
  rysujGuzik(exitImage, hoverExit, kExitX, kButtonY);
  SetColor(255, 255, 255);
}

void TStory::rysujGuzik(const TImage& image, int hover, int x, int y) {
  // A hovered button is tinted grey at 200 to mark it.
  if (hover != 0)
    SetColor(200, 200, 200);
  else
    SetColor(255, 255, 255);
  DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
}

void TStory::DrawSpreadText(int left, float alpha) {
  SetAlpha(alpha);
  const auto drawLine = [this](const std::string& stored, int x, int y) {
    if (stored.empty()) return;
    // The name token is replaced only when a name was given; empty stored lines are skipped before
    // this point.
    const std::string line = imie.empty() ? stored : Replace(stored, kStoryNameToken, imie);
    DrawText(line, static_cast<float>(x), static_cast<float>(y));
  };
  if (const TStrona* page = PageAt(left)) {
    SetRotation(-1.0f);
    for (int j = 1; j <= page->iloscLinii; ++j) {
      const int y = page->linieY[static_cast<size_t>(j)] + 15;
      drawLine(page->linie[static_cast<size_t>(j)], obliczX(y), y);
    }
  }
  // The right page is drawn at rotation -1.5, using the stored y and obliczX2. It is drawn only
  // while the left page comes before the chapter's last page.
  if (left < ChapterEntry(ostatnieStrony, rozdzial)) {
    if (const TStrona* page = PageAt(left + 1)) {
      SetRotation(-1.5f);
      for (int j = 1; j <= page->iloscLinii; ++j) {
        const int y = page->linieY[static_cast<size_t>(j)];
        drawLine(page->linie[static_cast<size_t>(j)], obliczX2(y), y);
      }
    }
  }
}

void TStory::rysujTekst(float alpha) {
  SetBlend(ALPHABLEND);
  SetColor(0, 0, 0);
  SetScale(0.9f, 0.9f);
  SetImageFont(font);
  // During a turn, the current spread fades by postepPrzewracania while the target fades in by its
  // complement. The value drops 0.05 per frame, so the swap comes after about twenty frames.
  DrawSpreadText(aktualnaStrona, 0.75f * alpha * postepPrzewracania);
  if (przewracanie != 0) {
    DrawSpreadText(docelowaStrona, 0.75f * alpha * (1.0f - postepPrzewracania));
    postepPrzewracania -= 0.05f;
    if (postepPrzewracania < 0.0f) {
      przewracanie = 0;
      postepPrzewracania = 1.0f;
      aktualnaStrona = docelowaStrona;
    }
  }
  SetScale(1.0f, 1.0f);
  SetRotation(0.0f);
}

void TStory::DrawSpreadPictures(int left, float alpha) {
  SetAlpha(alpha);
  const auto drawPicture = [](const TStrona* page) {
    if (page != nullptr && page->obrazek)
      DrawImage(page->obrazek, static_cast<float>(page->x), static_cast<float>(page->y), 0);
  };
  drawPicture(PageAt(left));
  if (left < ChapterEntry(ostatnieStrony, rozdzial)) drawPicture(PageAt(left + 1));
}

void TStory::rysujObrazki(float alpha) {
  SetRotation(0.0f);
  SetScale(1.0f, 1.0f);
  SetBlend(ALPHABLEND);
  SetColor(255, 255, 255);
  // Pictures use 0.9 of the alpha, while text uses 0.75.
  DrawSpreadPictures(aktualnaStrona, 0.9f * alpha * postepPrzewracania);
  if (przewracanie != 0)
    DrawSpreadPictures(docelowaStrona, 0.9f * alpha * (1.0f - postepPrzewracania));
}

void TStory::wczytajTlo() {
  tlo = LoadImage("gfx/story/tlo.jpg", -1);
  nextImage = LoadImage("gfx/story/next.png", -1);
  prevImage = LoadImage("gfx/story/prev.png", -1);
  exitImage = LoadImage("gfx/story/exit story.png", -1);
}

void TStory::wczytajObrazki(int first, int last) {
  for (int n = first; n <= last; ++n) {
    TStrona* page = PageAt(n);
    // A page with no file name gets no picture.
    if (page != nullptr && !page->plik.empty())
      page->obrazek = LoadImage("gfx/story/" + page->plik, -1);
  }
}

void TStory::usunObrazki(int first, int last) {
  for (int n = first; n <= last; ++n)
    if (TStrona* page = PageAt(n)) page->obrazek = nullptr;
  // The background and button images are released here too, so the next pokaz loads them again
  // through wczytajTlo.
  tlo = nullptr;
  nextImage = nullptr;
  prevImage = nullptr;
  exitImage = nullptr;
}
