// The in-game screens drawn over the frozen playing scene: get ready (with the level goals
// board when asked), pause, the statistics board, the resume board, game over and the new
// high score. Each is a blocking
// screen with its own frame loop that returns to the play loop that called it.
//
// mode for get ready, pause, the statistics board, game over and the new high score: which play
// called it (kClassicPlay: the classic HUD with level number and running total; kCareerPlay:
// the career HUD with clock and level points). The resume board has its own numbers: which
// board it shows (kClassicResumeBoard, kCareerQuitBoard, kCareerLostBoard).
#pragma once

// The play that opened get ready, pause, the statistics board, game over or the new high score.
inline constexpr int kClassicPlay = 1;  // classic and relaxed play
inline constexpr int kCareerPlay = 2;

// The boards of pokazTabliceResume.
inline constexpr int kClassicResumeBoard = 0;  // Esc in classic play: Resume, Quit to menu
inline constexpr int kCareerQuitBoard = 1;     // the career's pause or Esc: Resume, Quit to menu
inline constexpr int kCareerLostBoard = 2;     // a lost career level: Back to the shop as well

// READY/GO (about two seconds; a typed key or a click skips it and is used up), the goals board
// first when showGoals > 0. Always 0.
int pokazGetReady(int mode, int showGoals);
// Until P or a click; the launcher's timing and the career speed-up resume where they stood.
// Closed with the pointer on the Menu button it raises the Menu button's leave flag; otherwise
// the pointer goes back to the middle. Either way the hero measures his next flick from where
// the pointer is then. Q ends a career level (kCareerPlay) crediting its goal; in other modes Q
// does nothing. Always 0.
int wyswietlPauze(int mode);
// The statistics board until a typed key or a click, which it uses up. Always 0.
int pokazTablice(int mode);
// 0 Resume, 1 Quit to menu, 2 Back to the shop (kCareerLostBoard only), on the first frame the
// button is down over an answer; that press and the keys hit meanwhile are used up. Resume puts
// the pointer back in the middle in the career (both career boards) and leaves it in classic
// play; the hero measures his next flick from where it is then.
int pokazTabliceResume(int mode);

// The game-over picture and sound until a typed key or a click. Stops the level music and
// puts the hero's move state back to the centre (he keeps his picture but not his basket).
// kClassicPlay adds the level number. Always 0.
int pokazGameOver(int mode);
// The new-high-score picture and sound until a typed key or a click; the music and the hero
// are left as they are. kClassicPlay adds the level number. Always 0.
int pokazNewHiscore(int mode);

// Answers of the resume board.
inline constexpr int kResumeAnswer = 0;
inline constexpr int kQuitToMenuAnswer = 1;
inline constexpr int kBackToShopAnswer = 2;
