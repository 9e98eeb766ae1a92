// The relaxed chooser's two target games from the main menu: each runs without the title
// music and hands back to the menu with the music playing again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/fades.h"
#include "app/main_menu_loop.h"
#include "common/music.h"
#include "common/profile.h"
#include "minigames/target_controls.h"
#include "minigames/target_game.h"
#include "tests/input_words.h"
#include "tests/scenario/scenario.h"

namespace {

class RelaxedTargetGamesTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartToMenuAsTester());
    EnableDrawLog(true);
  }
};

TEST_F(RelaxedTargetGamesTest, FreeHitAndTheGunRunBetweenTheTitleMusic) {
  enum Seen { Menu, FreeHit, Gun };
  std::vector<std::pair<Seen, bool>> seen;  // what each frame showed, the music playing
  OnFrame([&](int) {
    Seen now = Menu;
    for (const DrawRecord& r : LastDrawLog()) {
      if (r.kind == DrawRecord::Text && r.text == "Key Up: increase distance") now = FreeHit;
      if (r.kind == DrawRecord::Rect && r.state.r == 255 && r.state.g == 255 && r.state.b == 0)
        now = Gun;
    }
    const bool music = musicChn && ChannelPlaying(musicChn);
    if (seen.empty() || seen.back() != std::make_pair(now, music)) seen.emplace_back(now, music);
  });
  // The mode switch twice (career, classic, relaxed), Start, the Free Hit icon; Esc leaves it.
  // Start again, the gun's icon; Esc leaves it; Esc on the menu quits.
  Script(Click(0, places::kMenuModeSwitch, 2) + "5 down 1\n6 up 1\n" +
         Click(8, places::kMenuStart, 2) + Click(14, {350, 390}, 2) + "40 press 27\n" +
         Click(60, places::kMenuStart, 2) + Click(66, {350, 485}, 2) +
         "100 press 27\n140 press 27\n");
  const ScenarioOutcome outcome = Run(
      [] {
        wgrajTytulowaMuzyczke();
        zagrajTytulowaMuzyczke();
        MainMenuLoop(LoadImage("gfx/inne/orvanti.png", -1), MakeContinueDialog()).Run();
      },
      400);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
  const std::vector<std::pair<Seen, bool>> expected = {
      {Menu, true}, {FreeHit, false}, {Menu, true}, {Gun, false}, {Menu, true}};
  EXPECT_EQ(seen, expected);
}

}  // namespace
