// What the numbers that play takes from the profile and high-score files may be: each read
// number is held to what play can make of it, and the sums that play keeps stop at the same
// bounds instead of wrapping, so that a damaged or edited file can neither overflow a sum nor
// show a number no game reaches. Fields not named here are held where they are continued
// (the classic start, CheckSavedCareer).
#pragma once

// Scores, level points and cash (the profile's, the high-score tables', the Vuveroz Gun
// bests) stay within -kMaxPoints..kMaxPoints. No game comes near it, and any two such values
// add or subtract within an int.
inline constexpr int kMaxPoints = 999999999;
// value + delta, stopping at -kMaxPoints or kMaxPoints.
void AddPoints(int& value, int delta);
// A score, level points or cash as read from a file: itself within the range; a value beyond
// it is no number a game makes (the file is damaged) and reads as 0.
int SavedPoints(int value);

// Season points in the standings stay within 0..kMaxStandingsPoints, far above what forty
// competitions of at most 40 points each can bring.
inline constexpr int kMaxStandingsPoints = 99999;
// value + delta, stopping at 0 or kMaxStandingsPoints.
void AddStandingsPoints(int& value, int delta);
// Standings points as read from a file, held to the range.
int SavedStandingsPoints(int value);

// A perch's chick flag as read from a file: 1 (a chicken sits there) for any value but 0.
int SavedFlag(int value);
