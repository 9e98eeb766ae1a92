// The end of every screen's frame: the picture is shown and paced, and a closed window (or a
// quit request) ends the program at once, writing nothing.
#pragma once

void EndFrame(int sync = -1);
