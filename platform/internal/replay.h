// End-to-end seams of the real program, set by environment variables:
//   QUILLOMAR_REPLAY=<file>      plays an input script on a virtual clock with a fixed seed
//   QUILLOMAR_SHOTS=<frame>:<file.png>[,...]  saves the picture shown by that frame's Flip;
//                                <mark>+<n>:<file.png> the n-th frame after a mark
//   QUILLOMAR_MAX_FRAMES=N       a window-close request after N frames
//
// Relative file names name files in the folder the program was started in.
//
// Script: one event a line, "<frame> <event> [args]", '#' starts a comment. Frame N is delivered
// to the polls that follow the N-th Flip (frame 0: before the first). Events as ParseInputEvent
// reads them: move X Y, down B, up B, press K, hold K, release K, char C, quit. A key put down
// types what a keyboard's would (Enter, Backspace and Esc their character), as InjectInput says.
// A line "mark <name>" makes the frames of the lines after it count from the frame the program
// reaches that mark (ReplayMark): "mark menu" then "0 move 400 220" reaches the main menu's first
// poll, so a script need not know how long the intro takes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/testing.h"

struct ReplayScript {
  std::multimap<int, InputEvent> events;  // by frame, in script order
  // Events after a "mark" line, by mark and frame counted from the mark, in script order.
  std::map<std::string, std::multimap<int, InputEvent>> afterMark;
};
// Parses a script; on a bad line returns false with the line number and text in error.
bool ParseReplayScript(const std::string& text, ReplayScript& script, std::string* error);
// Shots counted from a mark: by mark, then frame after it.
using MarkedShots = std::map<std::string, std::map<int, std::string>>;
// Parses "12:a.png,40:b.png"; with afterMark also "menu+30:c.png", the 30th frame after the mark
// "menu" (see ReplayMark). False on a malformed entry.
bool ParseShotList(const std::string& text, std::map<int, std::string>& shots, std::string* error,
                   MarkedShots* afterMark = nullptr);

// Reads the environment once (repeated calls do nothing). A bad script or shot list stops the
// program with one clear line.
void StartSeams();
bool ReplayActive();
// Called by Flip once the frame's number is known: the frame's scripted events and the
// frame limit.
void SeamsAfterFlip(int frame);
// The file to save the picture of this frame's Flip into, or "".
std::string ShotForFrame(int frame);
// Forgets the seams (tests).
void ResetSeams();
