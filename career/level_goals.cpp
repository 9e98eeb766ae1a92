/*
 * Creates an empty goal for every difficulty and level, and draws the current level's goal board
 * as it fades in.
 */
#include "career/level_goals.h"

#include <algorithm>

#include "career/level_state.h"
#include "frontend/shadowed_text.h"
#include "platform/platform.h"

TCele::TCele() {
  for (auto& row : goals)
    for (auto& goal : row) goal = std::make_shared<TCel>();
}

void TCele::wyswietlTablice() {
  // Both indices are clamped into the table. When poziomAdv is absent, the board shows the goal at
  // [0][0].
  const int d = poziomAdv ? std::clamp(poziomAdv->difficulty, 0, kDifficulties - 1) : 0;
  const int l = poziomAdv ? std::clamp(poziomAdv->level, 0, kLevels - 1) : 0;
  const std::shared_ptr<TCel>& goal = goals[static_cast<size_t>(d)][static_cast<size_t>(l)];
  // No upper bound: past 1 the board simply draws opaque.
  boardAlpha += 0.1f;
  SetAlpha(boardAlpha);
  DrawImage(boardImage, 400, 300);
  SetImageFont(fontComic24);
  DrawText("LEVEL GOALS", 318, 190);
  SetImageFont(fontComic16);
  DrawShadowedText("Primary:", 230, 235, nullptr, 0, 255, 255, 64);
  // The returned y marks where the wrapped primary text ends, so the secondary heading lands 35
  // pixels below it whatever the text's length.
  const int y = DrawTextAligned(goal ? goal->primaryText : "", fontComic16, 230, 257, 340, 170, 0);
  DrawShadowedText("Secondary:", 230, y + 35, nullptr, 0, 192, 192, 255);
  DrawTextAligned(goal ? goal->secondaryText : "", fontComic16, 230, y + 57, 340, 170, 0);
}
