// The egg game's game-wide objects (made by CreateGameObjects in start-up order).
#include "eggs/basket.h"
#include "eggs/broken_eggs.h"
#include "eggs/classic_levels.h"
#include "eggs/egg.h"
#include "eggs/egg_catalogue.h"
#include "eggs/gutters.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "eggs/sfx_engine.h"
#include "eggs/small_points.h"

// Owns the eggs in play; each egg erases its own entry in usun.
std::list<std::shared_ptr<TJajko>> listaJajek;
// Filled by ReadOffsetFile; an entry stays empty until a record for its angle arrives.
OffsetTable jajaDuzeOffset;
OffsetTable jajaMaleOffset;
std::shared_ptr<TJajkaDef> jajkaDef;
std::shared_ptr<TPunkty> punkty;
std::shared_ptr<TGracz> gracz;
std::shared_ptr<TRynny> rynny;
std::shared_ptr<TZegar> zegar;
std::shared_ptr<TZycia> zycia;
// Read each frame by every egg for its speed; while it is empty, eggs do not move.
std::shared_ptr<TWyrzutnia> wyrzutnia;
std::shared_ptr<TsfxEngine> sfxEngine;
std::shared_ptr<TSmallPoints> smallPoints;
std::shared_ptr<TTrybKlasyczny> poziom;
std::shared_ptr<TRozbiteJajka> rozbiteJajka;
std::shared_ptr<TdefRozbitychJajek> defRozbitychJajek;
// Every effect now on the ground; the play loop clears it when a game ends.
std::list<std::shared_ptr<TRozbiteJajka>> listaRozbitychJajek;
std::shared_ptr<TKoszyk> koszyk;
std::shared_ptr<TKurnik> kurnik;
std::shared_ptr<TDefKura> defKury;
std::list<std::shared_ptr<TKura>> listaKur;
TChannel kuraChannel;
int kuraPlayTime = 0;
int kuraPlayPause = 0;
