/*
 * Holds every career level goal as a built-in table and shows the current level's goal on a board.
 * The constructor copies the flat table, difficulty by difficulty and level by level, into shared
 * TCel objects in goals. wyswietlTablice then picks the entry for poziomAdv's difficulty and
 * level, clamped into range, and draws the board image with the primary and secondary texts. The
 * image comes from outside: pokazGetReady loads and mid-handles boardImage before its loop calls
 * wyswietlTablice once per frame, and wyswietlPauze reads primaryPoints from the same goals.
 */
#include "eggs/level_goals.h"

#include <algorithm>
#include <iterator>

#include "eggs/level_state.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

// One record of the goal table, item by item. The second, fourth and fifth items (always 1,
// always 0, and 1 from the first competition level on) travel with the record unused.
struct GoalRecord {
  // Shown under the Primary heading. The text names its points in words, so a change to
  // primaryPoints needs the text changed by hand to match.
  const char* primaryText;
  int one;
  // The level points that count as the goal. wyswietlPauze's Q tops levelScore, score and money up
  // to it: with 1300 here and a levelScore of 900 it adds 400 to each, and at 1300 or more it adds
  // nothing.
  int primaryPoints;
  int zero;
  int competition;
  // Shown under the Secondary heading, placed below wherever the primary text ended.
  const char* secondaryText;
  // Kinds 1 to 4 occur in the table. Type 1 goes with point thresholds or the pass bonus, 2 with
  // not dropping or breaking eggs, 3 with precious eggs, gold eggs or money, and 4 with bad eggs
  // and stones.
  int secondaryType;
  // A points threshold on type 1 records, such as 2000 beside "Experts get 2000 points.". It is 0
  // on every other record, including the type 1 record that promises a bonus for passing.
  int secondaryValue;
};

// The goal table: the number of levels per difficulty, then the records of every level of
// difficulty 0, then of difficulty 1, then of difficulty 2.
constexpr int kTableLevels = 42;
// Edits here must keep three blocks of exactly kTableLevels records in the order easy, medium,
// hard: a record's place alone decides its difficulty and level.
constexpr GoalRecord kTable[] = {
    // Easy.
    {"Just a quick training. Get 500 points.", 1, 500, 0, 0, "Don't drop any eggs.", 2, 0},
    {"You need 1000 points to qualify for the Festival of Chicken Egg.", 1, 1000, 0, 0,
     "Don't drop good eggs.", 2, 0},
    {"The festival opens in Smallville. Get 1000 points.", 1, 1000, 0, 1,
     "Don't break a single egg.", 2, 0},
    {"1100 points is a minimum at Eggville competition.", 1, 1100, 0, 1, "Experts get 2000 points.",
     1, 2000},
    {"Farmers of Farmville count every egg. Get 1300 points.", 1, 1300, 0, 1,
     "Experts get more than 2500 points.", 1, 2500},
    {"Spring fair in Bloomville. You need 1500 points.", 1, 1500, 0, 1,
     "Experts get more than 2600 points.", 1, 2600},
    {"The hens of Gardenville lay fast. Get 1700 points.", 1, 1700, 0, 1, "Don't drop any eggs.", 2,
     0},
    {"Chickenville is proud of its hens. Collect 2000 points.", 1, 2000, 0, 1,
     "Experts get more than 2800 points.", 1, 2800},
    {"Sunflowerville wants a real catcher. Get 2000 points.", 1, 2000, 0, 1,
     "Collect all precious eggs.", 3, 0},
    {"The cooks of Potville need eggs. Get 2500 points.", 1, 2500, 0, 1,
     "Experts get more than 3500 points.", 1, 3500},
    {"Half of the season is behind you. Get 3000 points in Silverville.", 1, 3000, 0, 1,
     "Don't drop good eggs.", 2, 0},
    {"Only the best go on from Bestville. Get 3000 points.", 1, 3000, 0, 1,
     "Don't break a single egg.", 2, 0},
    {"Hunters of Huntville are quick. Be quicker and get 3000 points.", 1, 3000, 0, 1,
     "Avoid bad eggs and get bonus.", 4, 0},
    {"Roses and eggs - that is Roseville. Get 3250 points.", 1, 3250, 0, 1,
     "Don't collect stones or broken eggs.", 4, 0},
    {"Green fields of Grassville. You need 3500 points.", 1, 3500, 0, 1,
     "Experts get more than 4500 points.", 1, 4500},
    {"Henville has the oldest coop in the land. Get 3750 points.", 1, 3750, 0, 1,
     "Don't collect any of bad eggs.", 4, 0},
    {"Everybody plays in Playville, but you work. Get 4000 points.", 1, 4000, 0, 1,
     "Don't drop precious eggs.", 3, 0},
    {"Watch out for the cats of Catville. Get 4000 points.", 1, 4000, 0, 1,
     "Keep rotten eggs and stones out of your basket.", 4, 0},
    {"The dogs of Dogville bark at every egg. Get 4000 points.", 1, 4000, 0, 1,
     "Don't drop any eggs.", 2, 0},
    {"Birds sing the festival song in Birdville. Get 3000 points.", 1, 3000, 0, 1,
     "Avoid bad eggs and get bonus.", 4, 0},
    {"Danville is the last stop before the final. Get 3000 points.", 1, 3000, 0, 1,
     "Don't drop good eggs.", 2, 0},
    {"The first season ends in Pelkstown. Get 3000 points.", 1, 3000, 0, 1,
     "Don't break a single egg.", 2, 0},
    {"New season begins. New hopes and new players. Get 5000.", 1, 5000, 0, 1,
     "Masters get more than 6000 points.", 1, 6000},
    {"Eggville remembers you. Show them 5500 points.", 1, 5500, 0, 1,
     "Don't collect stones or broken eggs.", 4, 0},
    {"The rivals have trained all winter. Get 6000 points.", 1, 6000, 0, 1, "Don't drop any eggs.",
     2, 0},
    {"Bloomville is in flower again. You need 6000 points.", 1, 6000, 0, 1,
     "Don't collect any of bad eggs.", 4, 0},
    {"Hens lay faster every season. Get 6000 points.", 1, 6000, 0, 1,
     "Don't drop gold eggs or money.", 3, 0},
    {"The crowd in Chickenville knows your name. Get 6000 points.", 1, 6000, 0, 1,
     "Masters get more than 7000 points.", 1, 7000},
    {"The festival is halfway home. Get 6000 points.", 1, 6000, 0, 1, "Don't drop good eggs.", 2,
     0},
    {"Potville cooks a giant omelette for the winner. Get 6000 points.", 1, 6000, 0, 1,
     "Keep rotten eggs and stones out of your basket.", 4, 0},
    {"Keep your basket steady. Get 6000 points.", 1, 6000, 0, 1, "Collect all precious eggs.", 3,
     0},
    {"Bestville wants to see the best again. Get 6500 points.", 1, 6500, 0, 1,
     "Pass this level and the bonus is yours.", 1, 0},
    {"The festival jury is watching you. Get 6500 points.", 1, 6500, 0, 1,
     "Masters get more than 8000 points.", 1, 8000},
    {"Roseville throws roses to the winners. Get 6500 points.", 1, 6500, 0, 1,
     "Masters get more than 10000 points.", 1, 10000},
    {"Every point counts now. You need 6500 points.", 1, 6500, 0, 1, "Don't break a single egg.", 2,
     0},
    {"The old coop of Henville is full. Get 6500 points.", 1, 6500, 0, 1,
     "Avoid bad eggs and get bonus.", 4, 0},
    {"No time to play in Playville. Get 7000 points.", 1, 7000, 0, 1, "Don't drop precious eggs.",
     3, 0},
    {"The season is nearly over. Get 7000 points.", 1, 7000, 0, 1,
     "Masters get more than 9000 points.", 1, 9000},
    {"The dogs of Dogville bark louder this time. Get 7500 points.", 1, 7500, 0, 1,
     "Masters get more than 9500 points.", 1, 9500},
    {"The leaders are close. Get 8000 points.", 1, 8000, 0, 1,
     "Masters get more than 10000 points.", 1, 10000},
    {"One step before the last competition. Get 9000 points.", 1, 9000, 0, 1,
     "Masters goal - 10500 points", 1, 10500},
    {"So season ends. All will be clear soon and the winner will be... "
     "Get 10000 points.",
     1, 10000, 0, 1, "For masters only - get 12000 points.", 1, 12000},
    // Medium.
    {"Just a quick training. Get 500 points.", 1, 500, 0, 0, "Don't drop any eggs.", 2, 0},
    {"You need 1000 points to qualify for the Festival of Chicken Egg.", 1, 1000, 0, 0,
     "Don't drop good eggs.", 2, 0},
    {"The festival opens in Smallville. Get 1100 points.", 1, 1100, 0, 1,
     "Don't break a single egg.", 2, 0},
    {"1400 points is a minimum at Eggville competition.", 1, 1400, 0, 1,
     "Experts get more than 2500 points.", 1, 2500},
    {"Farmers of Farmville count every egg. Get 1500 points.", 1, 1500, 0, 1,
     "Experts get more than 3000 points.", 1, 3000},
    {"Spring fair in Bloomville. You need 2000 points.", 1, 2000, 0, 1,
     "Experts get more than 2600 points.", 1, 2600},
    {"The hens of Gardenville lay fast. Get 2500 points.", 1, 2500, 0, 1, "Don't drop any eggs.", 2,
     0},
    {"Chickenville is proud of its hens. Collect 2800 points.", 1, 2800, 0, 1,
     "Avoid bad eggs and get bonus.", 4, 0},
    {"Sunflowerville wants a real catcher. Get 3000 points.", 1, 3000, 0, 1,
     "Collect all precious eggs.", 3, 0},
    {"The cooks of Potville need eggs. Get 3500 points.", 1, 3500, 0, 1,
     "Masters get more than 5000 points.", 1, 5000},
    {"Half of the season is behind you. Get 4000 points in Silverville.", 1, 4000, 0, 1,
     "Don't drop good eggs.", 2, 0},
    {"Only the best go on from Bestville. Get 4000 points.", 1, 4000, 0, 1,
     "Don't break a single egg.", 2, 0},
    {"Hunters of Huntville are quick. Be quicker and get 4000 points.", 1, 4000, 0, 1,
     "Don't drop any eggs.", 2, 0},
    {"Roses and eggs - that is Roseville. Get 4000 points.", 1, 4000, 0, 1,
     "Don't collect stones or broken eggs.", 4, 0},
    {"Green fields of Grassville. You need 4250 points.", 1, 4250, 0, 1,
     "Don't collect any of bad eggs.", 4, 0},
    {"Henville has the oldest coop in the land. Get 4500 points.", 1, 4500, 0, 1,
     "Masters get more than 6000 points.", 1, 6000},
    {"Everybody plays in Playville, but you work. Get 4750 points.", 1, 4750, 0, 1,
     "Keep rotten eggs and stones out of your basket.", 4, 0},
    {"Watch out for the cats of Catville. Get 5000 points.", 1, 5000, 0, 1,
     "Don't drop precious eggs.", 3, 0},
    {"The dogs of Dogville bark at every egg. Get 4000 points.", 1, 4000, 0, 1,
     "Don't drop good eggs.", 2, 0},
    {"Birds sing the festival song in Birdville. Get 4000 points.", 1, 4000, 0, 1,
     "Avoid bad eggs and get bonus.", 4, 0},
    {"Danville is the last stop before the final. Get 5000 points.", 1, 5000, 0, 1,
     "Don't collect stones or broken eggs.", 4, 0},
    {"The first season ends in Pelkstown. Get 5000 points.", 1, 5000, 0, 1,
     "Don't break a single egg.", 2, 0},
    {"New season begins. New hopes and new players. Get 5000.", 1, 5000, 0, 1,
     "Masters get more than 6000 points.", 1, 6000},
    {"Eggville remembers you. Show them 5500 points.", 1, 5500, 0, 1,
     "Don't collect any of bad eggs.", 4, 0},
    {"The rivals have trained all winter. Get 6000 points.", 1, 6000, 0, 1, "Don't drop any eggs.",
     2, 0},
    {"Bloomville is in flower again. You need 6000 points.", 1, 6000, 0, 1,
     "Keep rotten eggs and stones out of your basket.", 4, 0},
    {"Hens lay faster every season. Get 6000 points.", 1, 6000, 0, 1,
     "Don't drop gold eggs or money.", 3, 0},
    {"The crowd in Chickenville knows your name. Get 6000 points.", 1, 6000, 0, 1,
     "Masters get more than 7000 points.", 1, 7000},
    {"The festival is halfway home. Get 6000 points.", 1, 6000, 0, 1, "Don't drop good eggs.", 2,
     0},
    {"Potville cooks a giant omelette for the winner. Get 6000 points.", 1, 6000, 0, 1,
     "Avoid bad eggs and get bonus.", 4, 0},
    {"Keep your basket steady. Get 6000 points.", 1, 6000, 0, 1, "Collect all precious eggs.", 3,
     0},
    {"Bestville wants to see the best again. Get 6500 points.", 1, 6500, 0, 1,
     "Pass this level and the bonus is yours.", 1, 0},
    {"The festival jury is watching you. Get 6500 points.", 1, 6500, 0, 1,
     "Masters get more than 8000 points.", 1, 8000},
    {"Roseville throws roses to the winners. Get 6500 points.", 1, 6500, 0, 1,
     "Masters get more than 10000 points.", 1, 10000},
    {"Every point counts now. You need 6500 points.", 1, 6500, 0, 1, "Don't break a single egg.", 2,
     0},
    {"The old coop of Henville is full. Get 6500 points.", 1, 6500, 0, 1,
     "Don't collect stones or broken eggs.", 4, 0},
    {"No time to play in Playville. Get 7000 points.", 1, 7000, 0, 1, "Don't drop precious eggs.",
     3, 0},
    {"The season is nearly over. Get 7000 points.", 1, 7000, 0, 1,
     "Masters get more than 9000 points.", 1, 9000},
    {"The dogs of Dogville bark louder this time. Get 7500 points.", 1, 7500, 0, 1,
     "Masters get more than 9500 points.", 1, 9500},
    {"The leaders are close. Get 8000 points.", 1, 8000, 0, 1,
     "Masters get more than 10000 points.", 1, 10000},
    {"One step before the last competition. Get 9000 points.", 1, 9000, 0, 1,
     "Masters goal - 10500 points", 1, 10500},
    {"So season ends. All will be clear soon and the winner will be... "
     "Get 10000 points.",
     1, 10000, 0, 1, "For masters only - get 12000 points.", 1, 12000},
    // Hard.
    {"Just a quick training. Get 500 points.", 1, 500, 0, 0, "Don't drop any eggs.", 2, 0},
    {"You need 1000 points to qualify for the Festival of Chicken Egg.", 1, 1000, 0, 0,
     "Don't drop good eggs.", 2, 0},
    {"The festival opens in Smallville. Get 1300 points.", 1, 1300, 0, 1,
     "Don't break a single egg.", 2, 0},
    {"1300 points is a minimum at Eggville competition.", 1, 1300, 0, 1,
     "Experts get more than 3000 points.", 1, 3000},
    {"Farmers of Farmville count every egg. Get 1600 points.", 1, 1600, 0, 1,
     "Experts get more than 3000 points.", 1, 3000},
    {"Spring fair in Bloomville. You need 2000 points.", 1, 2000, 0, 1,
     "Avoid bad eggs and get bonus.", 4, 0},
    {"The hens of Gardenville lay fast. Get 2500 points.", 1, 2500, 0, 1, "Don't drop any eggs.", 2,
     0},
    {"Chickenville is proud of its hens. Collect 3000 points.", 1, 3000, 0, 1,
     "Don't collect stones or broken eggs.", 4, 0},
    {"Sunflowerville wants a real catcher. Get 3500 points.", 1, 3500, 0, 1,
     "Collect all precious eggs.", 3, 0},
    {"The cooks of Potville need eggs. Get 4000 points.", 1, 4000, 0, 1,
     "Masters get more than 5000 points.", 1, 5000},
    {"Half of the season is behind you. Get 5000 points in Silverville.", 1, 5000, 0, 1,
     "Don't drop good eggs.", 2, 0},
    {"Only the best go on from Bestville. Get 5000 points.", 1, 5000, 0, 1,
     "Don't break a single egg.", 2, 0},
    {"Hunters of Huntville are quick. Be quicker and get 4000 points.", 1, 4000, 0, 1,
     "Don't collect any of bad eggs.", 4, 0},
    {"Roses and eggs - that is Roseville. Get 5250 points.", 1, 5250, 0, 1,
     "Keep rotten eggs and stones out of your basket.", 4, 0},
    {"Green fields of Grassville. You need 5500 points.", 1, 5500, 0, 1,
     "Masters get more than 6000 points.", 1, 6000},
    {"Henville has the oldest coop in the land. Get 5750 points.", 1, 5750, 0, 1,
     "Avoid bad eggs and get bonus.", 4, 0},
    {"Everybody plays in Playville, but you work. Get 6000 points.", 1, 6000, 0, 1,
     "Don't drop precious eggs.", 3, 0},
    {"Watch out for the cats of Catville. Get 5000 points.", 1, 5000, 0, 1,
     "Don't collect stones or broken eggs.", 4, 0},
    {"The dogs of Dogville bark at every egg. Get 5000 points.", 1, 5000, 0, 1,
     "Don't drop any eggs.", 2, 0},
    {"Birds sing the festival song in Birdville. Get 5000 points.", 1, 5000, 0, 1,
     "Don't drop good eggs.", 2, 0},
    {"Danville is the last stop before the final. Get 6000 points.", 1, 6000, 0, 1,
     "Don't collect any of bad eggs.", 4, 0},
    {"The first season ends in Pelkstown. Get 6000 points.", 1, 6000, 0, 1,
     "Don't break a single egg.", 2, 0},
    {"New season begins. New hopes and new players. Get 5000.", 1, 5000, 0, 1,
     "Masters get more than 6000 points.", 1, 6000},
    {"Eggville remembers you. Show them 5500 points.", 1, 5500, 0, 1,
     "Keep rotten eggs and stones out of your basket.", 4, 0},
    {"The rivals have trained all winter. Get 6000 points.", 1, 6000, 0, 1, "Don't drop any eggs.",
     2, 0},
    {"Bloomville is in flower again. You need 6000 points.", 1, 6000, 0, 1,
     "Avoid bad eggs and get bonus.", 4, 0},
    {"Hens lay faster every season. Get 6000 points.", 1, 6000, 0, 1,
     "Don't drop gold eggs or money.", 3, 0},
    {"The crowd in Chickenville knows your name. Get 6000 points.", 1, 6000, 0, 1,
     "Masters get more than 7000 points.", 1, 7000},
    {"The festival is halfway home. Get 6000 points.", 1, 6000, 0, 1, "Don't drop good eggs.", 2,
     0},
    {"Potville cooks a giant omelette for the winner. Get 6000 points.", 1, 6000, 0, 1,
     "Don't collect stones or broken eggs.", 4, 0},
    {"Keep your basket steady. Get 6000 points.", 1, 6000, 0, 1, "Collect all precious eggs.", 3,
     0},
    {"Bestville wants to see the best again. Get 6500 points.", 1, 6500, 0, 1,
     "Pass this level and the bonus is yours.", 1, 0},
    {"The festival jury is watching you. Get 6500 points.", 1, 6500, 0, 1,
     "Masters get more than 8000 points.", 1, 8000},
    {"Roseville throws roses to the winners. Get 6500 points.", 1, 6500, 0, 1,
     "Masters get more than 10000 points.", 1, 10000},
    {"Every point counts now. You need 6500 points.", 1, 6500, 0, 1, "Don't break a single egg.", 2,
     0},
    {"The old coop of Henville is full. Get 6500 points.", 1, 6500, 0, 1,
     "Don't collect any of bad eggs.", 4, 0},
    {"No time to play in Playville. Get 7000 points.", 1, 7000, 0, 1, "Don't drop precious eggs.",
     3, 0},
    {"The season is nearly over. Get 7000 points.", 1, 7000, 0, 1,
     "Masters get more than 9000 points.", 1, 9000},
    {"The dogs of Dogville bark louder this time. Get 7500 points.", 1, 7500, 0, 1,
     "Masters get more than 9500 points.", 1, 9500},
    {"The leaders are close. Get 8000 points.", 1, 8000, 0, 1,
     "Masters get more than 10000 points.", 1, 10000},
    {"One step before the last competition. Get 9000 points.", 1, 9000, 0, 1,
     "Masters goal - 10500 points", 1, 10500},
    {"So season ends. All will be clear soon and the winner will be... "
     "Get 10000 points.",
     1, 10000, 0, 1, "For masters only - get 12000 points.", 1, 12000},

};
// A record added or dropped anywhere fails the build here instead of shifting every later record
// into the wrong difficulty or level.
static_assert(std::size(kTable) == TCele::kDifficulties * kTableLevels);
// pobierz fills each row with kTableLevels goals while lookups clamp levels to TCele::kLevels - 1.
// The two counts must agree for every clamped index to hold a filled entry.
static_assert(kTableLevels == TCele::kLevels);

}  // namespace

// Fills goals at construction, so each entry holds a goal before any board or pause reads one.
TCele::TCele() { pobierz(); }

// Walks kTable with one pointer across the rows in order, so the record of difficulty d and level
// l sits at d * 42 + l. For example, difficulty 1, level 3 is record 45, the 1400-point Eggville
// goal.
void TCele::pobierz() {
  // n fixes the records taken per row; the static_assert ties it to kLevels, so l stays a valid
  // index into each row.
  const int n = kTableLevels;
  const GoalRecord* record = kTable;
  // The outer loop advances one row per difficulty and the inner one kTableLevels records. The
  // record pointer runs on without a reset between rows, which is what lines the blocks up with
  // the rows.
  for (auto& row : goals)
    for (int l = 0; l < n; ++l, ++record) {
      // Each goal is a fresh object, so calling pobierz again swaps in new goals. Anyone still
      // holding an old shared pointer keeps the old values.
      auto goal = std::make_shared<TCel>();
      goal->primaryText = record->primaryText;
      goal->primaryPoints = record->primaryPoints;
      goal->secondaryText = record->secondaryText;
      goal->secondaryType = record->secondaryType;
      goal->secondaryValue = record->secondaryValue;
      row[static_cast<size_t>(l)] = std::move(goal);
    }
}

// Draws one frame of the goal board for the current career level and is meant to be called every
// frame while the board is up. The fade-in lives in boardAlpha, which each call advances.
void TCele::wyswietlTablice() {
  // Without poziomAdv, the first goal of difficulty 0 is shown. Otherwise both indexes are
  // clamped, so level 50 shows level 41 and difficulty -1 shows difficulty 0.
  const int d = poziomAdv ? std::clamp(poziomAdv->difficulty, 0, kDifficulties - 1) : 0;
  const int l = poziomAdv ? std::clamp(poziomAdv->level, 0, kLevels - 1) : 0;
  // An empty entry draws both texts as empty strings rather than failing.
  const std::shared_ptr<TCel>& goal = goals[static_cast<size_t>(d)][static_cast<size_t>(l)];
  // No upper bound: past 1 the board simply draws opaque.
  boardAlpha += 0.1f;
  // Starting from 0, successive calls give 0.1, 0.2 and so on, reaching full opacity around the
  // tenth frame.
  SetAlpha(boardAlpha);
  // The picture's handle decides where 400, 300 puts it; pokazGetReady gives it a middle handle
  // before its loop.
  DrawImage(boardImage, 400, 300);
  // The title uses fontComic24 and everything after it uses fontComic16. The shadowed headings
  // pass no font of their own and are drawn after the switch.
  SetImageFont(fontComic24);
  // Placed at a fixed point rather than measured and centred, so a different title text or font
  // would need new coordinates.
  DrawText("LEVEL GOALS", 318, 190);
  SetImageFont(fontComic16);
  // Both headings sit at x 230, the left edge shared with the wrapped texts, and differ only in
  // colour: 255, 255, 64 for Primary and 192, 192, 255 for Secondary.
  DrawShadowedText("Primary:", 230, 235, nullptr, 0, 255, 255, 64);
  // The y that DrawTextAligned returns for the primary text decides where the secondary block
  // goes: its heading 35 pixels below and its text 57 below, so a longer primary pushes the
  // secondary down. Both texts pass the same 230, 340, 170 and 0.
  const int y = DrawTextAligned(goal ? goal->primaryText : "", fontComic16, 230, 257, 340, 170, 0);
  DrawShadowedText("Secondary:", 230, y + 35, nullptr, 0, 192, 192, 255);
  // Its returned y is not used, since nothing is drawn below the secondary text.
  DrawTextAligned(goal ? goal->secondaryText : "", fontComic16, 230, y + 57, 340, 170, 0);
}
