// The one channel that carries the game's background music, and the title music.
#pragma once

#include "platform/audio.h"

// "sfx/inne/title.ogg", looping; null until wgrajTytulowaMuzyczke.
extern TSound titleMusic;
// The music started last; it keeps referring to that channel after it stops. Null until the
// first music starts.
extern TChannel musicChn;

void wgrajTytulowaMuzyczke();
// A fresh playing of the title music at 0.2 * musicVol, when musicVol is above 0. The channel
// it replaces is not stopped here: callers stop it first.
void zagrajTytulowaMuzyczke();
// Stops whatever musicChn plays.
void zatrzymajMuzyczke();
