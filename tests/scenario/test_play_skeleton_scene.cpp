// The shared play loop without hens or in-game screens, on the generated art: the first classic
// level sends eggs down the gutters at its table's pace, the hero goes to the left upper corner
// and stays, so he catches every egg of that gutter and the others break. Score, lives and
// the level statistics follow from what was caught and what broke.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "eggs/broken_eggs.h"
#include "eggs/classic_levels.h"
#include "eggs/egg.h"
#include "eggs/egg_catalogue.h"
#include "eggs/gutters.h"
#include "eggs/hero.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "eggs/sfx_engine.h"
#include "eggs/small_points.h"
#include "common/options.h"
#include "tests/scenario/scenario.h"

namespace {

struct EggSeen {
  int gutter;
  int kind;
};

// What happened to the eggs, frame by frame, as the loop saw them.
struct PlayRecord {
  std::vector<int> launchFrames;  // frames in which an egg was put on a gutter
  std::vector<EggSeen> gone;      // eggs that left the list, in order
};

int Launched() {
  return rynny->launchedLG + rynny->launchedLD + rynny->launchedPG + rynny->launchedPD;
}

// The play-loop skeleton in its order, hens and screens left out.
void PlayFrames(PlayRecord& record) {
  for (int frame = 1;; ++frame) {
    std::map<const TJajko*, EggSeen> before;
    for (const auto& egg : listaJajek) before[egg.get()] = {egg->gutter, egg->eggType};
    const int launched = Launched();

    SetClsColor(0, 0, 0);
    Cls();
    wyrzutnia->update();
    punkty->update();
    punkty->wyswietl(1);
    rozbiteJajka->update();
    gracz->sterowanie();
    gracz->update();
    gracz->rysuj();
    UpdateAndDrawEggs();
    gracz->rysujKoszyk();
    rynny->rysuj();
    zycia->rysuj();
    smallPoints->update();

    if (Launched() > launched) record.launchFrames.push_back(frame);
    for (const auto& [egg, seen] : before) {
      bool still = false;
      for (const auto& e : listaJajek) still = still || e.get() == egg;
      if (!still) record.gone.push_back(seen);
    }
    Flip(-1);
    if (AppTerminate()) End(0);
  }
}

class PlaySkeleton : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
    jajkaDef->wczytaj();
    defRozbitychJajek->wczytaj();
    gracz->pobierzDane();
    gracz->wczytajGrafike();
    punkty->wczytaj();
    zycia->wczytaj();
    sfxEngine->wczytaj();
    poziom->wczytaj();
    // A classic start at the first level of the menu's difficulty.
    punkty->wyzeruj();
    zycia->icons.clear();
    zycia->ustaw(3);
    zegar->ustaw(180);
    zegar->start();
    gracz->grzedyKlasyka();
    gracz->ustaw();
    gracz->preblit();
    gracz->ustawMysz();
    poziom->ustaw(0);
    wyrzutnia->mode = 1;
    SeedRnd(7);
  }
};

TEST_F(PlaySkeleton, EggsComeAtTheTablesPaceAndTheHeroCatchesOnlyAtHisCorner) {
  Script("0 hold 36\n1 release 36\n");  // the left upper corner key, tapped once
  PlayRecord record;
  const ScenarioOutcome outcome = Run([&] { PlayFrames(record); }, 1200);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Stopped);

  // The pace: eggs of a volley one interval apart (the first frame strictly after it), and
  // never closer; in twenty seconds a fair number of them.
  const int interval = TableMilliseconds(poziom->interval[poziom->difficulty][0]);
  const int gapFrames = interval * 60 / 1000 + 1;
  ASSERT_GE(record.launchFrames.size(), 8u);
  int shortest = 1 << 30;
  for (size_t i = 1; i < record.launchFrames.size(); ++i)
    shortest = std::min(shortest, record.launchFrames[i] - record.launchFrames[i - 1]);
  EXPECT_EQ(shortest, gapFrames);

  // Every egg that left the list: caught at his corner, broken anywhere else.
  int caughtPoints = 0, caught = 0, brokenOrdinary = 0, brokenPlain = 0, broken = 0;
  for (const EggSeen& egg : record.gone) {
    if (egg.gutter == 1) {
      ++caught;
      caughtPoints += EggPoints(egg.kind);
    } else {
      ++broken;
      if (egg.kind <= 6) ++brokenOrdinary;
      if (egg.kind <= 4) ++brokenPlain;
    }
  }
  ASSERT_GT(caught, 0) << "he caught nothing";
  ASSERT_GT(broken, 0) << "nothing broke";
  EXPECT_EQ(punkty->podaj(), caughtPoints);
  // Each ordinary egg that broke took a life; the other kinds cost none.
  EXPECT_EQ(zycia->count, 3 - brokenOrdinary);
  EXPECT_EQ(zycia->gameOver(), brokenOrdinary > 3 ? 1 : 0);
  // The statistics: every egg launched is counted once, and a broken plain egg (kinds 0 to 4)
  // spoils the no-broken-egg flag.
  EXPECT_EQ(punkty->goodEggsThrown + punkty->bonusEggsThrown + punkty->badEggsThrown, Launched());
  EXPECT_EQ(punkty->flagNoBroken, brokenPlain > 0 ? 0 : 1);
}

}  // namespace
