// Saving a career in progress into the active player's profile, after every stage.
#pragma once

// Copies the career's state (score, level, lives, difficulty, the stage podetap, the clock, the
// hero's hens and upgrades, the badges, the level points, the cash) into profile, and the
// shop's occupied shelf places when zKurnikiem is not 0, then rewrites the profile file.
// Always 0.
int ZapiszProfilAdventure(int podetap, int zKurnikiem);
