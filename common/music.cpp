#include "common/music.h"

#include "common/options.h"

void wgrajTytulowaMuzyczke() { titleMusic = LoadSound("sfx/inne/title.ogg", 1); }

void zagrajTytulowaMuzyczke() {
  if (musicVol > 0) {
    musicChn = PlaySound(titleMusic);
    SetChannelVolume(musicChn, 0.2f * musicVol);
  }
}

void zatrzymajMuzyczke() {
  if (musicChn) StopChannel(musicChn);
}
