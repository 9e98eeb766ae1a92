#include "app/loading_steps.h"

#include "career/level_data.h"
#include "eggs/speed_up.h"
#include "career/season_map.h"
#include "career/shop.h"
#include "eggs/broken_eggs.h"
#include "eggs/classic_levels.h"
#include "eggs/egg_catalogue.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "eggs/sfx_engine.h"
#include "common/clouds.h"
#include "common/cursor.h"
#include "frontend/eyes.h"
#include "app/game_objects.h"
#include "common/hiscores.h"
#include "common/last_player.h"
#include "common/main_menu.h"
#include "common/profile.h"
#include "frontend/profile_panel.h"
#include "frontend/relaxed_select.h"
#include "common/shadowed_text.h"
#include "minigames/cups.h"
#include "minigames/target_game.h"

TImageFont defaultFont;

void RunLoadingStep(int step) {
  switch (step) {
    case 1: LoadFonts(); break;
    case 2: defaultFont = GetImageFont(); break;
    case 3: wczytajDaneLeveli(); break;
    case 4: chmurki->wczytajGrafe(); break;
    case 5:
      profileLoader = TProfileLoader::Konstruktor(profile);
      tarcza = std::make_shared<TTarcza>();
      break;
    case 6:
      speedUp = std::make_shared<TSpeedUp>();
      kurnik->wczytaj();
      break;
    case 7:
      punkty->wczytaj();
      punkty->wyzeruj();  // the display at rest before any screen shows it
      break;
    case 8: defKury->wczytaj(); break;
    case 9: mapa->wczytajObrazki(); break;
    case 10: mapa->wczytajDzwieki(); break;
    case 12: trzyKubki->wczytajDzwieki(); break;
    case 13: gracz->pobierzDane(); break;
    case 14: gracz->wczytajGrafike(); break;
    case 15: zycia->wczytaj(); break;
    case 16: sklep->wczytajGrafike(); break;
    case 17: myszka->wczytaj(); break;
    case 18: sfxEngine->wczytaj(); break;
    case 19: jajkaDef->wczytaj(); break;
    case 20: poziom->wczytaj(); break;
    case 21: poziom->wgrajMuze(0); break;
    case 22: defRozbitychJajek->wczytaj(); break;
    case 23: hiscores->wczytajGrafe(); break;
    case 24:
      hiscores->ZaladujWyniki("data/hiscores.dat");
      profile->WczytajProfil(ReadLastProfileName());
      break;
    case 25:
      wczytajGrafeStartScreen();
      eyes = std::make_shared<TEyes>();
      // main keeps the chooser of the relaxed games for the whole run.
      relaxedSelect = std::make_shared<TRelaxedSelect>();
      break;
    default: break;  // steps whose objects come with later screens
  }
}

void RunAllLoadingSteps() {
  for (int step = 1; step <= kLoadingSteps; ++step) RunLoadingStep(step);
}
