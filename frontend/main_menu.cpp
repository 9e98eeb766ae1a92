/*
 * Fills the menu's six entries with defaults and reads the chosen difficulty from its switch
 * entry.
 */
#include "frontend/main_menu.h"

TMainMenu::TMainMenu() {
  for (auto& entry : przyciski) entry = std::make_shared<TPrzycisk>();
}

int MenuDifficulty() {
  if (!mainMenu || !mainMenu->przyciski[TMainMenu::kDifficultySwitch]) return 2;
  return mainMenu->przyciski[TMainMenu::kDifficultySwitch]->wybranaTrudnosc;
}
