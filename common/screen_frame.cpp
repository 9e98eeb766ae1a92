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
  WriteLastProfileName(profile ? profile->nazwaGracza : std::string());
  End(0);
}
