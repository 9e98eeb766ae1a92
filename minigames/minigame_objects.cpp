// The mini-games' globals.
#include "minigames/cups.h"
#include "minigames/target_game.h"
#include "minigames/target_sprites.h"
#include "platform/platform.h"

// Both start empty; the cup screens dereference trzyKubki at once, so it must be made before they
// run.
std::shared_ptr<TTrzyKubki> trzyKubki;
std::shared_ptr<TTarcza> tarcza;

// LoadTargetSpritesAndSounds fills these and DropTargetSpritesAndSounds empties them; the half
// sizes stay 0 until the first load.
TImage eggBitmap;
TImage plaskBitmap;
TImage plaskGroundBitmap;
int halfEggWidth = 0;
int halfEggHeight = 0;
int halfPlaskWidth = 0;
int halfPlaskHeight = 0;
int halfPlaskGroundWidth = 0;
int halfPlaskGroundHeight = 0;

TSound leciSnd;
TSound tarczaSnd;
TSound srodekSnd;
TSound trawaSnd;
TSound sianoSnd;
TSound slupSnd;
TSound homerunSnd;

void LoadTargetSpritesAndSounds() {
  eggBitmap = LoadAnimImage("gfx/tarcza/eggs/jajo2.png", 64, 64, 0, 15, 6);
  plaskBitmap = LoadAnimImage("gfx/tarcza/eggs/jajecznica4.png", 64, 64, 0, 4, 7);
  plaskGroundBitmap = LoadAnimImage("gfx/tarcza/eggs/jaja4ziemia.png", 64, 32, 0, 4, 7);
  // The half sizes are taken once per load; EggCollide multiplies the egg's half sizes by its
  // scale to turn its centre into the picture's top-left corner.
  halfEggWidth = ImageWidth(eggBitmap) / 2;
  halfEggHeight = ImageHeight(eggBitmap) / 2;
  halfPlaskWidth = ImageWidth(plaskBitmap) / 2;
  halfPlaskHeight = ImageHeight(plaskBitmap) / 2;
  halfPlaskGroundWidth = ImageWidth(plaskGroundBitmap) / 2;
  halfPlaskGroundHeight = ImageHeight(plaskGroundBitmap) / 2;
  leciSnd = LoadSound("sfx/tarcza/leci5.ogg", 0);
  tarczaSnd = LoadSound("sfx/tarcza/uderzenie-tarcza1.ogg", 0);
  srodekSnd = LoadSound("sfx/tarcza/samsrodek1.ogg", 0);
  trawaSnd = LoadSound("sfx/tarcza/uderzenie-trawa2.ogg", 0);
  sianoSnd = LoadSound("sfx/tarcza/uderzenie-siano1.ogg", 0);
  slupSnd = LoadSound("sfx/tarcza/uderzenie-slup1.ogg", 0);
  homerunSnd = LoadSound("sfx/tarcza/totalnie-zle2.ogg", 0);
}

// Releases each picture and sound and zeroes every half size, restoring the state before the first
// load, so loading can run again.
void DropTargetSpritesAndSounds() {
  for (TImage* picture : {&eggBitmap, &plaskBitmap, &plaskGroundBitmap}) picture->reset();
  halfEggWidth = halfEggHeight = halfPlaskWidth = halfPlaskHeight = 0;
  halfPlaskGroundWidth = halfPlaskGroundHeight = 0;
  for (TSound* sound :
       {&leciSnd, &tarczaSnd, &srodekSnd, &trawaSnd, &sianoSnd, &slupSnd, &homerunSnd})
    sound->reset();
}
