#include "career/level_goals.h"

TCele::TCele() {
  for (auto& row : goals)
    for (auto& goal : row) goal = std::make_shared<TCel>();
}
