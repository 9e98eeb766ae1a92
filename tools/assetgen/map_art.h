// The season map's art: the landscape with its twenty villages, roads and chimneys, the
// villages lit up, the route dot, the level label, clouds, chimney smoke, the map music and
// the dot blip. Painted from the map's own tables (career/season_map_tables.h) so that every
// dot lies on a road, every chimney top on a roof and every highlight over its village.
#pragma once

namespace map_art {

// Colours the tests look for in the painted landscape (0xRRGGBB).
inline constexpr unsigned kRoad = 0xe6c98a;     // a road's middle
inline constexpr unsigned kChimney = 0x9c4a32;  // a chimney's brick, just below its top

}  // namespace map_art
