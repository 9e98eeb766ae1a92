// The lives: a count and a row of icons at the lower right; a lost life's icon fades out.
#pragma once

#include <list>
#include <memory>

#include "platform/image.h"

class TZycie {
 public:
  virtual ~TZycie() = default;
  int x = 0;  // top-left corner
  int y = 0;
  float alpha = 0.0f;
  int dying = 0;  // 1 once lost: it fades, then leaves the list
};

class TZycia {
 public:
  virtual ~TZycia() = default;
  // The icon picture.
  virtual void wczytaj();
  // count := n, shown := 1, and n icons appended from x 760 leftwards (the list is not emptied).
  virtual void ustaw(int n);
  // One more life, its icon appended at x 760 - 34 x (count - 1).
  virtual void dodaj();
  // One life less: the leftmost icon still standing starts to fade.
  virtual void odejmij();
  virtual void usun(const std::shared_ptr<TZycie>& life);
  // Fades the lost icons and draws those still visible.
  virtual void rysuj();
  // 1 once the count is below 0.
  virtual int gameOver();

  int count = 0;
  TImage icon;
  // In the order placed: the first is the rightmost, the last the leftmost.
  std::list<std::shared_ptr<TZycie>> icons;
  // 1: drawn and lost always; 2: only from the career's level 2 on.
  int shown = 0;

 private:
  // Lives are drawn and lost when shown is 1 or the career is at level 2 or later.
  bool Active() const;
  void AddIcon(int x);
};

// The lives (zycia) and their icons.
extern std::shared_ptr<TZycia> zycia;
