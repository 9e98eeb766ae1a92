// Playing a sound effect or a piece of music at the volume the options set.
#pragma once

#include "common/options.h"
#include "platform/audio.h"

// Below this effects volume the game's effects stay silent (the options' quietest steps).
inline constexpr float kQuietEffectsVolume = 0.1f;

// True when the effects volume is high enough for the effects that keep quiet below it.
inline bool EffectsAudible() { return soundVol >= kQuietEffectsVolume; }

// Plays sound at share x the effects volume, whatever that is; its channel.
inline TChannel PlayEffect(const TSound& sound, float share = 1.0f) {
  TChannel channel = PlaySound(sound);
  SetChannelVolume(channel, share * soundVol);
  return channel;
}

// Plays sound at share x the music volume; its channel.
inline TChannel PlayAtMusicVolume(const TSound& sound, float share) {
  TChannel channel = PlaySound(sound);
  SetChannelVolume(channel, share * musicVol);
  return channel;
}
