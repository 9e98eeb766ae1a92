#include "common/screen_frame.h"

#include "common/last_player.h"
#include "common/profile.h"
#include "platform/platform.h"

void EndFrame(int sync) {
  Flip(sync);
  EndOnCloseRequest();
}

void EndFrameAskingFirst(int sync) {
  EndOnCloseRequest();
  Flip(sync);
}

void EndOnCloseRequest() {
  if (AppTerminate()) ShutDown();
}

void ShutDown() {
  // A close on the loading screen comes before the last player is known: the file still
  // names them.
  if (lastPlayerRead) WriteLastProfileName(profile ? profile->nazwaGracza : std::string());
  End(0);
}
