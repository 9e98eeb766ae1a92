// The coop's figures: the built-in table, which row a figure takes, its animation and rests,
// what it draws, and the coop-wide rule that lets only one cluck sound at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "eggs/hens.h"
#include "eggs/sfx_engine.h"
#include "common/options.h"
#include "tests/scenario/scenario.h"

namespace {

class HensTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame(false);
    defKury->wczytaj();
    sfxEngine->wczytaj();
    SeedRnd(11);
  }
  static std::vector<int> Sequence(int id) {
    const TAnimKury& row = *defKury->defs[static_cast<size_t>(id - 1)];
    return std::vector<int>(row.frameSequence.begin(), row.frameSequence.begin() + row.frameCount);
  }
  static std::vector<int> Run(int from, int to) {
    std::vector<int> run;
    for (int f = from;; f += from <= to ? 1 : -1) {
      run.push_back(f);
      if (f == to) break;
    }
    return run;
  }
  static std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
};

TEST_F(HensTest, TheTableHoldsItsSequencesAndChickenRows) {
  EXPECT_EQ(Sequence(14), Join({Run(1, 29), Run(28, 11), Run(12, 33)}));
  EXPECT_EQ(Sequence(14).size(), 69u);
  EXPECT_EQ(Sequence(15), Join({Run(1, 9), std::vector<int>(6, 10), Run(11, 19)}));
  EXPECT_EQ(Sequence(10), Run(1, 40));

  // id, chicken flag -> row index, x, y, scale
  struct Case {
    int id, flag, row, x, y;
    float scale;
  };
  const Case cases[] = {
      {1, 0, 0, 52, 157, 1.1f},    {1, 1, 19, 67, 180, 0.7f},   {5, 1, 20, 671, 316, 0.7f},
      {8, 1, 21, 79, 316, 0.7f},   {10, 1, 22, 651, 173, 0.7f}, {13, 1, 22, 651, 173, 0.7f},
      {23, 1, 22, 651, 173, 0.7f}, {19, 0, 18, 171, 182, 1.0f},
  };
  for (const Case& c : cases) {
    listaKur.clear();
    defKury->dodajKure(c.id, c.flag);
    ASSERT_EQ(listaKur.size(), 1u);
    const TKura& hen = *listaKur.front();
    EXPECT_EQ(hen.animIndex, c.row) << "id " << c.id << " flag " << c.flag;
    EXPECT_EQ(hen.x, c.x);
    EXPECT_EQ(hen.y, c.y);
    EXPECT_EQ(hen.chickenFlag, c.flag);
    EXPECT_FLOAT_EQ(defKury->defs[static_cast<size_t>(c.row)]->scale, c.scale);
    EXPECT_EQ(
        hen.image,
        defKury->sheets[static_cast<size_t>(defKury->defs[static_cast<size_t>(c.row)]->sheet)]);
  }
  // Ids outside the table add nothing.
  listaKur.clear();
  defKury->dodajKure(0, 0);
  defKury->dodajKure(24, 1);
  EXPECT_TRUE(listaKur.empty());
}

TEST_F(HensTest, AFigureRestsFirstThenPlaysItsSequenceAndRestsAgain) {
  int shortest = 1 << 30, longest = 0;
  for (int i = 0; i < 400; ++i) defKury->dodajKure(14, 0);
  for (const auto& hen : listaKur) {
    shortest = std::min(shortest, hen->pause);
    longest = std::max(longest, hen->pause);
    EXPECT_FLOAT_EQ(hen->frame, 1.0f);
  }
  EXPECT_GE(shortest, 50);
  EXPECT_LE(longest, 1250);
  EXPECT_LT(shortest, 200);
  EXPECT_GT(longest, 1100);

  // Row 14 from its first movement: each entry four updates, the last one a single update,
  // then a rest of 800 to 2000 updates on the first frame.
  listaKur.clear();
  defKury->dodajKure(14, 0);
  TKura& hen = *listaKur.front();
  hen.pause = 0;
  const std::vector<int> sequence = Sequence(14);
  // Updates 1..3 show entry 1, then every entry four times, the last once, then entry 1.
  std::vector<int> expected(3, sequence[0]);
  for (size_t i = 1; i < sequence.size(); ++i)
    expected.insert(expected.end(), i + 1 == sequence.size() ? 1 : 4, sequence[i]);
  expected.push_back(sequence[0]);
  std::vector<int> shown;
  for (size_t update = 0; update < expected.size(); ++update) {
    Flip(-1);
    hen.update();
    const auto images = Images(CurrentDrawLog());
    ASSERT_EQ(images.size(), 1u);
    shown.push_back(images[0].frame + 1);
  }
  EXPECT_EQ(shown, expected);
  EXPECT_GE(hen.pause, 800 - 1);
  EXPECT_LE(hen.pause, 2000 - 1);
  EXPECT_FLOAT_EQ(hen.frame, 1.0f);
}

TEST_F(HensTest, OnlyOneCluckAtATimeAndNoneWhileAllRestOrTheSoundIsOff) {
  // Three moving figures for 40 seconds of frames on the virtual clock.
  for (int id : {2, 5, 8}) defKury->dodajKure(id, 0);
  std::vector<int> cluckFrames;
  auto play = [&](int frames) {
    for (int f = 0; f < frames; ++f) {
      for (const auto& hen : listaKur) {
        hen->pause = 0;  // always moving
        const TChannel before = kuraChannel;
        hen->update();
        if (kuraChannel && kuraChannel != before) cluckFrames.push_back(FrameCount());
      }
      Flip(-1);
    }
  };
  play(40 * 60);
  ASSERT_GE(cluckFrames.size(), 5u);
  EXPECT_LE(cluckFrames.size(), 40u * 1000 / 4500 + 1);
  for (size_t i = 1; i < cluckFrames.size(); ++i) {
    const int gapMs = (cluckFrames[i] - cluckFrames[i - 1]) * 1000 / 60;
    EXPECT_GE(gapMs, 4500 - 17) << "clucks " << i - 1 << " and " << i;
    EXPECT_LE(gapMs, 6000 + 17 + 1000);  // the pause, at most the sound's length more
  }

  // All resting: no cluck however long ago the last one was.
  cluckFrames.clear();
  for (const auto& hen : listaKur) hen->pause = 100000;
  for (int f = 0; f < 20 * 60; ++f) {
    for (const auto& hen : listaKur) hen->update();
    Flip(-1);
  }
  EXPECT_TRUE(cluckFrames.empty());

  // Sound off: no channel ever, each moving figure tries every update.
  soundVol = 0.05f;
  RemakeGameObject(kuraChannel);  // silent, as at start-up
  const size_t channels = ChannelLog().size();
  play(600);
  EXPECT_FALSE(kuraChannel);
  EXPECT_EQ(ChannelLog().size(), channels);
}

TEST_F(HensTest, TheCoopPictureIsDrawnWholeAtTheAlphaAsked) {
  kurnik->wczytaj();
  Flip(-1);
  kurnik->rysuj(0.5f);
  const auto images = Images(CurrentDrawLog());
  ASSERT_FALSE(images.empty());
  float right = 0, bottom = 0;
  for (const DrawRecord& r : images) {
    right = std::max(right, r.x + r.w);
    bottom = std::max(bottom, r.y + r.h);
  }
  EXPECT_GE(right, 800.0f);
  EXPECT_GE(bottom, 600.0f);
  for (const DrawRecord& r : images) {
    EXPECT_FLOAT_EQ(r.state.alpha, 0.5f);
    EXPECT_EQ(r.state.blend, ALPHABLEND);
  }
}

}  // namespace
