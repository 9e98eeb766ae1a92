// The in-game screens drawn over the frozen playing scene: get ready (with the level goals
// board when asked), pause, the statistics board, the resume board, game over and the new
// high score. Each is a blocking
// screen with its own frame loop that returns to the play loop that called it.
//
// mode for get ready, the boards, game over and the new high score: 1 the classic HUD (level number, running total); for
// get ready any other value the career HUD (clock, level points). The resume board takes 0
// classic, 1 career quit, 2 career level lost.
#pragma once

// READY/GO (about two seconds; a typed key or a click skips it and is used up), the goals board
// first when showGoals > 0. Always 0.
int pokazGetReady(int mode, int showGoals);
// Until P or a click; the launcher's timing and the career speed-up resume where they stood.
// Closed with the pointer on the Menu button it raises the Menu button's leave flag; otherwise
// the pointer goes back to the middle. Either way the hero measures his next flick from where
// the pointer is then. Q ends a career level (mode 2) crediting its goal; in other modes Q does
// nothing. Always 0.
int wyswietlPauze(int mode);
// The statistics board until a typed key or a click, which it uses up. Always 0.
int pokazTablice(int mode);
// 0 Resume, 1 Quit to menu, 2 Back to the shop (mode 2 only), on the first frame the button is
// down over an answer; that press and the keys hit meanwhile are used up. Resume puts the
// pointer back in the middle in the career (modes 1 and 2) and leaves it in classic play; the
// hero measures his next flick from where it is then.
int pokazTabliceResume(int mode);

// The game-over picture and sound until a typed key or a click. Stops the level music and
// puts the hero's move state back to the centre (he keeps his picture but not his basket).
// Mode 1 adds the level number. Always 0.
int pokazGameOver(int mode);
// The new-high-score picture and sound until a typed key or a click; the music and the hero
// are left as they are. Mode 1 adds the level number. Always 0.
int pokazNewHiscore(int mode);

// Answers of the resume board.
inline constexpr int kResumeAnswer = 0;
inline constexpr int kQuitToMenuAnswer = 1;
inline constexpr int kBackToShopAnswer = 2;
