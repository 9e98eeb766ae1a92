// The replayed input that takes a new player "Ala" from the main menu through the opening of a
// career to the map of level 2: the story's chapters, the first opening level skipped with
// Space, the second passed through the pause's Q, and their summaries. The map shows
// from about frame 976 after the menu's first.
#pragma once

inline constexpr char kNewCareerToTheFirstMap[] =
    "mark menu\n"                                         // frames count from the main menu's first
    "81 move 400 220\n86 down 1\n87 up 1\n"               // Start: new player box
    "96 char 65\n97 char 108\n98 char 97\n101 char 13\n"  // "Ala", Enter: a new career
    "136 char 32\n161 char 32\n186 char 32\n"             // the story's three spreads
    "221 char 13\n"                                       // the instructions
    "261 char 13\n281 char 13\n"                          // goals board, READY / GO
    "321 press 32\n"                                      // skip the tutorial
    "381 char 13\n421 char 13\n461 char 13\n501 char 13\n"  // the summary's pages
    "541 char 13\n"                                         // the summary's last page
    "556 char 32\n571 char 32\n"                            // chapter 1, the book of eggs
    "611 char 13\n"                                         // level 1: goals, READY / GO
    "701 press 80\n721 press 81\n741 press 80\n"            // pause, Q passes the level
    "781 char 13\n821 char 13\n861 char 13\n901 char 13\n941 char 13\n"  // summary
    "956 char 32\n";                                                     // chapter 2
