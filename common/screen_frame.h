// The end of every screen's frame, and the ways out of the program. However the program is
// left (Exit or Esc on the menu, a closed window, a quit request), the active player's name is
// written to the last-player file first, so that the next start greets the same player; a way
// out before start-up has read that file leaves it as it is.
#pragma once

// Shows the frame (paced), then ends the program when the window was closed or a quit was
// requested.
void EndFrame(int sync = -1);
// The same in the other order, for loops whose frame is not shown once a close was requested:
// the request that came with this frame's input ends the program before its Flip, after the
// frame's own work has run.
void EndFrameAskingFirst(int sync = -1);
// Ends the program when the window was closed or a quit was requested.
void EndOnCloseRequest();
// The last player remembered (once start-up has read the file), then the end.
[[noreturn]] void ShutDown();
