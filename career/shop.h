// The shop between two career levels, where the cash buys hens and upgrades. For now only its
// shelf and the hen-bought flag that the career reads: the screen itself returns at once.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

// One place on the shop's shelf.
class TPozycjaPolki {
 public:
  virtual ~TPozycjaPolki() = default;
  int item = 0;      // the goods index
  int occupied = 0;  // 1 while goods stand here
};

class TSklep {
 public:
  static constexpr int kShelfPlaces = 8;

  TSklep();
  virtual ~TSklep() = default;
  // The shop screen; `list` is the saved offer when a continued career resumes at the shop,
  // else null. Returns at once for now.
  virtual void pokaz(const std::vector<std::string>* list);

  std::array<std::shared_ptr<TPozycjaPolki>, kShelfPlaces> shelf;
  int henBought = 0;  // 1 once a hen was bought; the career's next map shows the book of eggs
};

extern std::shared_ptr<TSklep> sklep;
