// The hero played by a person: corner keys and mouse flicks take him to all four corners, and
// each frame shows his shadow, his body and, once he stands at a corner, his basket.
#include <gtest/gtest.h>

#include "eggs/hero.h"
#include "eggs/level_clock.h"
#include "tests/eggs/hero_pictures.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

namespace {

// The hero's part of a play frame, in the play loops' order.
void HeroFrames() {
  for (;;) {
    Cls();
    gracz->sterowanie();
    gracz->update();
    gracz->rysuj();
    gracz->rysujKoszyk();
    Flip(-1);
    if (AppTerminate()) End(0);
  }
}

class HeroScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteHudPictures(Resources());
    WriteHeroPictures(Resources());
    StartGame(false);
    gracz->pobierzDane();
    gracz->wczytajGrafike();
    index_ = HeroPictureIndex(*gracz);
    zegar->ustaw(180);
    gracz->ustaw();
    gracz->preblit();
    gracz->ustawMysz();
  }

  // What reaches the screen of a frame: the pictures drawn after its last Cls.
  std::vector<DrawRecord> Visible(int frame) const {
    const DrawLog& log = Frame(frame);
    size_t from = 0;
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].kind == DrawRecord::Cls) from = i + 1;
    return Images(DrawLog(log.begin() + static_cast<long>(from), log.end()));
  }
  std::vector<HeroPicture> Hero(int frame) const {
    std::vector<HeroPicture> drawn;
    for (const DrawRecord& r : Visible(frame)) {
      const auto it = index_.find(r.image);
      if (it != index_.end()) drawn.push_back(it->second);
    }
    return drawn;
  }
  static std::vector<HeroPicture> Moving(int strip, int frame) {
    return {{HeroPicture::Shadow, strip, frame, 0}, {HeroPicture::Body, strip, frame, 0}};
  }
  static std::vector<HeroPicture> Standing(int place) {
    static const std::pair<int, int> kPoses[] = {{2, 11}, {3, 11}, {2, 1}, {3, 1}};
    const auto [strip, frame] = kPoses[place - 1];
    return {{HeroPicture::Shadow, strip, frame, 0},
            {HeroPicture::Body, strip, frame, 0},
            {HeroPicture::Basket, 0, 0, place}};
  }

  // The corner tour shared by both scripts: centre to 1, then 4, 2 and 3.
  void ExpectTheTour() {
    ASSERT_GE(Frames(), 80);
    EXPECT_EQ(Hero(1), Moving(0, 9));  // centre to 1 along the lg-pd diagonal
    EXPECT_EQ(Hero(9), Moving(0, 1));
    EXPECT_EQ(Hero(10), Standing(1));
    EXPECT_EQ(Hero(13), Moving(0, 2));  // 1 to 4, the whole diagonal
    EXPECT_EQ(Hero(35), Moving(0, 24));
    EXPECT_EQ(Hero(36), Standing(4));
    EXPECT_EQ(Hero(41), Moving(3, 2));  // 4 up the right side to 2
    EXPECT_EQ(Hero(51), Standing(2));
    EXPECT_EQ(Hero(56), Moving(1, 2));  // 2 to 3 along pg-ld
    EXPECT_EQ(Hero(78), Moving(1, 24));
    EXPECT_EQ(Hero(79), Standing(3));
    EXPECT_EQ(Hero(80), Standing(3));
    // The shadow at double size and 0.4 alpha under the body, every frame.
    for (int frame = 1; frame <= 80; ++frame) {
      const std::vector<DrawRecord> drawn = Visible(frame);
      ASSERT_GE(drawn.size(), 2u);
      EXPECT_EQ(std::make_pair(drawn[0].x, drawn[0].y), std::make_pair(287.0f, 482.0f));
      EXPECT_EQ(drawn[0].state.scaleX, 2.0f);
      EXPECT_FLOAT_EQ(drawn[0].state.alpha, 0.4f);
      EXPECT_EQ(std::make_pair(drawn[1].x, drawn[1].y), std::make_pair(287.0f, 282.0f));
    }
  }

  std::map<const TImageData*, HeroPicture> index_;
};

TEST_F(HeroScene, TheCornerKeysTakeHimToEveryCorner) {
  Script(
      "0 hold 36\n1 release 36\n"
      "12 hold 34\n13 release 34\n"
      "40 hold 33\n41 release 33\n"
      "55 hold 35\n56 release 35\n");
  const ScenarioOutcome outcome = Run(HeroFrames, 85);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Stopped);
  ExpectTheTour();
  const std::vector<DrawRecord> drawn = Visible(36);
  EXPECT_EQ(std::make_pair(drawn[2].x, drawn[2].y), std::make_pair(467.0f, 434.0f));
}

TEST_F(HeroScene, MouseFlicksTakeHimToEveryCorner) {
  // Each flick is measured from the middle, where the pointer went back while it stood still:
  // up-left, down-right, straight up (from 4: to 2), down-left.
  Script(
      "0 move 394 294\n"
      "12 move 410 306\n"
      "40 move 400 290\n"
      "55 move 392 306\n");
  const ScenarioOutcome outcome = Run(HeroFrames, 85);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Stopped);
  ExpectTheTour();
  EXPECT_EQ(std::make_pair(MouseX(), MouseY()), std::make_pair(400, 300));
}

}  // namespace
