// The story book: six illustrated chapters told over two-page spreads, and the book of eggs
// with a recipe page, both on the one open-book screen that the career calls at fixed points.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/font.h"
#include "platform/image.h"

// The token in the page texts that stands for the season winner's name.
inline constexpr const char* kStoryNameToken = "_MOLBRIK_";

// One page of the book, made only by TStory::wczytajStrony.
class TStrona {
 public:
  virtual ~TStrona() = default;

  int numer = 0;     // 1..16, its place in the page table
  TImage obrazek;    // the picture while its chapter is on screen, else null
  std::string plik;  // picture file under "gfx/story/"; "" for none
  int x = 0;         // the picture's top-left corner
  int y = 0;
  int iloscLinii = 0;                   // 0..14
  std::array<std::string, 15> linie{};  // entries 1..iloscLinii; entry 0 unused
  std::array<int, 15> linieY{};         // the stored y of each line, same indexing
};

class TStory {
 public:
  // Reads the built-in chapter and page tables.
  TStory();
  virtual ~TStory() = default;

  virtual void wczytajRozdzialy();
  virtual void wczytajStrony();
  // Runs the screen: chapter rozdzial when czytaj is not 0, then the book of eggs when ksiegaJaj
  // is not 0; imie, when not empty, replaces the name token in the drawn lines. The chapter's
  // parity picks the music; above chapter 0 the music is stopped when the call ends. A close
  // request ends the program at once, as on every screen.
  virtual void pokaz(int rozdzial, int czytaj, int ksiegaJaj, const std::string& imie);
  // Where a line starts on the left page and on the right page, from the y it is drawn at.
  virtual int obliczX(int y);
  virtual int obliczX2(int y);
  // The book of eggs (career/egg_book.cpp).
  virtual void rysujJajo(int rodzaj, const std::string& opis, int y, int dx, float alpha);
  virtual void rysujJaja(int poziomKsiegi, float alpha);
  virtual void rysujPrzepis(float alpha, int poziomKsiegi);
  // Hover and click test of the three buttons.
  virtual void sprawdzOnOver();
  // One frame: the chapter spread (ksiega 0) or the book-of-eggs frame (ksiega 1).
  virtual void rysuj(float alpha, int ksiega);
  virtual void rysujGuzik(const TImage& image, int hover, int x, int y);
  // The spread's text; advances a running page turn.
  virtual void rysujTekst(float alpha);
  virtual void rysujObrazki(float alpha);
  virtual void wczytajTlo();
  virtual void wczytajObrazki(int first, int last);
  virtual void usunObrazki(int first, int last);

  TImage tlo;
  TImage nextImage;
  TImage prevImage;
  TImage exitImage;
  TImageFont font;
  TSound pageSound;
  TChannel pageChannel;
  int hoverNext = 0;
  int hoverPrev = 0;
  int hoverExit = 0;
  int clickNext = 0;
  int clickPrev = 0;
  int clickExit = 0;
  int aktualnaStrona = 1;
  int rozdzial = 0;
  float postepPrzewracania = 1.0f;
  int przewracanie = 0;
  int docelowaStrona = 0;
  std::string imie;
  std::array<int, 21> pierwszeStrony{};
  std::array<int, 21> ostatnieStrony{};
  std::vector<std::shared_ptr<TStrona>> strony;
  // The looped music of the running (or last) chapter, or null.
  TSound storyMusic;

 private:
  // Page n (1-based), or null outside the table.
  TStrona* PageAt(int n) const;
  // The pages of the spread whose left page is `left`, drawn with the given alpha factor.
  void DrawSpreadText(int left, float alpha);
  void DrawSpreadPictures(int left, float alpha);
  void PlayPageTurn();
};

// The story book: chapters, pages and the book of eggs.
extern std::shared_ptr<TStory> theStory;
