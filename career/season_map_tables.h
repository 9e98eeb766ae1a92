// The season map's built-in tables: the routes between the villages, where each village's
// highlight picture stands, the chimney tops and the village names. Header-only and free of
// the runtime layer, so the art generator paints the landscape from the same numbers.
#pragma once

namespace season_map {

inline constexpr int kVillages = 20;
inline constexpr int kChimneyCount = 32;
inline constexpr int kRouteDotCount = 63;

// Routes: id t, dot count n, then n (x, y) dot centres; -1 ends the table. Route t leads
// into village t.
inline constexpr int kRouteTable[] = {
    1,   2,   150, 124, 173, 142, 2,   4,   247, 171, 275, 180, 303, 183, 329, 180, 3,   5,   412,
    163, 441, 155, 471, 151, 499, 149, 526, 149, 4,   5,   603, 149, 629, 156, 657, 159, 681, 167,
    701, 181, 5,   5,   724, 238, 698, 252, 667, 256, 637, 259, 607, 258, 6,   7,   504, 247, 474,
    247, 444, 244, 413, 240, 381, 245, 350, 246, 322, 240, 7,   4,   223, 218, 191, 213, 158, 213,
    125, 216, 8,   1,   61,  277, 9,   1,   94,  335, 10,  2,   65,  415, 42,  429, 11,  4,   100,
    468, 129, 465, 157, 458, 185, 450, 12,  2,   276, 422, 305, 411, 13,  2,   411, 404, 430, 428,
    14,  4,   512, 483, 545, 488, 579, 491, 611, 501, 15,  2,   667, 452, 650, 433, 16,  2,   671,
    406, 698, 402, 17,  2,   740, 360, 717, 342, 18,  6,   612, 324, 584, 323, 554, 320, 526, 313,
    496, 312, 467, 317, 19,  3,   381, 327, 349, 320, 316, 314, -1,
};

// Top-left corners of the highlight pictures of villages 0..19, as (x, y) pairs.
inline constexpr int kHighlightTable[kVillages * 2] = {
    64,  58,  162, 129, 305, 136, 530, 100, 684, 163, 508, 214, 213, 191,
    15,  199, 30,  275, 41,  316, 0,   414, 192, 394, 302, 355, 363, 434,
    610, 444, 557, 366, 674, 335, 622, 300, 380, 286, 148, 259,
};

// The chimney count, then the chimney tops as (x, y) pairs.
inline constexpr int kChimneyTable[1 + kChimneyCount * 2] = {
    kChimneyCount, 103, 81,  216, 144, 378, 158, 327, 154, 578, 133, 608, 124, 716, 203, 728, 178,
    549,           230, 588, 244, 279, 213, 234, 232, 57,  255, 87,  216, 99,  296, 94,  365, 35,
    453,           226, 417, 342, 378, 391, 455, 439, 459, 639, 467, 697, 469, 678, 498, 650, 398,
    603,           389, 721, 362, 763, 375, 655, 323, 432, 303, 219, 288, 173, 310,
};

inline constexpr const char* kVillageNames[kVillages] = {
    "Smallville",   "Eggville",       "Farmville",  "Bloomville",  "Gardenville",
    "Chickenville", "Sunflowerville", "Potville",   "Silverville", "Bestville",
    "Huntville",    "Roseville",      "Grassville", "Henville",    "Playville",
    "Catville",     "Dogville",       "Birdville",  "Danville",    "Pelkstown",
};

}  // namespace season_map
