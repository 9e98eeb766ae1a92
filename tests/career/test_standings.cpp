#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "career/standings.h"

TEST(Standings, ResetGivesTheBuiltInNamesAndNoPoints) {
  TKlasyfikacja k;
  std::set<std::string> names;
  for (int i = 0; i < TKlasyfikacja::kSlots; ++i) {
    const TZawodnik& z = k.standings[i];
    EXPECT_EQ(z.name, RivalName(i));
    EXPECT_FALSE(z.name.empty());
    EXPECT_EQ(z.name.find('='), std::string::npos);  // the profile line splits at "="
    EXPECT_EQ(z.points, 0);
    EXPECT_EQ(z.extra, 0);
    names.insert(z.name);
  }
  EXPECT_EQ(names.size(), 22u);
  EXPECT_EQ(k.playerIndex, 20);

  k.standings[3] = TZawodnik{"Someone", 4, 99};
  k.playerIndex = 2;
  k.wyzeruj();
  EXPECT_EQ(k.standings[3].name, RivalName(3));
  EXPECT_EQ(k.standings[3].points, 0);
  EXPECT_EQ(k.standings[3].extra, 0);
  EXPECT_EQ(k.playerIndex, 20);
}

TEST(Standings, PointsPerPlace) {
  TKlasyfikacja k;
  const int want[] = {0, 40, 30, 25, 20, 18, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  for (int i = 0; i < 22; ++i) EXPECT_EQ(k.pointsPerPlace[i], want[i]) << i;
  EXPECT_EQ(std::accumulate(k.pointsPerPlace.begin(), k.pointsPerPlace.end(), 0), 253);
}
