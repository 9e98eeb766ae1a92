// The summary of a career level, drawn over the still scene once the clock has run out: the
// primary goal and the level points, the secondary goal and its bonus in timed steps, then
// the total score and rank and, at competition levels, the place and the standings. A typed
// key or a left click pages on; the screen returns after the last page.
#pragma once

// Scores the level as it shows it: the secondary goal's bonus goes into the total score once
// (only when the primary goal was reached), and at competition levels the standings are
// updated at entry.
void pokazPodsumowanie();

// The same screen for a level whose summary was already shown and saved (a career continued
// after a played-out level): the bonus is shown but not added again and the standings are
// shown as they stand.
void ShowSummaryAgain();
