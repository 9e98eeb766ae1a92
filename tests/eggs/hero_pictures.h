// Small stand-ins for the hero's pictures and frame lists, written into a test's own resource
// folder, and a way to tell which strip frame a drawn picture is.
#pragma once

#include <array>
#include <map>
#include <string>

#include "eggs/hero.h"
#include "tests/platform/core_fixtures.h"

inline constexpr std::array<const char*, kHeroStrips> kStripTags = {"lg-pd", "pg-ld", "ld-lg",
                                                                    "pd-pg", "lg-pg", "ld-pd"};
inline constexpr std::array<const char*, 4> kCornerTagsForTests = {"lg", "pg", "ld", "pd"};

// Every frame 2x2 with a zero record (handle = the strip's offset); baskets and blinks 4x4.
inline void WriteHeroPictures(const PictureFolder& folder) {
  const auto grey = [](int, int) { return Opaque(120, 120, 120); };
  for (int strip = 0; strip < kHeroStrips; ++strip) {
    const std::string tag = kStripTags[static_cast<size_t>(strip)];
    std::string list;
    for (int i = 1; i <= kStripFrames[static_cast<size_t>(strip)]; ++i) {
      folder.Png("gfx/pelko/" + tag + "/" + tag + "-" + std::to_string(i) + ".png", 2, 2, grey);
      folder.Png("gfx/pelko/" + tag + "/cien-" + tag + "-" + std::to_string(i) + ".png", 2, 2,
                 grey);
      list += "frame\n\n\n0\n0\n";
    }
    const std::vector<uint8_t> bytes(list.begin(), list.end());
    folder.Bytes("gfx/pelko/" + tag + "/" + tag + ".ini", bytes);
    folder.Bytes("gfx/pelko/" + tag + "/cien-" + tag + ".ini", bytes);
  }
  for (const char* corner : kCornerTagsForTests) {
    folder.Png(std::string("gfx/pelko/kosz-") + corner + ".png", 4, 4, grey);
    for (int i = 1; i <= 3; ++i)
      folder.Png(std::string("gfx/pelko/mrug-") + corner + "/" + std::to_string(i) + ".png", 4, 4,
                 grey);
  }
}

struct HeroPicture {
  enum Kind { Body, Shadow, Basket, Blink } kind = Body;
  int strip = 0;  // Body, Shadow
  int frame = 0;  // Body, Shadow: 1-based; Blink: column 0..2
  int place = 0;  // Basket, Blink: 1..4
  bool operator==(const HeroPicture&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const HeroPicture& p) {
  static const char* kKinds[] = {"body", "shadow", "basket", "blink"};
  return out << "{" << kKinds[p.kind] << " strip " << p.strip << " frame " << p.frame << " place "
             << p.place << "}";
}

// What each of the hero's loaded pictures is.
inline std::map<const TImageData*, HeroPicture> HeroPictureIndex(TGracz& hero) {
  std::map<const TImageData*, HeroPicture> index;
  for (int strip = 0; strip < kHeroStrips; ++strip) {
    int i = 1;
    for (const TImage& image : hero.BodyStrip(strip))
      index[image.get()] = {HeroPicture::Body, strip, i++, 0};
    i = 1;
    for (const TImage& image : hero.ShadowStrip(strip))
      index[image.get()] = {HeroPicture::Shadow, strip, i++, 0};
  }
  for (int c = 0; c < 4; ++c) {
    index[hero.baskets[static_cast<size_t>(c)].get()] = {HeroPicture::Basket, 0, 0, c + 1};
    for (int i = 0; i < 3; ++i)
      index[hero.blinkFrames[static_cast<size_t>(c)][static_cast<size_t>(i)].get()] = {
          HeroPicture::Blink, 0, i, c + 1};
  }
  return index;
}
