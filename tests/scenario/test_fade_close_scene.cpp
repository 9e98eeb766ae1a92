// The whole-screen fades end the program at once on a window close request.
#include <gtest/gtest.h>

#include <functional>

#include "common/fades.h"
#include "tests/scenario/scenario.h"

namespace {

class FadeCloseScene : public ScenarioTest {};

TEST_F(FadeCloseScene, CloseRequestDuringAFadeEndsTheProgram) {
  StartGame();
  const std::function<void()> fades[] = {
      [] { FadeIn2(bmpFP, 0, 0, 30, 0, 0, 0); },
      [] { FadeOut2(bmpFP, 0, 0, 30, 0, 0, 0, nullptr, 1); },
  };
  for (const auto& fade : fades) {
    Script("4 quit");
    const ScenarioOutcome outcome = Run(fade);
    EXPECT_EQ(outcome.how, ScenarioOutcome::Ended);
    EXPECT_EQ(outcome.endCode, 0);
    EXPECT_EQ(outcome.frames, 4);
  }
}

}  // namespace
