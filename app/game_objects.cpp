#include "app/game_objects.h"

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
// Made by loading step 5, after the fonts.
std::shared_ptr<TProfileLoader> profileLoader;
// Made by start-up once the display is open, not by CreateGameObjects.
std::shared_ptr<TLoader> loader;

TImageFont fontComic14;
TImageFont fontComic16;
TImageFont fontComic24;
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
// Made by the last loading step rather than by CreateGameObjects: it needs the menu's pictures
// loaded first.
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

void CreateGameObjects() {
  // Before the gutters: the two splat strips are masked with black.
  LoadTargetSpritesAndSounds();
  listaJajek.clear();
  jajaDuzeOffset = OffsetTable{};
  jajaMaleOffset = OffsetTable{};
  jajkaDef = std::make_shared<TJajkaDef>();
  listaRozbitychJajek.clear();
  listaKur.clear();
  daneLevelu = {};
  chmurki = std::make_shared<TChmurki>();
  hiscores = std::make_shared<THiscores>();
  mapa = std::make_shared<TMapa>();
  punkty = std::make_shared<TPunkty>();
  kurnik = std::make_shared<TKurnik>();
  gracz = std::make_shared<TGracz>();
  // The gutters set the white mask colour as they load: every masked picture loaded from here
  // on loses its white.
  rynny = std::make_shared<TRynny>();
  zegar = std::make_shared<TZegar>();
  zycia = std::make_shared<TZycia>();
  wyrzutnia = std::make_shared<TWyrzutnia>();
  defKury = std::make_shared<TDefKura>();
  sklep = std::make_shared<TSklep>();
  koszyk = std::make_shared<TKoszyk>();
  menu = std::make_shared<TMenuButton>();
  myszka = std::make_shared<TMyszka>();
  lvlGoals = std::make_shared<TCele>();
  credits = std::make_shared<TCredits>();
  theStory = std::make_shared<TStory>();
  sfxEngine = std::make_shared<TsfxEngine>();
  smallPoints = std::make_shared<TSmallPoints>();
  rozbiteJajka = std::make_shared<TRozbiteJajka>();
  klasyfikacja = std::make_shared<TKlasyfikacja>();
  defRozbitychJajek = std::make_shared<TdefRozbitychJajek>();
  poziomAdv = std::make_shared<TPoziomAdv>();
  profile = TProfile::Konstruktor("data");
  poziom = std::make_shared<TTrybKlasyczny>();
  trzyKubki = std::make_shared<TTrzyKubki>();
}

void LoadFonts() {
  fontComic14 = LoadImageFont("gfx/comic.ttf", 14, SMOOTHFONT);
  fontComic16 = LoadImageFont("gfx/comic.ttf", 16, SMOOTHFONT);
  fontComic24 = LoadImageFont("gfx/comic.ttf", 24, SMOOTHFONT);
}

void LoadSkyAndTitlePicture() {
  bmpSP = LoadImage("gfx/start/niebo.jpg", MIPMAPPEDIMAGE);
  bmpFP = LoadImage2("gfx/start/", "start_screen", "png", MASKEDIMAGE);
}

void LoadSharedPictures() {
  LoadFonts();
  chmurki->wczytajGrafe();
  myszka->wczytaj();
  LoadSkyAndTitlePicture();
}

void DestroyGameObjects() {
  tarcza.reset();
  DropTargetSpritesAndSounds();
  listaJajek.clear();
  jajaDuzeOffset = OffsetTable{};
  jajaMaleOffset = OffsetTable{};
  jajkaDef.reset();
  listaRozbitychJajek.clear();
  listaKur.clear();
  daneLevelu = {};
  kuraChannel.reset();
  kuraPlayTime = 0;
  kuraPlayPause = 0;
  chmurki.reset();
  hiscores.reset();
  mapa.reset();
  punkty.reset();
  kurnik.reset();
  gracz.reset();
  rynny.reset();
  zegar.reset();
  zycia.reset();
  wyrzutnia.reset();
  defKury.reset();
  sklep.reset();
  koszyk.reset();
  menu.reset();
  myszka.reset();
  lvlGoals.reset();
  credits.reset();
  theStory.reset();
  sfxEngine.reset();
  smallPoints.reset();
  rozbiteJajka.reset();
  klasyfikacja.reset();
  defRozbitychJajek.reset();
  poziomAdv.reset();
  speedUp.reset();
  profileLoader.reset();
  profile.reset();
  poziom.reset();
  trzyKubki.reset();
  mainMenu.reset();
  loader.reset();
  defaultFont.reset();
  fontComic14.reset();
  fontComic16.reset();
  fontComic24.reset();
  eyes.reset();
  relaxedSelect.reset();
  bmpSP.reset();
  bmpFP.clear();
  for (TImage* picture : {&bmpBt0, &bmpBt1, &bmpBt2, &bmpBt3, &bmpBt4, &bmpBt5, &bmpBt6,
                          &bmpFrame, &bmpBtEasy, &bmpBtMedium, &bmpBtHard})
    picture->reset();
  titleMusic.reset();
  musicChn.reset();
  SetDefaultOptions();
  iniFile.clear();
  profilesFile.clear();
}
