// Every file of the asset manifest exists in the resource folder, decodes, and has the size,
// cells, frames and mask colour that the game loads it with; the generator is repeatable.
#include <gtest/gtest.h>
#include <png.h>
#include <jpeglib.h>
#include <vorbis/vorbisfile.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/child_process.h"
#include "tools/assetgen/manifest.h"
#ifdef QUILLOMAR_EMBEDDED
#include "platform/resources.h"
#include "platform/testing.h"
#include "tools/assetgen/embedded_assets.h"
#endif

namespace fs = std::filesystem;

namespace manifest {
// Test names and failure messages show the file, not the entry's bytes.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.path; }
}  // namespace manifest

namespace {

// Root of the built resource folder; every manifest path below is joined to it with a "/" before
// it is opened.
const std::string kRes = QUILLOMAR_RESOURCE_DIR;
const std::string kManifestDir = std::string(QUILLOMAR_SOURCE_DIR) + "/tools/assetgen/manifest";

// Gathers the entries of every .txt manifest. The files are sorted because directory_iterator
// gives no fixed order, and a stable order keeps the index suffix that testName adds the same from
// run to run. If the folder is missing, the list comes back empty, and IsWellFormed reports that.
// Parse errors collect in a local list that this function never reads.
std::vector<manifest::Entry> loadManifest() {
  std::vector<manifest::Entry> all;
  std::vector<std::string> errors;
  std::vector<fs::path> files;
  if (fs::is_directory(kManifestDir))
    for (const auto& e : fs::directory_iterator(kManifestDir))
      if (e.path().extension() == ".txt") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    auto listed = manifest::parse(f.string(), errors);
    all.insert(all.end(), listed.begin(), listed.end());
  }
  return all;
}

// Parsed once, on first use. INSTANTIATE_TEST_SUITE_P calls this when tests are registered, so the
// manifests are read before any test runs.
const std::vector<manifest::Entry>& entries() {
  static const std::vector<manifest::Entry> e = loadManifest();
  return e;
}

// Decoded pixels, row after row, 4 bytes each. at() returns the pixel's first (red) byte and does
// not check bounds, so callers keep x inside [0, w) and y inside [0, h).
struct Image {
  int w = 0, h = 0;
  bool hasAlpha = false;
  std::vector<unsigned char> rgba;  // straight RGBA
  const unsigned char* at(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * w + x) * 4];
  }
};

// Uses libpng's simplified API. hasAlpha records whether the file itself has alpha, and must be
// read before format is forced to RGBA. PNG_IMAGE_SIZE is computed after that change, so the
// buffer holds w*h*4 bytes. A row stride of 0 means rows are packed.
bool decodePng(const std::string& path, Image& img) {
  png_image pi;
  std::memset(&pi, 0, sizeof pi);
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, path.c_str())) return false;
  img.hasAlpha = (pi.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  pi.format = PNG_FORMAT_RGBA;
  img.w = pi.width;
  img.h = pi.height;
  img.rgba.resize(PNG_IMAGE_SIZE(pi));
  return png_image_finish_read(&pi, nullptr, img.rgba.data(), 0, nullptr) != 0;
}

// Decodes to RGB and stores it in RGBA whose alpha bytes are pre-filled with 255, so every JPEG
// pixel counts as opaque. When the header read fails, the decompressor is still destroyed and the
// file closed before false is returned.
bool decodeJpeg(const std::string& path, Image& img) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, f);
  bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
  if (ok) {
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    img.w = cinfo.output_width;
    img.h = cinfo.output_height;
    img.rgba.assign(static_cast<size_t>(img.w) * img.h * 4, 255);
    // One scanline of w*3 bytes. y is taken before jpeg_read_scanlines, because that call advances
    // output_scanline.
    std::vector<unsigned char> row(img.w * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
      int y = cinfo.output_scanline;
      JSAMPROW r = row.data();
      jpeg_read_scanlines(&cinfo, &r, 1);
      for (int x = 0; x < img.w; ++x)
        for (int c = 0; c < 3; ++c)
          img.rgba[(static_cast<size_t>(y) * img.w + x) * 4 + c] = row[x * 3 + c];
    }
    jpeg_finish_decompress(&cinfo);
  }
  jpeg_destroy_decompress(&cinfo);
  std::fclose(f);
  return ok;
}

// Chooses the decoder by a lowercase ".jpg" suffix only; every other path goes to the PNG decoder.
bool decode(const std::string& path, Image& img) {
  if (path.size() > 4 && path.substr(path.size() - 4) == ".jpg") return decodeJpeg(path, img);
  return decodePng(path, img);
}

// Any mask other than "white" is tested as black. Only RGB is compared; alpha is not looked at.
bool isKey(const unsigned char* p, const std::string& mask) {
  return mask == "white" ? (p[0] == 255 && p[1] == 255 && p[2] == 255)
                         : (p[0] == 0 && p[1] == 0 && p[2] == 0);
}

// A picture masked with a colour keeps that colour only in its fully transparent pixels, and
// fully transparent pixels carry it (so a loader that keys on the colour alone agrees).
void expectMaskClean(const Image& img, const std::string& mask, const std::string& file) {
  // visibleKey counts pixels with some alpha that still have the key colour; hiddenOther counts
  // fully transparent pixels of any other colour. Both must end at 0.
  int visibleKey = 0, hiddenOther = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const unsigned char* p = img.at(x, y);
      if (p[3] > 0 && isKey(p, mask)) ++visibleKey;
      if (p[3] == 0 && !isKey(p, mask)) ++hiddenOther;
    }
  EXPECT_EQ(visibleKey, 0) << file << ": visible pixels of the mask colour would vanish";
  EXPECT_EQ(hiddenOther, 0) << file << ": transparent pixels not of the mask colour";
}

// Parses "x:y,x:y" text into points. For example, "3:4,10:20" gives (3,4) and (10,20). atoi stops
// at the colon, so the first call reads x. A piece without a colon is dropped, and empty text
// gives no points.
std::vector<std::pair<int, int>> pointList(const std::string& s) {
  std::vector<std::pair<int, int>> out;
  size_t i = 0;
  while (i < s.size()) {
    size_t comma = s.find(',', i);
    std::string p = s.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
    size_t colon = p.find(':');
    if (colon != std::string::npos)
      out.push_back({std::atoi(p.c_str()), std::atoi(p.c_str() + colon + 1)});
    if (comma == std::string::npos) break;
    i = comma + 1;
  }
  return out;
}

// Test names allow only letters, digits and '_'. Other characters become '_', and the index keeps
// names distinct when two paths map to the same text: entry 3 "gfx/a-b.png" becomes
// "gfx_a_b_png_3".
std::string testName(const testing::TestParamInfo<manifest::Entry>& info) {
  std::string n;
  for (char c : info.param.path) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n + "_" + std::to_string(info.index);
}

// Parameterised fixture; each instance receives one manifest entry.
class ManifestEntry : public testing::TestWithParam<manifest::Entry> {};

// Checks the manifest itself rather than the files. Every kind must be known, pictures need
// positive sizes, strips need a positive cell width and frame count, and the mask must be one of
// three words.
TEST(AssetManifest, IsWellFormed) {
  ASSERT_FALSE(entries().empty()) << "no manifest in " << kManifestDir;
  std::vector<std::string> errors;
  for (const auto& e : entries()) {
    const std::string where = e.source + ":" + std::to_string(e.line);
    static const std::vector<std::string> kinds = {"image", "strip", "tiled", "sound",
                                                   "music", "file",  "dir"};
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), e.kind), kinds.end())
        << where << ": kind " << e.kind;
    if (e.kind == "image" || e.kind == "strip") {
      EXPECT_GT(e.num("w"), 0) << where;
      EXPECT_GT(e.num("h"), 0) << where;
    }
    if (e.kind == "strip") {
      int cw, ch;
      e.cell(cw, ch);
      EXPECT_GT(cw, 0) << where;
      EXPECT_GT(e.num("frames"), 0) << where;
    }
    std::string m = e.mask();
    EXPECT_TRUE(m == "none" || m == "white" || m == "black") << where << ": mask " << m;
  }
}

// Dispatches by kind. Each branch returns when done, so only an unknown kind reaches the FAIL at
// the end.
TEST_P(ManifestEntry, ExistsDecodesAndMatches) {
  const manifest::Entry& e = GetParam();
  if (e.kind == "dir") {
    EXPECT_TRUE(fs::is_directory(kRes + "/" + e.path)) << e.path;
    return;
  }
  if (e.kind == "file") {
    // ASSERT rather than EXPECT, because fs::file_size throws on a missing file.
    ASSERT_TRUE(fs::is_regular_file(kRes + "/" + e.path)) << e.path;
    EXPECT_GT(fs::file_size(kRes + "/" + e.path), 0u) << e.path;
    return;
  }
  if (e.kind == "image" || e.kind == "strip") {
    Image img;
    ASSERT_TRUE(decode(kRes + "/" + e.path, img)) << "cannot decode " << e.path;
    EXPECT_EQ(img.w, e.num("w")) << e.path;
    EXPECT_EQ(img.h, e.num("h")) << e.path;
    if (e.kind == "strip") {
      int cw, ch;
      e.cell(cw, ch);
      ASSERT_GT(cw, 0);
      ASSERT_GT(ch, 0);
      // The picture must split into whole cells; for example, a width of 512 with 64-pixel cells
      // gives 8 columns.
      EXPECT_EQ(img.w % cw, 0) << e.path << ": width is not whole cells";
      EXPECT_EQ(img.h % ch, 0) << e.path << ": height is not whole cells";
      // The grid may hold more cells than frames; only the first num("frames") cells are checked
      // below.
      EXPECT_GE((img.w / cw) * (img.h / ch), e.num("frames")) << e.path << ": too few cells";
      // Wider textures do not load on every graphics card: long strips are laid out as grids.
      EXPECT_LE(img.w, 4096) << e.path << ": too wide, lay the cells out in rows";
      // Every frame the code cuts holds a drawing.
      for (int f = 0; f < e.num("frames"); ++f) {
        // Frame f lies at column f % cols and row f / cols. With 8 columns, frame 10 starts at
        // (2*cw, ch).
        int cx = (f % (img.w / cw)) * cw, cy = (f / (img.w / cw)) * ch, opaque = 0;
        for (int y = cy; y < cy + ch; ++y)
          for (int x = cx; x < cx + cw; ++x) opaque += img.at(x, y)[3] > 128;
        // More than one twentieth of the cell's pixels must have alpha above 128.
        EXPECT_GT(opaque, cw * ch / 20) << e.path << ": frame " << f << " is nearly empty";
      }
    }
    if (e.has("loop")) {
      // An idle loop that comes to rest on frame 1: its last frame must lead back to it, or
      // the figure jumps every time the loop ends. Count pixels whose coverage differs a lot.
      int cw, ch;
      e.cell(cw, ch);
      // Frame 0 (the first cell) is compared with the last frame's cell, pixel by pixel at the
      // same offset inside the cell.
      const int cols = img.w / cw, last = e.num("frames") - 1;
      int drawn = 0, changed = 0;
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
          int a0 = img.at(x, y)[3];
          int a1 = img.at((last % cols) * cw + x, (last / cols) * ch + y)[3];
          drawn += a0 > 128;
          changed += std::abs(a0 - a1) > 128;
        }
      // Pixels whose alpha differs by more than 128 must be fewer than one eighth of frame 0's
      // drawn pixels.
      EXPECT_LT(changed, drawn / 8) << e.path << ": the last frame does not lead back to frame 1";
    }
    if (e.kind == "image") {
      // Something is drawn: a picture drawn off its canvas comes out (nearly) empty.
      size_t opaque = 0;
      // p starts at 3 and steps by 4, visiting only alpha bytes. At least one fiftieth of the
      // pixels must be mostly opaque.
      for (size_t p = 3; p < img.rgba.size(); p += 4) opaque += img.rgba[p] > 128;
      EXPECT_GT(opaque, img.rgba.size() / 4 / 50) << e.path << " is (nearly) empty";
    }
    // The box of the (mostly) opaque drawing, for the hit-zone checks.
    int left = img.w, right = -1, top = img.h, bottom = -1;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (img.at(x, y)[3] > 128) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    if (e.has("inkx")) {
      // The width is a hit zone: the drawing must reach (nearly) to both sides, or the zone
      // stretches over empty picture.
      EXPECT_LE(left, e.num("inkx")) << e.path << ": empty margin on the left";
      // inkx is the widest empty margin allowed on each side. For example, with w 100 and inkx 2,
      // right must reach at least 97.
      EXPECT_GE(right, img.w - 1 - e.num("inkx")) << e.path << ": empty margin on the right";
    }
    // The midpoint of the opaque box must lie within 2 pixels of each listed point.
    for (auto [cx, cy] : pointList(e.str("centre"))) {
      // A button whose label the game places by the hot zone: the body is centred on it.
      EXPECT_NEAR((left + right) / 2.0, cx, 2.0) << e.path << ": not centred across the hot zone";
      EXPECT_NEAR((top + bottom) / 2.0, cy, 2.0) << e.path << ": not centred down the hot zone";
    }
    if (e.mask() != "none") expectMaskClean(img, e.mask(), e.path);
    for (auto [x, y] : pointList(e.str("solid"))) {
      // ASSERT so that at() never reads outside the picture.
      ASSERT_TRUE(x >= 0 && y >= 0 && x < img.w && y < img.h)
          << e.path << ": probe off the picture";
      EXPECT_EQ(img.at(x, y)[3], 255) << e.path << ": (" << x << ", " << y << ") should be opaque";
    }
    if (e.has("hotspot")) {
      auto hs = pointList(e.str("hotspot"));
      // A hotspot is exactly one point, and it must fall on a pixel with some alpha.
      ASSERT_EQ(hs.size(), 1u);
      EXPECT_GT(img.at(hs[0].first, hs[0].second)[3], 0)
          << e.path << ": the hot spot is not on the picture";
    }
    return;
  }
  if (e.kind == "tiled") {
    // tiles() describes the 13 tile pictures. files(e) lists their paths in the same order, since
    // both are indexed by i below.
    const manifest::Tile* tiles = manifest::tiles();
    auto files = manifest::files(e);
    ASSERT_EQ(files.size(), 13u);
    int keyPixels = 0;
    std::vector<Image> decoded(13);
    for (int i = 0; i < 13; ++i) {
      Image& img = decoded[i];
      ASSERT_TRUE(decode(kRes + "/" + files[i], img)) << "cannot decode " << files[i];
      EXPECT_EQ(img.w, tiles[i].w) << files[i];
      EXPECT_EQ(img.h, tiles[i].h) << files[i];
      EXPECT_EQ(img.w % tiles[i].cellW, 0) << files[i];
      EXPECT_EQ(img.h % tiles[i].cellH, 0) << files[i];
      EXPECT_EQ((img.w / tiles[i].cellW) * (img.h / tiles[i].cellH), tiles[i].cells) << files[i];
      // Counts fully opaque white pixels across all 13 tiles; a white-masked picture needs at
      // least one.
      if (e.mask() == "white") {
        for (size_t p = 0; p < img.rgba.size(); p += 4)
          keyPixels += isKey(&img.rgba[p], "white") && img.rgba[p + 3] == 255;
      }
    }
    if (e.mask() == "white") {
      EXPECT_GT(keyPixels, 0) << e.path << ": no sky shows through";
    }
    // Probe points of the whole picture: "sky" must vanish, "solid" must stay.
    static const int pos[13][2] = {{0, 0},     {512, 0},   {512, 256}, {768, 0},   {768, 512},
                                   {768, 544}, {0, 512},   {256, 512}, {512, 512}, {0, 576},
                                   {512, 576}, {640, 576}, {768, 576}};
    // Maps a screen point to the first tile that covers it. A point no tile covers gives nullptr,
    // which the ASSERT_NE checks below report.
    auto pixelAt = [&](int x, int y) -> const unsigned char* {
      for (int i = 0; i < 13; ++i) {
        int lx = x - pos[i][0], ly = y - pos[i][1];
        // Every tile file lies on the screen as it is drawn (strips in reading order).
        if (lx >= 0 && ly >= 0 && lx < tiles[i].w && ly < tiles[i].h) return decoded[i].at(lx, ly);
      }
      return nullptr;
    };
    for (auto [x, y] : pointList(e.str("sky"))) {
      const unsigned char* p = pixelAt(x, y);
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(isKey(p, "white"))
          << e.path << ": (" << x << ", " << y << ") should show the sky";
    }
    for (auto [x, y] : pointList(e.str("solid"))) {
      const unsigned char* p = pixelAt(x, y);
      ASSERT_NE(p, nullptr);
      EXPECT_FALSE(isKey(p, "white")) << e.path << ": (" << x << ", " << y << ") should stay solid";
    }
    return;
  }
  if (e.kind == "sound" || e.kind == "music") {
    OggVorbis_File vf;
    // ov_fopen returns 0 on success; ASSERT stops before ov_info is called on a stream that did
    // not open.
    ASSERT_EQ(ov_fopen((kRes + "/" + e.path).c_str(), &vf), 0) << "cannot decode " << e.path;
    vorbis_info* vi = ov_info(&vf, -1);
    EXPECT_EQ(vi->rate, 44100) << e.path;
    int channels = vi->channels;
    std::vector<float> mono;
    for (;;) {
      float** pcm;
      int section;
      // n is the number of samples per channel, read from pcm[c][i]. A return of 0 is end of
      // stream, and a negative value is an error; both end the loop.
      long n = ov_read_float(&vf, &pcm, 4096, &section);
      if (n <= 0) break;
      for (long i = 0; i < n; ++i) {
        float s = 0;
        for (int c = 0; c < channels; ++c) s += pcm[c][i];
        // Averages the channels into one signal, so the level checks below see stereo and mono
        // alike.
        mono.push_back(s / channels);
      }
    }
    ov_clear(&vf);
    ASSERT_FALSE(mono.empty()) << e.path;
    // Length assumes 44100 samples per second, the rate expected above.
    double seconds = mono.size() / 44100.0;
    double peak = 0, sum = 0, sq = 0, step = 0;
    for (size_t i = 0; i < mono.size(); ++i) {
      peak = std::max(peak, std::fabs(static_cast<double>(mono[i])));
      sum += mono[i];
      sq += mono[i] * mono[i];
      // step accumulates the absolute change between neighbouring samples; after the division
      // below, it is their mean.
      if (i) step += std::fabs(mono[i] - mono[i - 1]);
    }
    double rms = std::sqrt(sq / mono.size()), dc = sum / mono.size();
    step /= mono.size();
    // Without "max" or "min", the bounds are 1e9 and 0 seconds, so length is effectively
    // unchecked.
    EXPECT_LE(seconds, e.real("max", 1e9)) << e.path << " is too long";
    EXPECT_GE(seconds, e.real("min", 0)) << e.path << " is too short";
    EXPECT_LT(peak, 0.995) << e.path << " clips";
    EXPECT_GT(rms, 0.01) << e.path << " is (nearly) silent";
    EXPECT_LT(std::fabs(dc), 0.01) << e.path << " carries a DC offset";
    if (e.kind == "music") {
      // Played in a loop: the step from the last sample to the first is no bigger than the
      // music's own steps, so there is no click at the seam.
      double seam = std::fabs(mono.back() - mono.front());
      // The jump from the last sample back to the first must stay below six mean steps plus 0.02.
      // A mean step of 0.01 allows a seam below 0.08.
      EXPECT_LT(seam, 6 * step + 0.02) << e.path << ": click at the loop seam";
    }
    return;
  }
  FAIL() << "unknown kind " << e.kind;
}

INSTANTIATE_TEST_SUITE_P(Generated, ManifestEntry, testing::ValuesIn(entries()), testName);

// A glyph index of 0 is the missing glyph, so a nonzero index shows the font maps 'Q'.
TEST(GeneratedAssets, FontLoads) {
  FT_Library ft;
  ASSERT_EQ(FT_Init_FreeType(&ft), 0);
  FT_Face face;
  ASSERT_EQ(FT_New_Face(ft, (kRes + "/gfx/comic.ttf").c_str(), 0, &face), 0);
  EXPECT_NE(FT_Get_Char_Index(face, 'Q'), 0u);
  FT_Done_Face(face);
  FT_Done_FreeType(ft);
}

// Two sound entries are flagged only when both their lengths (within 5 ms) and their RMS levels
// (within 0.002) are close. Length comes from ov_time_total, and RMS from the first channel only.
TEST(GeneratedAssets, EffectsSoundDifferent) {
  // Effects must tell their events apart: no two decode to nearly the same signal length and level.
  std::vector<std::pair<std::string, std::pair<double, double>>> seen;
  for (const auto& e : entries()) {
    if (e.kind != "sound") continue;
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen((kRes + "/" + e.path).c_str(), &vf), 0) << e.path;
    double len = ov_time_total(&vf, -1);
    double sq = 0;
    long frames = 0;
    for (;;) {
      float** pcm;
      int section;
      long n = ov_read_float(&vf, &pcm, 4096, &section);
      if (n <= 0) break;
      for (long i = 0; i < n; ++i) sq += pcm[0][i] * pcm[0][i];
      frames += n;
    }
    ov_clear(&vf);
    // max(1, frames) keeps a stream with no samples from dividing by zero.
    double rms = std::sqrt(sq / std::max(1L, frames));
    for (const auto& [other, v] : seen)
      EXPECT_FALSE(std::fabs(v.first - len) < 0.005 && std::fabs(v.second - rms) < 0.002)
          << e.path << " sounds like " << other;
    seen.push_back({e.path, {len, rms}});
  }
}

// The egg strips: frame k is frame 0 turned 30k degrees clockwise about the handle the game
// sets (the hotspot), so the game's own turn about that handle keeps the egg still.
TEST(GeneratedAssets, EggFramesTurnAboutTheirHandle) {
  int checked = 0;
  for (const auto& e : entries()) {
    if (e.kind != "strip" || !e.has("hotspot") || e.num("frames") != 12) continue;
    Image img;
    ASSERT_TRUE(decode(kRes + "/" + e.path, img)) << e.path;
    int cw, ch;
    e.cell(cw, ch);
    auto hs = pointList(e.str("hotspot"));
    ASSERT_EQ(hs.size(), 1u) << e.path;
    const double hx = hs[0].first, hy = hs[0].second;
    const int perRow = img.w / cw;
    // Bilinear alpha of frame f at a point, with pixel centres at +0.5. For example, x = 3.5 gives
    // fx = 3 and tx = 0, which is exactly pixel 3. Neighbours outside the cell add 0.
    auto alpha = [&](int f, double x, double y) {  // bilinear, 0 outside the cell
      double fx = x - 0.5, fy = y - 0.5;
      int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
      double tx = fx - x0, ty = fy - y0, sum = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          int px = x0 + dx, py = y0 + dy;
          if (px < 0 || py < 0 || px >= cw || py >= ch) continue;
          double a = img.at((f % perRow) * cw + px, (f / perRow) * ch + py)[3];
          sum += a * (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
        }
      return sum;
    };
    for (int f = 1; f < 12; ++f) {
      // Each pixel centre of frame f is turned back by f*30 degrees about the hotspot and sampled
      // in frame 0. If frame f is frame 0 turned about the handle, both samples agree.
      const double a = -f * 30 * 3.14159265358979 / 180, c = std::cos(a), sn = std::sin(a);
      double diff = 0, total = 0;
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
          double px = x + 0.5 - hx, py = y + 0.5 - hy;
          double back = alpha(0, hx + px * c - py * sn, hy + px * sn + py * c);
          double here = alpha(f, x + 0.5, y + 0.5);
          diff += std::fabs(here - back);
          total += here;
        }
      ASSERT_GT(total, 0) << e.path << " frame " << f;
      // The summed difference must stay under 15% of frame f's total alpha.
      EXPECT_LT(diff / total, 0.15)
          << e.path << ": frame " << f << " is not frame 0 turned about the handle";
    }
    ++checked;
  }
  // At least 10 strips must have 12 frames and a hotspot, so the loop cannot pass by skipping them
  // all.
  EXPECT_GE(checked, 10);
}

// The sprite-offset files: 72 six-line records, angles 0 to 355 in steps of 5, offsets (0, 0)
// since the frames turn about the handle, and not one line more: an extra line would start a
// record that overwrites the angle-0 entry.
TEST(GeneratedAssets, EggOffsetFilesHoldOneRecordPerFiveDegrees) {
  // Both offset files are checked the same way.
  for (const char* name : {"data/jajo-duze.ini", "data/jajo-male.ini"}) {
    std::ifstream in(kRes + "/" + name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
      size_t nl = text.find('\n', start);
      // Every line, the last one included, must end in '\n'.
      ASSERT_NE(nl, std::string::npos) << name << ": the last line has no line end";
      std::string line = text.substr(start, nl - start);
      // A trailing '\r' is dropped, so files with CRLF line ends pass as well.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      start = nl + 1;
    }
    // 72 records of 6 lines each, 432 lines in all.
    ASSERT_EQ(lines.size(), 72u * 6) << name;
    for (int r = 0; r < 72; ++r) {
      EXPECT_EQ(std::atoi(lines[r * 6 + 3].c_str()), r * 5) << name << " record " << r;
      for (int k : {4, 5}) {
        char* end = nullptr;
        double v = std::strtod(lines[r * 6 + k].c_str(), &end);
        // end past the start means a number was read, and *end == '\0' means nothing follows it on
        // the line.
        EXPECT_TRUE(end != lines[r * 6 + k].c_str() && *end == '\0')
            << name << " record " << r << ": " << lines[r * 6 + k];
        EXPECT_EQ(v, 0.0) << name << " record " << r;
      }
    }
  }
}

#ifdef QUILLOMAR_ASSETGEN
// Whole file as bytes, for exact comparison.
std::vector<char> bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Output goes to a temporary folder named with the process id, so concurrent runs do not collide.
// Any folder left there earlier is removed first.
TEST(GeneratedAssets, GeneratorIsRepeatableToTheByte) {
  fs::path dir = fs::temp_directory_path() / ("quillomar-assets-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  Command generator;
  generator.args = {QUILLOMAR_ASSETGEN,
                    "--out",
                    dir.string(),
                    "--font",
                    QUILLOMAR_FONT_FILE,
                    "--licence",
                    QUILLOMAR_FONT_LICENCE,
                    "--assets",
                    std::string(QUILLOMAR_SOURCE_DIR) + "/assets",
                    "--manifest",
                    kManifestDir};
  const std::string log = dir.string() + ".log";
  // stdout and stderr share one log file, which is read back and then removed.
  generator.out = generator.err = log;
  const int status = WaitChild(StartCommand(generator), 600);  // the bound only stops a hang
  std::ifstream said(log);
  const std::string output((std::istreambuf_iterator<char>(said)),
                           std::istreambuf_iterator<char>());
  fs::remove(log);
  // On failure, the generator's log is shown.
  ASSERT_EQ(status, 0) << output;
  int compared = 0;
  // Every file of the fresh run must already exist in the built resources with identical bytes.
  // Requiring more than 100 comparisons keeps a near-empty output from passing.
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    fs::path rel = fs::relative(e.path(), dir);
    fs::path built = fs::path(kRes) / rel;
    ASSERT_TRUE(fs::exists(built)) << rel;
    EXPECT_TRUE(bytes(e.path()) == bytes(built)) << rel << " differs between two runs";
    ++compared;
  }
  EXPECT_GT(compared, 100);
  fs::remove_all(dir);
}
#endif

#ifdef QUILLOMAR_EMBEDDED
// Every entry marked "embed" must be found by EmbeddedAsset with the same size and bytes as its
// resource file.
TEST(GeneratedAssets, EmbeddedFilesMatchTheirResourceFiles) {
  for (const auto& e : entries()) {
    if (!e.has("embed")) continue;
    unsigned long size = 0;
    const unsigned char* data = EmbeddedAsset(e.path.c_str(), &size);
    ASSERT_NE(data, nullptr) << e.path << " is not embedded";
    std::ifstream in(kRes + "/" + e.path, std::ios::binary);
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    ASSERT_EQ(size, file.size()) << e.path;
    EXPECT_EQ(std::memcmp(data, file.data(), size), 0) << e.path;
  }
  // size starts at 1, so the check below shows that an unknown name both returns nullptr and sets
  // size to 0.
  unsigned long size = 1;
  EXPECT_EQ(EmbeddedAsset("gfx/no/such.png", &size), nullptr);
  EXPECT_EQ(size, 0u);
}

// RegisterEmbeddedAssets must run first; after it, FindEmbeddedFile returns the same bytes that
// EmbeddedAsset gives for that name.
TEST(GeneratedAssets, RegisteredEmbeddedFilesReachThePlatformLayer) {
  RegisterEmbeddedAssets();
  const std::vector<uint8_t>* logo = FindEmbeddedFile("gfx/inne/orvanti.png");
  ASSERT_NE(logo, nullptr);
  unsigned long size = 0;
  const unsigned char* data = EmbeddedAsset("gfx/inne/orvanti.png", &size);
  ASSERT_EQ(logo->size(), size);
  EXPECT_EQ(std::memcmp(logo->data(), data, size), 0);
}
#endif

}  // namespace
