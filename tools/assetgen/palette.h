// The game's one palette. Every picture takes its colours from here so that screens made
// at different times still belong together.
#pragma once

namespace pal {

struct Col {
  double r, g, b;
  constexpr Col lighter(double t) const {
    return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t};
  }
  constexpr Col darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t)}; }
  constexpr Col mix(Col o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
  }
};

constexpr Col hex(unsigned v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

// Outlines and text edges: a dark warm brown, never pure black (black is a mask colour).
constexpr Col outline = hex(0x3b2314);
constexpr Col shadow = hex(0x24150c);

constexpr Col straw = hex(0xf6c945);
constexpr Col strawLight = hex(0xffe68a);
constexpr Col strawDark = hex(0xd99a1e);
constexpr Col barnRed = hex(0xc8402e);
constexpr Col barnRedDark = hex(0x8e2a1e);
constexpr Col skyTop = hex(0x4f9be0);
constexpr Col skyMid = hex(0x86c2f0);
constexpr Col skyLow = hex(0xcfeaf9);
constexpr Col grass = hex(0x6cbf3c);
constexpr Col grassLight = hex(0x9ad95a);
constexpr Col grassDark = hex(0x3f8a2a);
constexpr Col hillFar = hex(0x8fcf6a);
constexpr Col cream = hex(0xfbf1dc);  // cream egg
constexpr Col creamShade = hex(0xe2cfa8);
constexpr Col brownEgg = hex(0xd69a62);
constexpr Col brownEggShade = hex(0xa86d3c);
constexpr Col woodLight = hex(0xc98f52);
constexpr Col wood = hex(0xa86a35);
constexpr Col woodDark = hex(0x774520);
constexpr Col woodDeep = hex(0x4f2c14);
constexpr Col offWhite = hex(0xfefefe);  // 254: survives the white mask
constexpr Col yolk = hex(0xffb21d);
constexpr Col yolkLight = hex(0xffd760);
constexpr Col eggWhite = hex(0xf7f3e8);
constexpr Col leaf = hex(0x4f9f34);
constexpr Col trunk = hex(0x7a4a26);
constexpr Col skin = hex(0xf2c29a);
constexpr Col skinShade = hex(0xd99873);
constexpr Col overalls = hex(0x3f6fc4);
constexpr Col overallsDark = hex(0x2c4f94);
constexpr Col shirt = hex(0xe3493a);
constexpr Col hair = hex(0xb5652a);
constexpr Col chalk = hex(0x2f5b3e);
constexpr Col chalkDark = hex(0x203f2b);
constexpr Col logoBlue = hex(0x7e91f2);  // the maker's blue bar (126, 145, 242)
constexpr Col logoRed = hex(0xd8342c);
constexpr Col gold = hex(0xf2b72a);
constexpr Col goldLight = hex(0xffe27a);
constexpr Col greenButton = hex(0x5bb33a);
constexpr Col blueButton = hex(0x3d86d6);
constexpr Col orange = hex(0xf08a24);
constexpr Col purple = hex(0x8a56c8);
constexpr Col stone = hex(0x8c8c88);
constexpr Col hay = hex(0xe8c25a);
// The coop's animals.
constexpr Col henBrown = hex(0xb9692f);
constexpr Col henWhite = hex(0xf6f0e4);  // off-white, so white hens read on light wood
constexpr Col rooster = hex(0xc4532a);
constexpr Col catGinger = hex(0xe8953e);
constexpr Col owl = hex(0xb08355);
// The egg kinds of the egg game, as the instructions picture shows them.
constexpr Col blueEgg = hex(0x9fd0f0);
constexpr Col rottenEgg = hex(0x8fa05a);
constexpr Col rottenMess = hex(0x6f7a3a);
constexpr Col diamond = hex(0x7fd8f0);
constexpr Col charcoal = hex(0x34323a);

}  // namespace pal
