/*
 * Builds one table of rows and drives the game-wide globals through it: each phase of start-up
 * calls RunGameObjectRows with its `when`, which runs the make of every matching row in table
 * order, so a row may rely on any earlier row's object. The Shared, Load and Cleared helpers build
 * the usual row shapes from a global's reference, and rows with their own code are written out in
 * full. DestroyGameObjects walks the same table forwards calling every drop. RemakeGameObjectAt
 * finds rows by the address they record, so a row with a null object is reached only through the
 * phase that runs it.
 */
#include "app/game_objects.h"

#include <algorithm>
#include <type_traits>

#include "career/career_driver.h"
#include "career/level_data.h"
#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "eggs/speed_up.h"
#include "career/season_map.h"
#include "career/shop.h"
#include "common/standings.h"
#include "career/story.h"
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
#include "common/clouds.h"
#include "frontend/credits.h"
#include "common/cursor.h"
#include "frontend/eyes.h"
#include "common/fades.h"
#include "common/hiscores.h"
#include "common/last_player.h"
#include "app/loader.h"
#include "app/loading_steps.h"
#include "common/main_menu.h"
#include "common/music.h"
#include "common/options.h"
#include "common/profile.h"
#include "frontend/display_mode.h"
#include "app/main_menu_loop.h"
#include "common/online_score.h"
#include "frontend/profile_panel.h"
#include "frontend/relaxed_select.h"
#include "common/shadowed_text.h"
#include "common/tiled_picture.h"
#include "minigames/cups.h"
#include "minigames/target_game.h"
#include "minigames/target_sprites.h"
#include "platform/platform.h"

// --- The front end's globals ---
std::shared_ptr<TChmurki> chmurki;
std::shared_ptr<THiscores> hiscores;
std::shared_ptr<TMenuButton> menu;
std::shared_ptr<TMyszka> myszka;
std::shared_ptr<TProfile> profile;
std::shared_ptr<TMainMenu> mainMenu;
std::shared_ptr<TCredits> credits;
std::shared_ptr<TProfileLoader> profileLoader;
std::shared_ptr<TLoader> loader;
// 0 at rest. The menu loop sets 1 when Start opens the new-player box, and when it sees 2 it
// clears the flag and goes ahead as Start.
int startProfileNotLoaded = 0;
// Nonzero makes the next menu frame show the career high-score table once and then clear this
// flag.
int showHiscore = 0;

TImageFont fontComic14;
TImageFont fontComic16;
TImageFont fontComic24;
TImageFont defaultFont;
TImage bmpSP;
TTiledPicture bmpFP;
TImage bmpBt0;
TImage bmpBt1;
TImage bmpBt2;
TImage bmpBt3;
TImage bmpBt4;
TImage bmpBt5;
TImage bmpBt6;
TImage bmpFrame;
TImage bmpBtEasy;
TImage bmpBtMedium;
TImage bmpBtHard;
std::shared_ptr<TEyes> eyes;
std::shared_ptr<TRelaxedSelect> relaxedSelect;
TSound titleMusic;
TChannel musicChn;

int fullScreen = kDefaultFullScreen;
float soundVol = kDefaultVolume;
float musicVol = kDefaultVolume;
int moveLUC = kDefaultMoveLUC;
int moveLLC = kDefaultMoveLLC;
int moveRUC = kDefaultMoveRUC;
int moveRLC = kDefaultMoveRLC;
std::string iniFile;
std::string profilesFile;
bool lastPlayerRead = false;

namespace {

// A row that makes a global with its type's default constructor and drops it with reset().
template <auto& object>
constexpr GameObjectRow Shared(const char* name, int when = kWhenCreated) {
  using T = typename std::remove_reference_t<decltype(object)>::element_type;
  // T is the shared_ptr's element type, so only a std::shared_ptr global fits. make replaces
  // whatever the pointer held with a fresh default-built object, and made is true while the
  // pointer is non-null.
  return {name,
          &object,
          when,
          [] { object = std::make_shared<T>(); },
          [] { object.reset(); },
          [] { return object != nullptr; }};
}

// A row that loads into an object an earlier row made; that row drops it.
constexpr GameObjectRow Load(const char* name, int step, void (*load)()) {
  // With a null object, drop and made, this row is never matched by RemakeGameObjectAt and is
  // skipped by DestroyGameObjects. Its make dereferences a global made by an earlier row, so that
  // row must have run first.
  return {name, nullptr, step, load, nullptr, nullptr};
}

// A row for a global that starts as (and is dropped back to) its value-initialised state.
template <auto& object>
constexpr GameObjectRow Cleared(const char* name) {
  // The same lambda clears on make and on drop: a container ends empty, an int 0 and a bool false.
  constexpr auto clear = [] { object = {}; };
  return {name, &object, kWhenCreated, clear, clear, nullptr};
}

// Serves as both the make and the drop of the cluck-state row, so start-up and teardown leave the
// same values.
void ResetCluckState() {
  kuraChannel.reset();
  kuraPlayTime = 0;
  kuraPlayPause = 0;
}

void DropFonts() {
  fontComic14.reset();
  fontComic16.reset();
  fontComic24.reset();
}

void DropMenuPictures() {
  bmpSP.reset();
  // The title picture is a tiled picture, so it is cleared rather than reset; MenuPicturesLoaded
  // tests it with empty().
  bmpFP.clear();
  for (TImage* picture : {&bmpBt0, &bmpBt1, &bmpBt2, &bmpBt3, &bmpBt4, &bmpBt5, &bmpBt6, &bmpFrame,
                          &bmpBtEasy, &bmpBtMedium, &bmpBtHard})
    picture->reset();
}

bool MenuPicturesLoaded() {
  return bmpSP && !bmpFP.empty() && bmpBt0 && bmpBt1 && bmpBt2 && bmpBt3 && bmpBt4 && bmpBt5 &&
         bmpBt6 && bmpFrame && bmpBtEasy && bmpBtMedium && bmpBtHard;
}

void DropPerUserPaths() {
  iniFile.clear();
  profilesFile.clear();
}

// Order is the contract: rows of one `when` run top to bottom, so rows sharing step 5, 6 or 25 run
// in the order written, and each Load row finds its object already made at kWhenCreated. For
// example, the profileLoader row at step 5 is built from profile, which the profile row made at
// start. Likewise, mainMenu at kWhenLoaded takes bmpFP, bmpSP and bmpFrame, the pictures the
// step-25 menu-pictures row is checked against.
const GameObjectRow kRows[] = {
    // --- CreateGameObjects ---
    // Before the gutters: the two splat strips are masked with black.
    {"target sprites and sounds", &eggBitmap, kWhenCreated, LoadTargetSpritesAndSounds,
     DropTargetSpritesAndSounds, [] { return eggBitmap != nullptr; }},
    Cleared<listaJajek>("listaJajek"),
    Cleared<jajaDuzeOffset>("jajaDuzeOffset"),
    Cleared<jajaMaleOffset>("jajaMaleOffset"),
    Shared<jajkaDef>("jajkaDef"),
    Cleared<listaRozbitychJajek>("listaRozbitychJajek"),
    Cleared<listaKur>("listaKur"),
    Cleared<daneLevelu>("daneLevelu"),
    {"cluck state", &kuraChannel, kWhenCreated, ResetCluckState, ResetCluckState, nullptr},
    Shared<chmurki>("chmurki"),
    Shared<hiscores>("hiscores"),
    Shared<mapa>("mapa"),
    Shared<punkty>("punkty"),
    Shared<kurnik>("kurnik"),
    Shared<gracz>("gracz"),
    // The gutters set the white mask colour as they load: every masked picture loaded from here
    // on loses its white.
    Shared<rynny>("rynny"),
    Shared<zegar>("zegar"),
    Shared<zycia>("zycia"),
    Shared<wyrzutnia>("wyrzutnia"),
    Shared<defKury>("defKury"),
    Shared<sklep>("sklep"),
    Shared<koszyk>("koszyk"),
    Shared<menu>("menu"),
    Shared<myszka>("myszka"),
    Shared<lvlGoals>("lvlGoals"),
    Shared<credits>("credits"),
    Shared<theStory>("theStory"),
    Shared<sfxEngine>("sfxEngine"),
    Shared<smallPoints>("smallPoints"),
    Shared<rozbiteJajka>("rozbiteJajka"),
    Shared<klasyfikacja>("klasyfikacja"),
    Shared<defRozbitychJajek>("defRozbitychJajek"),
    Shared<poziomAdv>("poziomAdv"),
    {"profile", &profile, kWhenCreated, [] { profile = TProfile::Konstruktor("data"); },
     [] { profile.reset(); }, [] { return profile != nullptr; }},
    Shared<poziom>("poziom"),
    Shared<trzyKubki>("trzyKubki"),
    Cleared<startProfileNotLoaded>("startProfileNotLoaded"),
    Cleared<lastPlayerRead>("lastPlayerRead"),
    Cleared<showHiscore>("showHiscore"),
    {"careerScreens", &careerScreens, kWhenCreated, [] { careerScreens = DefaultCareerScreens(); },
     [] { careerScreens = DefaultCareerScreens(); }, nullptr},

    // --- Once the display is open ---
    Shared<loader>("loader", kWhenDisplayOpen),

    // --- The loading steps ---
    {"fontComic14, fontComic16, fontComic24", &fontComic14, 1, LoadFonts, DropFonts,
     [] { return fontComic14 && fontComic16 && fontComic24; }},
    {"defaultFont", &defaultFont, 2, [] { defaultFont = GetImageFont(); },
     [] { defaultFont.reset(); }, [] { return defaultFont != nullptr; }},
    {"daneLevelu", nullptr, 3, wczytajDaneLeveli, nullptr,
     [] {
       // Checks the step-3 load by requiring every level entry to be non-null; on an empty
       // daneLevelu, all_of gives true. The row has no drop because the Cleared row above empties
       // daneLevelu.
       return std::all_of(daneLevelu.begin(), daneLevelu.end(),
                          [](const auto& level) { return level != nullptr; });
     }},
    Load("chmurki", 4, [] { chmurki->wczytajGrafe(); }),
    {"profileLoader", &profileLoader, 5,
     [] { profileLoader = TProfileLoader::Konstruktor(profile); }, [] { profileLoader.reset(); },
     [] { return profileLoader != nullptr; }},
    Shared<tarcza>("tarcza", 5),
    Shared<speedUp>("speedUp", 6),
    Load("kurnik", 6, [] { kurnik->wczytaj(); }),
    Load("punkty", 7,
         [] {
           punkty->wczytaj();
           punkty->wyzeruj();  // the display at rest before any screen shows it
         }),
    Load("defKury", 8, [] { defKury->wczytaj(); }),
    Load("mapa", 9, [] { mapa->wczytajObrazki(); }),
    Load("mapa", 10, [] { mapa->wczytajDzwieki(); }),
    // Step 11 has no work of its own: its objects come with later screens.
    Load("trzyKubki", 12, [] { trzyKubki->wczytajDzwieki(); }),
    Load("gracz", 13, [] { gracz->pobierzDane(); }),
    Load("gracz", 14, [] { gracz->wczytajGrafike(); }),
    Load("zycia", 15, [] { zycia->wczytaj(); }),
    Load("sklep", 16, [] { sklep->wczytajGrafike(); }),
    Load("myszka", 17, [] { myszka->wczytaj(); }),
    Load("sfxEngine", 18, [] { sfxEngine->wczytaj(); }),
    Load("jajkaDef", 19, [] { jajkaDef->wczytaj(); }),
    Load("poziom", 20, [] { poziom->wczytaj(); }),
    Load("poziom", 21, [] { poziom->wgrajMuze(0); }),
    Load("defRozbitychJajek", 22, [] { defRozbitychJajek->wczytaj(); }),
    Load("hiscores", 23, [] { hiscores->wczytajGrafe(); }),
    Load("hiscores, profile", 24,
         [] {
           // lastPlayerRead turns true only after both loads; its Cleared row puts it back to
           // false.
           hiscores->ZaladujWyniki("data/hiscores.dat");
           profile->WczytajProfil(ReadLastProfileName());
           lastPlayerRead = true;
         }),
    {"the menu's pictures", &bmpBt0, 25, wczytajGrafeStartScreen, DropMenuPictures,
     MenuPicturesLoaded},
    Shared<eyes>("eyes", 25),
    // main keeps the chooser of the relaxed games for the whole run.
    Shared<relaxedSelect>("relaxedSelect", 25),

    // --- After the loading steps ---
    {"mainMenu", &mainMenu, kWhenLoaded,
     [] { mainMenu = TMainMenu::Konstruktor(bmpFP, bmpSP, bmpFrame); }, [] { mainMenu.reset(); },
     [] { return mainMenu != nullptr; }},

    // --- Set elsewhere: the title music (the menu's music calls), the per-user paths and the
    // options (read before the objects), the display depth and the score request's settings ---
    {"titleMusic, musicChn", &titleMusic, kWhenSetElsewhere, nullptr,
     [] {
       titleMusic.reset();
       musicChn.reset();
     },
     nullptr},
    {"options", &fullScreen, kWhenSetElsewhere, nullptr, SetDefaultOptions, nullptr},
    {"iniFile, profilesFile", &iniFile, kWhenSetElsewhere, nullptr, DropPerUserPaths, nullptr},
    {"depth", &depth, kWhenSetElsewhere, nullptr, [] { depth = kDefaultDepth; }, nullptr},
    {"scoreCheckConstant", &scoreCheckConstant, kWhenSetElsewhere, nullptr,
     [] { scoreCheckConstant = kDefaultScoreCheckConstant; }, nullptr},
    {"scoreRequestTimeoutMs", &scoreRequestTimeoutMs, kWhenSetElsewhere, nullptr,
     [] { scoreRequestTimeoutMs = kDefaultScoreRequestTimeoutMs; }, nullptr},
};

}  // namespace

// A view over the static table, valid for the whole run.
std::span<const GameObjectRow> GameObjectRows() { return kRows; }

// A `when` with no rows, such as step 11, runs nothing. kWhenSetElsewhere also runs nothing,
// because none of its rows has a make.
void RunGameObjectRows(int when) {
  for (const GameObjectRow& row : kRows)
    if (row.when == when && row.make) row.make();
}

void CreateGameObjects() { RunGameObjectRows(kWhenCreated); }

void CreateDisplayObjects() { RunGameObjectRows(kWhenDisplayOpen); }

void FinishStartUp() { RunGameObjectRows(kWhenLoaded); }

// The step-1 row's make: one font file at three sizes, all smoothed.
void LoadFonts() {
  fontComic14 = LoadImageFont("gfx/comic.ttf", 14, SMOOTHFONT);
  fontComic16 = LoadImageFont("gfx/comic.ttf", 16, SMOOTHFONT);
  fontComic24 = LoadImageFont("gfx/comic.ttf", 24, SMOOTHFONT);
}

void LoadSkyAndTitlePicture() {
  bmpSP = LoadImage("gfx/start/niebo.jpg", MIPMAPPEDIMAGE);
  bmpFP = LoadImage2("gfx/start/", "start_screen", "png", MASKEDIMAGE);
}

// Repeats, outside the table, the loads of steps 1, 4 and 17 and adds the sky and title picture.
// chmurki and myszka must already exist.
void LoadSharedPictures() {
  LoadFonts();
  chmurki->wczytajGrafe();
  myszka->wczytaj();
  LoadSkyAndTitlePicture();
}

// Drops run forwards in table order, not reversed. Rows with a null drop (the Load rows and the
// step-3 level row) are skipped, because the row that made their object drops it.
void DestroyGameObjects() {
  for (const GameObjectRow& row : kRows)
    if (row.drop) row.drop();
}

// Every row recording this address is dropped and then remade at once, whatever its `when`. Load
// rows record null and are never rerun. So RemakeGameObject(mapa) leaves a blank mapa without the
// pictures and sounds loaded at steps 9 and 10, and RemakeGameObject(fullScreen) only runs
// SetDefaultOptions.
void RemakeGameObjectAt(const void* object) {
  for (const GameObjectRow& row : kRows) {
    if (row.object != object) continue;
    if (row.drop) row.drop();
    if (row.make) row.make();
  }
}
