// The career's game-wide objects (made by CreateGameObjects in start-up order).
#include "career/career_driver.h"
#include "career/level_data.h"
#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "career/season_map.h"
#include "career/shop.h"
#include "eggs/speed_up.h"
#include "common/standings.h"
#include "career/story.h"

// Shared by the career files; they stay null until start-up makes them.
std::shared_ptr<TKlasyfikacja> klasyfikacja;
std::shared_ptr<TCele> lvlGoals;
std::shared_ptr<TMapa> mapa;
std::shared_ptr<TPoziomAdv> poziomAdv;
std::shared_ptr<TSklep> sklep;
std::shared_ptr<TStory> theStory;
std::shared_ptr<TSpeedUp> speedUp;
// One level-data slot per career level. CheckSavedCareer treats an empty slot as a level of 0
// seconds.
std::array<std::shared_ptr<TDaneLevelu>, kCareerLevels> daneLevelu;
// Filled with the game's own screens at static initialisation, so tests can replace them before
// startAdventure runs.
CareerScreens careerScreens = DefaultCareerScreens();
