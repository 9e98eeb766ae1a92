/*
 * Loads the title music, starts it on the shared music channel when musicVol is above 0, and stops
 * that channel.
 */
#include "common/music.h"

#include "common/effects.h"
#include "common/options.h"

void wgrajTytulowaMuzyczke() { titleMusic = LoadSound("sfx/inne/title.ogg", 1); }

void zagrajTytulowaMuzyczke() {
  if (musicVol > 0) {
    musicChn = PlayAtMusicVolume(titleMusic, 0.2f);
  }
}

void zatrzymajMuzyczke() {
  if (musicChn) StopChannel(musicChn);
}
