/*
 * Shows the frame, then ends the program if the platform reports termination.
 */
#include "frontend/screen_frame.h"

#include "platform/platform.h"

void EndFrame(int sync) {
  Flip(sync);
  if (AppTerminate()) End(0);
}
