// The career's game-wide objects (made by CreateGameObjects in start-up order).
#include "career/standings.h"

std::shared_ptr<TKlasyfikacja> klasyfikacja;
