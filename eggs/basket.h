// The hero's basket reacting to a caught egg: the catch sound of its kind, and the spirals'
// pull on the career's speed steps.
#pragma once

#include <memory>

class TKoszyk {
 public:
  virtual ~TKoszyk() = default;
  // Called by the egg right after its points were added; kinds outside 0..12 do nothing.
  virtual void dodajJajko(int type);
};

// The hero's basket (koszyk) and the eggs it holds.
extern std::shared_ptr<TKoszyk> koszyk;
