// The replayed input that takes a new player "Ala" from the main menu through the opening of a
// career to the map of level 2: the story's chapters, the first opening level skipped with
// Space, the second passed through the pause's Q, and their summaries. The map shows from
// about frame 1815.
#pragma once

inline constexpr char kNewCareerToTheFirstMap[] =
    "920 move 400 220\n925 down 1\n926 up 1\n"                  // Start: new player box
    "935 char 65\n936 char 108\n937 char 97\n940 char 13\n"     // "Ala", Enter: a new career
    "975 char 32\n1000 char 32\n1025 char 32\n"                 // the story's three spreads
    "1060 char 13\n"                                            // the instructions
    "1100 char 13\n1120 char 13\n"                              // goals board, READY / GO
    "1160 press 32\n"                                           // skip the tutorial
    "1220 char 13\n1260 char 13\n1300 char 13\n1340 char 13\n"  // the summary's pages
    "1380 char 13\n"                                            // the summary's last page
    "1395 char 32\n1410 char 32\n"                              // chapter 1, the book of eggs
    "1450 char 13\n"                                            // level 1: goals, READY / GO
    "1540 press 80\n1560 press 81\n1580 press 80\n"             // pause, Q passes the level
    "1620 char 13\n1660 char 13\n1700 char 13\n1740 char 13\n1780 char 13\n"  // summary
    "1795 char 32\n";                                                         // chapter 2
