#include "career/shop.h"

TSklep::TSklep() {
  for (auto& place : shelf) place = std::make_shared<TPozycjaPolki>();
}

void TSklep::pokaz(const std::vector<std::string>* /*list*/) {}
