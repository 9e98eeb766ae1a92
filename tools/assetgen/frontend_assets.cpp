// The front end's pictures: title screen, menus, options, profile panel, high scores, logo
// intro, credits, congratulations, instructions, clouds, cursor, and the target game's shared
// egg strips that start-up loads.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <cmath>
#include <string>
#include <vector>

#include "draw.h"
#include "egg_art.h"
#include "jobs.h"
#include "shared_art.h"

void addFrontendSoundJobs(std::vector<Job>& jobs);

namespace {

using namespace draw;
using pal::Col;
constexpr double kPi = 3.14159265358979323846;

// ---- small pictures of words ----

// A switch position: the word between two small arrows that say "click to change".
void switchPicture(Output& out, const std::string& path, int w, int h, const std::string& text,
                   TextStyle st) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  st.size = fitSize(text, st, w - 56, h - 2);
  textCentered(cr, text, w / 2.0, h / 2.0 - st.shadowDy / 2, st);
  for (int side = 0; side < 2; ++side) {
    double cx = side == 0 ? 13 : w - 13, dir = side == 0 ? -1 : 1;
    shaded(
        cr,
        [&](cairo_t* k) {
          cairo_move_to(k, cx + dir * 9, h / 2.0 - 1);
          cairo_line_to(k, cx - dir * 6, h / 2.0 - 12);
          cairo_line_to(k, cx - dir * 6, h / 2.0 + 10);
          cairo_close_path(k);
        },
        st.bottom, 2.2);
  }
  out.png(path, c);
}

void menuWords(Output& out) {
  // Each entry's hit zone is its picture's width (times 1.2), so the pictures hug their words.
  wordPicture(out, "gfx/start/start.png", 106, 52, "Start", strawText(42));
  wordPicture(out, "gfx/start/options.png", 144, 52, "Options", strawText(40));
  wordPicture(out, "gfx/start/high_scores.png", 218, 52, "High scores", strawText(40));
  wordPicture(out, "gfx/start/exit.png", 86, 52, "Exit", strawText(42));
  Col mode = pal::hex(0x7cc8f2);
  switchPicture(out, "gfx/start/career.png", 250, 52, "Career", colorText(36, mode));
  switchPicture(out, "gfx/start/classic.png", 250, 52, "Classic", colorText(36, mode));
  switchPicture(out, "gfx/start/relaxed.png", 250, 52, "Relaxed", colorText(36, mode));
  switchPicture(out, "gfx/start/easy.png", 250, 52, "Easy", colorText(34, pal::hex(0x7fd957)));
  switchPicture(out, "gfx/start/medium.png", 250, 52, "Medium", colorText(34, pal::hex(0xffa834)));
  switchPicture(out, "gfx/start/hard.png", 250, 52, "Hard", colorText(34, pal::hex(0xf2553f)));
}

// The menu frame: a tall wooden sign the entries stand on. The game stands it on its bottom
// edge, stretched to 1.2 of its height while a box of the player panel is open: the sign
// starts kFrameTop rows down the picture so that, stretched, it still ends below the title.
void menuFrame(Output& out) {
  constexpr double kFrameTop = 15;
  Canvas c(294, 423);
  cairo_t* cr = c.cr();
  board(cr, 4, 4 + kFrameTop, 286, 414 - kFrameTop, 22, pal::wood, true, 12, 41);
  roundRect(cr, 18, 20 + kFrameTop, 258, 382 - kFrameTop, 14);
  setColor(cr, pal::woodDeep, 0.35);
  cairo_fill(cr);
  roundRect(cr, 18, 20 + kFrameTop, 258, 382 - kFrameTop, 14);
  setColor(cr, pal::woodDeep, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Little eggs as corner ornaments along the top.
  egg(cr, 147, 13 + kFrameTop, 16, 20, 0, pal::cream, 1.8);
  egg(cr, 128, 14 + kFrameTop, 13, 17, -18, pal::brownEgg, 1.6);
  egg(cr, 166, 14 + kFrameTop, 13, 17, 18, pal::brownEgg, 1.6);
  out.png("gfx/start/ramka.png", c);
}

void skyPicture(Output& out) {
  Canvas c(512, 512);
  cairo_t* cr = c.cr();
  sky(cr, 0, 0, 512, 512);
  // A faint brighter band low in the sky gives it depth.
  cairo_pattern_t* g = cairo_pattern_create_radial(256, 620, 40, 256, 620, 520);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.97, 0.99, 1, 0.5);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.97, 0.99, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // The sun high on the left, clear of the score and cash the target games write at the upper
  // right and of the title lettering; the picture is stretched to 800x600, so it is drawn
  // squeezed.
  cairo_save(cr);
  cairo_scale(cr, 1 / 1.5625, 1 / 1.171875);
  sun(cr, 105, 92, 30);
  cairo_restore(cr);
  out.jpeg("gfx/start/niebo.jpg", c, pal::skyMid, 92);
}

void clouds(Output& out) {
  struct {
    const char* path;
    int w, h;
    unsigned seed;
  } cl[] = {
      {"gfx/tarcza/backgrounds/chmurka1.png", 150, 62, 3},
      {"gfx/tarcza/backgrounds/chmurka2.png", 190, 76, 8},
      {"gfx/tarcza/backgrounds/chmurka3.png", 236, 90, 13},
  };
  for (auto& k : cl) {
    Canvas c(k.w, k.h);
    cloud(c.cr(), 3, 3, k.w - 6, k.h - 6, k.seed);
    out.png(k.path, c, Mask::White);
  }
}

// ---- profile panel ----

void panelButtons(Output& out) {
  struct {
    const char* path;
    int w;
    bool hover;
  } b[] = {
      {"gfx/start/2bt.png", 120, false},
      {"gfx/start/2bt2.png", 120, true},
      {"gfx/start/bt.png", 100, false},
      {"gfx/start/bt2.png", 100, true},
  };
  // The game presses a button inside (10..w-2, 2..30) and writes its label about 64 px (wide)
  // or 54 px (narrow) from the left, 7 px down: the body is centred on that zone, with its
  // shadow in the free rows below.
  for (auto& k : b) {
    Canvas c(k.w, 40);
    Col base = k.hover ? pal::hex(0xf0a21c) : pal::greenButton;
    button(c.cr(), 7, 0, k.w - 6, 38, base, "", 16, false);
    if (k.hover) {
      // A thin golden rim says "this one".
      roundRect(c.cr(), 10.5, 3, k.w - 15, 29, 11);
      setColor(c.cr(), pal::goldLight, 0.9);
      cairo_set_line_width(c.cr(), 1.5);
      cairo_stroke(c.cr());
    }
    out.png(k.path, c, Mask::White);
  }
}

const char* kChangePlayer = "change player";

void changePlayerText(cairo_t* cr, double cx, double cy, Col fill) {
  TextStyle st = colorText(17, fill);
  st.lineW = 1.6;
  st.shadowDy = 0;
  textCentered(cr, kChangePlayer, cx, cy, st);
}

void bubble(Output& out) {
  Canvas c(248, 150);
  cairo_t* cr = c.cr();
  // Bubble body with a tail pointing down to the hero below it.
  auto path = [](cairo_t* k) {
    roundRect(k, 6, 4, 236, 128, 40);
    cairo_move_to(k, 86, 120);
    cairo_curve_to(k, 92, 134, 100, 142, 106, 147);
    cairo_curve_to(k, 110, 138, 118, 132, 128, 126);
    cairo_close_path(k);
  };
  cairo_new_path(cr);
  path(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Fill body and tail one at a time: their paths run in opposite directions.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 150);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.996, 0.99, 0.95);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.9, 0.8);
  cairo_set_source(cr, g);
  roundRect(cr, 6, 4, 236, 128, 40);
  cairo_fill(cr);
  cairo_move_to(cr, 86, 120);
  cairo_curve_to(cr, 92, 134, 100, 142, 106, 147);
  cairo_curve_to(cr, 110, 138, 118, 132, 128, 126);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  shine(cr, 60, 22, 46, 12, 0.5);
  TextStyle hello = colorText(24, pal::barnRed);
  hello.lineW = 2;
  hello.shadowDy = 0;
  textCentered(cr, "Hello,", 124, 40, hello);
  // The band where the game writes the player's name.
  roundRect(cr, 28, 76, 192, 27, 13);
  setColor(cr, pal::woodDark);
  cairo_fill_preserve(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  changePlayerText(cr, 126, 118, pal::hex(0x3d6fb8));
  out.png("gfx/start/dymek.png", c, Mask::White);
}

void changePlayerHighlight(Output& out) {
  // Drawn at the bubble's (58, 109): the same words, lit.
  Canvas c(137, 21);
  cairo_t* cr = c.cr();
  roundRect(cr, 1, 1, 135, 19, 9);
  setColor(cr, pal::goldLight, 0.9);
  cairo_fill(cr);
  changePlayerText(cr, 126 - 58, 118 - 109, pal::barnRed);
  out.png("gfx/start/changeplayer.png", c, Mask::White);
}

void playerRow(Output& out) {
  Canvas c(240, 28);
  cairo_t* cr = c.cr();
  board(cr, 1, 1, 238, 26, 12, pal::woodLight.darker(0.15), false, 1, 5);
  out.png("gfx/start/gracz_tlo.png", c, Mask::White);
}

// ---- relaxed-mode chooser ----

void iconBadge(cairo_t* cr, Col base) {
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 5, 5, 54, 54, 12); }, base, 2.2, 0.35, 0.25);
  shine(cr, 22, 16, 16, 7, 0.45);
}

// A hen on a nest of eggs on a sky-blue badge, drawn in a 64 x 64 box.
void henOnNest(cairo_t* cr) {
  iconBadge(cr, pal::hex(0x9bd2f0));
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 32, 49, 21, 7); }, pal::hay, 1.6);
  egg(cr, 20, 46, 11, 14, -15, pal::cream, 1.4);
  egg(cr, 44, 46, 11, 14, 15, pal::brownEgg, 1.4);
  hen(cr, 31, 34, 0.36, pal::cream, true, true);
}

// The program's icon for desktop menus: the hen on her nest, four times as large.
void desktopIcon(Output& out) {
  Canvas c(256, 256);
  cairo_t* cr = c.cr();
  cairo_scale(cr, 4, 4);
  henOnNest(cr);
  out.png("desktop/quillomar.png", c);
}

void relaxedIcons(Output& out) {
  {  // Free Eggs: a hen on a nest of eggs.
    Canvas c(64, 64);
    henOnNest(c.cr());
    out.png("gfx/relaxed/kurnik.png", c, Mask::White);
  }
  {  // Free Cups: three cups.
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    iconBadge(cr, pal::hex(0xf2d27a));
    for (int i = 0; i < 3; ++i) {
      double x = 17 + i * 15, y = i == 1 ? 24 : 30;
      shaded(
          cr,
          [&](cairo_t* k) {
            cairo_move_to(k, x - 8, y + 20);
            cairo_line_to(k, x - 5, y);
            cairo_line_to(k, x + 5, y);
            cairo_line_to(k, x + 8, y + 20);
            cairo_close_path(k);
          },
          pal::barnRed, 1.6);
    }
    egg(cr, 32, 52, 8, 10, 0, pal::cream, 1.2);
    out.png("gfx/relaxed/3kubki.png", c, Mask::White);
  }
  {  // Free Hit: a target board.
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    iconBadge(cr, pal::hex(0x8fd36a));
    const Col rings[] = {pal::offWhite.darker(0.02), pal::barnRed, pal::offWhite.darker(0.02),
                         pal::barnRed};
    for (int i = 0; i < 4; ++i)
      shaded(
          cr, [&](cairo_t* k) { ellipse(k, 32, 32, 22 - i * 5.5, 22 - i * 5.5); }, rings[i], 1.5,
          0.2, 0.15);
    shaded(
        cr, [](cairo_t* k) { ellipse(k, 32, 32, 3.5, 3.5); }, pal::straw, 1.2);
    out.png("gfx/relaxed/tarcza.png", c, Mask::White);
  }
  {  // Vuveroz Gun: a target hit by a volley of eggs.
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    iconBadge(cr, pal::hex(0xc9a3f0));
    for (int i = 0; i < 3; ++i)
      shaded(
          cr, [&](cairo_t* k) { ellipse(k, 36, 34, 18 - i * 6, 18 - i * 6); },
          i % 2 ? pal::offWhite.darker(0.02) : pal::barnRed, 1.4, 0.2, 0.15);
    cairo_save(cr);
    setColor(cr, pal::yolk);
    ellipse(cr, 40, 30, 6, 5);
    cairo_fill(cr);
    cairo_restore(cr);
    egg(cr, 16, 20, 9, 12, -60, pal::cream, 1.2);
    egg(cr, 22, 46, 9, 12, -110, pal::brownEgg, 1.2);
    cairo_save(cr);
    setColor(cr, pal::offWhite, 0.8);
    cairo_set_line_width(cr, 1.5);
    for (auto l : {std::array<double, 4>{6, 14, 12, 18}, std::array<double, 4>{8, 50, 15, 48}}) {
      cairo_move_to(cr, l[0], l[1]);
      cairo_line_to(cr, l[2], l[3]);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    out.png("gfx/relaxed/mg.png", c, Mask::White);
  }
  {  // The hover frame: a golden glow around the badge.
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 5; ++i) {
      roundRect(cr, 1 + i, 1 + i, 62 - 2 * i, 62 - 2 * i, 15 - i);
      setColor(cr, pal::goldLight, 0.22 + 0.1 * i);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    roundRect(cr, 2.5, 2.5, 59, 59, 14);
    setColor(cr, pal::gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    out.png("gfx/relaxed/ramka.png", c, Mask::White);
  }
}

// ---- the hero's blinking eyes over the title picture ----

constexpr double kHeroScale = 1.15;
constexpr int kEyesX = 643, kEyesY = 418, kEyesW = 66, kEyesH = 34;
// Head centre so that the eyes fall inside the eyes pictures at (643, 418).
constexpr double kHeroHX = kEyesX + kEyesW / 2.0;
constexpr double kHeroHY = kEyesY + kEyesH / 2.0 + 4 * kHeroScale;

void eyes(Output& out) {
  const double closed[3] = {0.4, 0.75, 1.0};
  for (int i = 0; i < 3; ++i) {
    Canvas c(kEyesW, kEyesH);
    cairo_t* cr = c.cr();
    cairo_translate(cr, -kEyesX, -kEyesY);
    heroEyelids(cr, heroEyes(kHeroHX, kHeroHY, kHeroScale), closed[i]);
    out.png("gfx/start/oczy" + std::to_string(i + 1) + ".png", c);
  }
}

// ---- the title picture ----

// Lettering of the game's name with an egg for the first "o".
void gameTitle(cairo_t* cr, double cx, double cy, double size) {
  TextStyle st = strawText(size);
  st.lineW = size / 9;
  st.shadowDy = size / 12;
  st.shadowAlpha = 0.45;
  textCentered(cr, "Quillomar", cx, cy, st);
}

void titlePicture(Output& out) {
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  // Nothing is painted in the sky: it stays transparent and becomes the mask white.
  landscape(cr, 800, 608, 452, 21, false);
  // The coop on the left with hens in front.
  barn(cr, 18, 500, 176, 170);
  hen(cr, 160, 520, 0.7, pal::cream, true);
  hen(cr, 76, 548, 0.62, pal::brownEgg, true);
  egg(cr, 206, 560, 22, 28, -12, pal::cream, 2);
  egg(cr, 228, 566, 20, 26, 14, pal::brownEgg, 2);
  // A tree behind the hero.
  tree(cr, 760, 470, 170, 5);
  // The hero, with his eyes where the blink pictures go.
  groundShadow(cr, kHeroHX, 600, 90, 14, 0.35);
  hero(cr, kHeroHX, kHeroHY, kHeroScale, true, true);
  // The game's name across the top, high enough to stay clear of the menu's sign when the
  // sign is drawn stretched.
  gameTitle(cr, 400, 64, 84);
  writeTiled(out, "gfx/start/", "start_screen", c, TileFormat::KeyedPng);
}

// ---- options screen ----

void roundButton(Output& out, const std::string& path, Col base, bool plus) {
  Canvas c(30, 30);
  cairo_t* cr = c.cr();
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 15, 15, 13, 13); }, base, 2.2, 0.4, 0.25);
  shine(cr, 11, 9, 7, 4, 0.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    setColor(cr, pass == 0 ? pal::outline : pal::offWhite);
    cairo_set_line_width(cr, pass == 0 ? 7 : 3.6);
    cairo_move_to(cr, 9, 15);
    cairo_line_to(cr, 21, 15);
    if (plus) {
      cairo_move_to(cr, 15, 9);
      cairo_line_to(cr, 15, 21);
    }
    cairo_stroke(cr);
  }
  out.png(path, c, Mask::White);
}

void optionsControls(Output& out) {
  roundButton(out, "gfx/opcje/plus.png", pal::greenButton, true);
  roundButton(out, "gfx/opcje/minus.png", pal::barnRed, false);
  {  // Slider track: a groove.
    Canvas c(112, 18);
    cairo_t* cr = c.cr();
    shaded(
        cr, [](cairo_t* k) { roundRect(k, 2, 4, 108, 10, 5); }, pal::woodDeep, 2, 0.0, 0.1);
    cairo_pattern_t* g = cairo_pattern_create_linear(6, 0, 106, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::straw.r, pal::straw.g, pal::straw.b, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::straw.r, pal::straw.g, pal::straw.b, 0.9);
    roundRect(cr, 5, 7, 102, 4, 2);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    out.png("gfx/opcje/zakres.png", c, Mask::White);
  }
  {  // Knob: a pin pointing down onto the track.
    Canvas c(22, 26);
    cairo_t* cr = c.cr();
    shaded(
        cr,
        [](cairo_t* k) {
          cairo_move_to(k, 11, 25);
          cairo_curve_to(k, 6, 18, 2, 14, 2, 10);
          cairo_arc(k, 11, 10, 9, kPi, 2 * kPi);
          cairo_curve_to(k, 20, 14, 16, 18, 11, 25);
          cairo_close_path(k);
        },
        pal::orange, 2, 0.4, 0.25);
    shine(cr, 8, 7, 4, 3, 0.7);
    out.png("gfx/opcje/wskaznik.png", c, Mask::White);
  }
  wordPicture(out, "gfx/opcje/on.png", 44, 32, "on", colorText(26, pal::hex(0x8fe05a)),
              Mask::White);
  wordPicture(out, "gfx/opcje/off.png", 52, 32, "off", colorText(26, pal::hex(0xf26a4f)),
              Mask::White);
  wordPicture(out, "gfx/opcje/slash.png", 24, 36, "/", whiteText(28), Mask::White);
  wordPicture(out, "gfx/opcje/sfx-volume.png", 230, 40, "Sound volume", strawText(30));
  wordPicture(out, "gfx/opcje/music-volume.png", 230, 40, "Music volume", strawText(30));
  wordPicture(out, "gfx/opcje/full-screen.png", 200, 40, "Full screen", strawText(30));
  wordPicture(out, "gfx/opcje/change-controls.png", 250, 40, "Change controls",
              colorText(30, pal::hex(0x7cc8f2)));
  {  // OK: a round green button.
    Canvas c(48, 48);
    cairo_t* cr = c.cr();
    shaded(
        cr, [](cairo_t* k) { ellipse(k, 24, 24, 21, 21); }, pal::greenButton, 2.5, 0.4, 0.25);
    shine(cr, 17, 13, 11, 6, 0.55);
    TextStyle st = whiteText(20);
    textCentered(cr, "OK", 24, 25, st);
    out.png("gfx/opcje/ok.png", c);
  }
  {  // The options panel.
    Canvas c(490, 290);
    cairo_t* cr = c.cr();
    board(cr, 3, 3, 484, 284, 24, pal::wood, true, 8, 77);
    roundRect(cr, 18, 16, 454, 258, 14);
    setColor(cr, pal::woodDeep, 0.35);
    cairo_fill(cr);
    out.png("gfx/opcje/ramka.png", c);
  }
}

// A farmyard with a transparent sky, for the masked full-screen backgrounds.
void optionsBackground(Output& out) {
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  landscape(cr, 800, 608, 440, 57, true);
  tree(cr, 745, 520, 190, 3);
  hen(cr, 640, 560, 0.6, pal::cream, false);
  hen(cr, 110, 575, 0.55, pal::brownEgg, true);
  egg(cr, 690, 580, 20, 26, 10, pal::cream, 2);
  writeTiled(out, "gfx/backgrounds/", "opcje", c, TileFormat::KeyedPng);
}

// ---- high scores ----

void highScoreBoard(Output& out) {
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  sky(cr, 0, 0, 800, 608);
  cloud(cr, 20, 40, 150, 60, 4);
  cloud(cr, 640, 90, 170, 66, 6);
  landscape(cr, 800, 608, 400, 33, true);
  // Posts and the chalkboard.
  for (double px : {180.0, 620.0})
    shaded(
        cr, [&](cairo_t* k) { roundRect(k, px - 9, 420, 18, 160, 4); }, pal::woodDark, 2.5);
  board(cr, 150, 52, 500, 438, 18, pal::woodDark, true, 1, 9);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 170, 70, 460, 402, 8); }, pal::chalk, 2.5, 0.15, 0.2);
  // Chalk dust and smudges.
  Rng rng(12);
  for (int i = 0; i < 18; ++i) {
    setColor(cr, pal::offWhite, 0.05);
    ellipse(cr, rng.range(190, 610), rng.range(90, 450), rng.range(20, 60), rng.range(4, 10));
    cairo_fill(cr);
  }
  // A chalk line under the title.
  setColor(cr, pal::offWhite, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 230, 118);
  cairo_curve_to(cr, 330, 114, 470, 121, 570, 116);
  cairo_stroke(cr);
  // The chalk tray with chalk and a sponge.
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 160, 478, 480, 14, 4); }, pal::wood, 2);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 480, 470, 26, 8, 3); }, pal::offWhite.darker(0.04), 1.5);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 520, 466, 40, 13, 3); }, pal::straw, 1.8);
  // The banner.
  banner(cr, 250, 8, 300, 40, pal::barnRed, "High Scores", 30);
  // Hens watching.
  hen(cr, 90, 520, 0.75, pal::cream, true);
  hen(cr, 712, 530, 0.7, pal::brownEgg, false);
  writeTiled(out, "gfx/backgrounds/", "tablica", c, TileFormat::Png);
}

// A wooden arrow sign with a word.
void arrowSign(Output& out, const std::string& path, const std::string& word, bool right, int w) {
  Canvas c(w, 32);
  cairo_t* cr = c.cr();
  shaded(
      cr,
      [&](cairo_t* k) {
        double x0 = 2, x1 = w - 2, tip = 16;
        if (right) {
          cairo_move_to(k, x0 + 4, 3);
          cairo_line_to(k, x1 - tip, 3);
          cairo_line_to(k, x1, 16);
          cairo_line_to(k, x1 - tip, 29);
          cairo_line_to(k, x0 + 4, 29);
          cairo_curve_to(k, x0, 29, x0, 3, x0 + 4, 3);
        } else {
          cairo_move_to(k, x1 - 4, 3);
          cairo_line_to(k, x0 + tip, 3);
          cairo_line_to(k, x0, 16);
          cairo_line_to(k, x0 + tip, 29);
          cairo_line_to(k, x1 - 4, 29);
          cairo_curve_to(k, x1, 29, x1, 3, x1 - 4, 3);
        }
        cairo_close_path(k);
      },
      pal::woodLight, 2.2, 0.3, 0.25);
  setColor(cr, pal::woodDark, 0.4);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 20, 11);
  cairo_line_to(cr, w - 24, 11);
  cairo_move_to(cr, 18, 22);
  cairo_line_to(cr, w - 20, 22);
  cairo_stroke(cr);
  TextStyle st = whiteText(20);
  st.size = fitSize(word, st, w - 34, 28);
  textCentered(cr, word, right ? (w - 14) / 2.0 : (w + 14) / 2.0, 15.5, st);
  out.png(path, c);
}

void storyButtons(Output& out) {
  arrowSign(out, "gfx/story/prev.png", "Prev", false, 102);
  arrowSign(out, "gfx/story/next.png", "Next", true, 102);
}

// ---- the maker's logo ----

const Col kLogoNavy = pal::hex(0x1c2660);
const Col kLogoClear = pal::hex(0xb4c8dc);  // the intro's clear colour (180, 200, 220)

TextStyle logoLetterStyle(double size) {
  TextStyle st = whiteText(size);
  st.top = pal::offWhite;
  st.bottom = pal::hex(0xe6ecff);
  st.line = kLogoNavy;
  st.lineW = size / 12;
  st.shadowDy = size / 16;
  st.shadowAlpha = 0.4;
  return st;
}

// The pieces are drawn in logo coordinates: (0, 0) is the logo's left edge (122, 200).
void redShape(cairo_t* cr, double ox, double oy, double sc) {
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  cairo_scale(cr, sc, sc);
  roundRect(cr, 19, 8, 282, 100, 26);
  setColor(cr, pal::shadow, 0.3);
  cairo_fill(cr);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 11, 0, 282, 100, 26); }, pal::logoRed, 0, 0.25, 0.2);
  cairo_restore(cr);
}

void logoArc(cairo_t* cr, double ox, double oy, double sc) {
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  cairo_scale(cr, sc, sc);
  // A golden swoosh rising from the lower left to the upper right.
  auto arcPath = [](cairo_t* k) {
    cairo_move_to(k, 10, 92);
    cairo_curve_to(k, 150, 30, 330, 10, 520, 16);
    cairo_curve_to(k, 330, 22, 160, 50, 22, 96);
    cairo_close_path(k);
  };
  shaded(cr, arcPath, pal::gold, 2.0, 0.45, 0.15, pal::hex(0x9a5a10));
  cairo_restore(cr);
}

void logoFrame(cairo_t* cr, double ox, double oy, double sc) {
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  cairo_scale(cr, sc, sc);
  roundRect(cr, 3, 3, 523, 94, 22);
  setColor(cr, kLogoNavy, 0.6);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  roundRect(cr, 3, 3, 523, 94, 22);
  setColor(cr, pal::hex(0xfbfcff));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A four-pointed sparkle.
void sparkle(cairo_t* cr, double cx, double cy, double r) {
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, cx, cy - r);
        cairo_curve_to(k, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
        cairo_curve_to(k, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
        cairo_curve_to(k, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
        cairo_curve_to(k, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
        cairo_close_path(k);
      },
      pal::goldLight, 1.8, 0.5, 0.1, kLogoNavy);
}

void logoPieces(Output& out) {
  {
    Canvas c(310, 112);
    redShape(c.cr(), 0, 0, 1);
    out.png("gfx/logo/czerw z cieniem.png", c, Mask::White);
  }
  {
    Canvas c(529, 100);
    logoArc(c.cr(), 0, 0, 1);
    out.png("gfx/logo/luk.png", c, Mask::White);
  }
  {
    Canvas c(529, 100);
    cairo_t* cr = c.cr();
    // The short blue bar behind the right end is a plain rectangle: fill the frame's two right
    // corners outside its rounding with the intro's clear colour, so no square corner shows.
    for (double cy : {0.0, 70.0}) {
      cairo_save(cr);
      cairo_rectangle(cr, 499, cy, 30, 30);
      cairo_clip(cr);
      cairo_rectangle(cr, 499, cy, 30, 30);
      roundRect(cr, 3, 3, 523, 94, 22);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      setColor(cr, kLogoClear);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    logoFrame(cr, 0, 0, 1);
    out.png("gfx/logo/biala ramka.png", c, Mask::White);
  }
  // Letter slots: glyphs sit every 80 px from x 142; the slot pictures start at
  // 142, 222, 302, 382, 502, 542, 622 and slots 5 to 7 rest 15 px higher, so their
  // pictures carry 15 px more at the top to keep one baseline.
  struct Slot {
    const char* file;
    const char* text;
    int w, h, pad;
  };
  const Slot slots[7] = {
      {"gfx/logo/litera1.png", "O", 80, 76, 0},  {"gfx/logo/litera2.png", "R", 80, 76, 0},
      {"gfx/logo/litera3.png", "V", 80, 76, 0},  {"gfx/logo/litera4.png", "AN", 160, 76, 0},
      {"gfx/logo/litera5.png", "*", 40, 40, 0},  {"gfx/logo/litera6.png", "T", 80, 91, 15},
      {"gfx/logo/litera7.png", "I", 44, 91, 15},
  };
  // The letters rest 30 px below the bar's top and must stay inside its white frame, whose
  // inner edge runs 7 px in from the bar's sides and bottom: the largest size at which the
  // tallest glyph with its outline and shadow fits the 63 rows down to there is used, and the
  // last letter is narrowed, if need be, to the 33 px from its slot to the frame's right edge.
  constexpr double kLetterRows = 100 - 7 - 30, kLastSlotRoom = 529 - 7 - (622 - 133);
  TextStyle st;
  double inkTop = 0;
  for (double size = 76;; size -= 0.5) {
    st = logoLetterStyle(size);
    double top = 0, bottom = 0;
    for (char ch : std::string("ORVANTI")) {
      const Ink ink = measure(std::string(1, ch), size);
      top = std::min(top, ink.y - st.lineW);
      bottom = std::max(bottom, ink.y + ink.h + st.lineW + st.shadowDy);
    }
    inkTop = top;
    if (bottom - top <= kLetterRows) break;
  }
  const Ink last = measure("I", st.size);
  const double lastNarrowing =
      std::min(1.0, (kLastSlotRoom - 1) / (1 + last.w + 2 * st.lineW + st.shadowDy * 0.5));
  for (int i = 0; i < 7; ++i) {
    const Slot& s = slots[i];
    Canvas c(s.w, s.h);
    cairo_t* cr = c.cr();
    if (i == 4) {
      sparkle(cr, 20, 20, 17);
    } else {
      std::string t = s.text;
      for (size_t k = 0; k < t.size(); ++k) {
        std::string ch(1, t[k]);
        Ink ink = measure(ch, st.size);
        // Glyphs (with their outline) start 2 px into their 80-px cell, so the name spans
        // the bar evenly.
        if (i == 6) {
          cairo_save(cr);
          cairo_scale(cr, lastNarrowing, 1);
          textAt(cr, ch, st.lineW + 1 - ink.x, s.pad - inkTop, st);
          cairo_restore(cr);
        } else {
          textAt(cr, ch, 80 * k + st.lineW + 2 - ink.x, s.pad - inkTop, st);
        }
      }
    }
    out.png(s.file, c, Mask::White);
  }
  {
    Canvas c(529, 40);
    TextStyle sl = colorText(26, kLogoNavy);
    sl.top = kLogoNavy.lighter(0.25);
    sl.line = pal::hex(0xf4f6ff);
    sl.lineW = 2.5;
    sl.shadowDy = 0;
    textCentered(c.cr(), "fresh games, laid daily", 264, 20, sl);
    out.png("gfx/logo/slogan.png", c, Mask::White);
  }
}

// The small logo on the main menu (its top 10 rows sit above the screen).
void embeddedLogo(Output& out) {
  Canvas c(200, 60);
  cairo_t* cr = c.cr();
  const double sc = 0.355, ox = 6, oy = 15;
  redShape(cr, ox - 11 * sc, oy, sc);
  cairo_save(cr);
  setColor(cr, pal::logoBlue);
  roundRect(cr, ox + 269 * sc, oy, 260 * sc, 100 * sc, 6);
  cairo_fill(cr);
  cairo_restore(cr);
  logoArc(cr, ox, oy, sc);
  logoFrame(cr, ox, oy, sc);
  TextStyle st = logoLetterStyle(32);
  st.lineW = 2.6;
  textCentered(cr, "ORVANTI", ox + 264 * sc, oy + 52 * sc, st);
  out.png("gfx/inne/orvanti.png", c);
}

// ---- credits ----

// Lines of words centred one under another on a wooden board, each shrunk to fit the width,
// from row top down. The board keeps them legible over whatever stands behind the picture.
void linesPicture(Output& out, const std::string& path, int w, int h, double top, double step,
                  const std::vector<std::string>& lines, const TextStyle& style) {
  constexpr double kPadX = 14, kPadY = 9;
  std::vector<TextStyle> styles;
  double widest = 0;
  for (const std::string& line : lines) {
    TextStyle st = style;
    st.size = fitSize(line, st, w - 2 * kPadX - 4, step + 2);
    widest = std::max(widest, measure(line, st.size).w + 2 * st.lineW);
    styles.push_back(st);
  }
  Canvas c(w, h);
  const double boardW = widest + 2 * kPadX, boardH = step * lines.size() + 2 * kPadY;
  board(c.cr(), (w - boardW) / 2, top - kPadY, boardW, boardH, 14, pal::woodDark, false, 0, 23);
  for (size_t i = 0; i < lines.size(); ++i)
    textCentered(c.cr(), lines[i], w / 2.0, top + step * (i + 0.5) - styles[i].shadowDy / 2,
                 styles[i]);
  out.png(path, c);
}

void credits(Output& out) {
  const std::pair<const char*, const char*> headings[] = {
      {"team leader", "Team leader"}, {"programming", "Programming"},
      {"graphics", "Graphics"},       {"animations", "Animations"},
      {"music sfx", "Music & sound"}, {"special t to", "Special thanks to"},
      {"design", "Design"},
  };
  for (auto& h : headings)
    wordPicture(out, std::string("gfx/start/credits/") + h.first + ".png", 360, 56, h.second,
                strawText(44));
  // The pages: team leader 1; design 1, 8; programming 1, 2; graphics 3, 4; animations 4;
  // music and sound 6; special thanks 7, 8 and 9, 5.
  const char* names[9] = {
      "Jan Kurowski",                    // 1: team leader, design, programming
      "Ewa Sosnowska",                   // 2: programming
      "Kasia Malinowska",                // 3: graphics
      "Tomek Wrona",                     // 4: graphics, animations
      nullptr,                           // 5: the free software and its notices (below)
      "Bartek Dzwonek",                  // 6: music and sound
      "our families and friends",        // 7: special thanks
      "and all our play-testers",        // 8: design, special thanks
      "the free software we build on:",  // 9: special thanks, above 5
  };
  for (int i = 0; i < 9; ++i)
    if (names[i])
      wordPicture(out, "gfx/start/credits/name" + std::to_string(i + 1) + ".png", 440, 48, names[i],
                  whiteText(34));
  // Person 5 is the last picture of the last page, centred 60 px below person 9: its words
  // start just under that name and run down, so it is tall and empty above its middle, and
  // wider than the names so the notices stay legible. At the page's largest scale (1.24) it
  // still clears person 9 and ends above the screen's bottom.
  linesPicture(out, "gfx/start/credits/name5.png", 620, 360, 162, 21.5,
               {
                   "SDL2 and zlib (zlib licence)  -  pixman (MIT licence)",
                   "libpng (libpng licence)  -  libcurl (curl licence)",
                   "libogg and libvorbis (BSD licence), \xc2\xa9 Xiph.Org Foundation",
                   "Comic Neue font (SIL Open Font License 1.1)",
                   "libjpeg: this software is based in part on",
                   "the work of the Independent JPEG Group.",
                   "FreeType: Portions of this software are copyright \xc2\xa9",
                   "The FreeType Project (www.freetype.org).",
                   "All rights reserved.",
               },
               whiteText(22));
}

// ---- congratulations and instructions ----

void trophy(cairo_t* cr, double cx, double base, double s) {
  shaded(
      cr, [&](cairo_t* k) { roundRect(k, cx - 40 * s, base - 22 * s, 80 * s, 22 * s, 4 * s); },
      pal::woodDark, 2.5);
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, cx - 10 * s, base - 22 * s);
        cairo_line_to(k, cx - 6 * s, base - 60 * s);
        cairo_line_to(k, cx + 6 * s, base - 60 * s);
        cairo_line_to(k, cx + 10 * s, base - 22 * s);
        cairo_close_path(k);
      },
      pal::gold, 2.5);
  for (int sg : {-1, 1}) {
    cairo_save(cr);
    cairo_set_line_width(cr, 12 * s);
    setColor(cr, pal::outline);
    cairo_arc(cr, cx + sg * 52 * s, base - 120 * s, 24 * s, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 7 * s);
    setColor(cr, pal::gold);
    cairo_arc(cr, cx + sg * 52 * s, base - 120 * s, 24 * s, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, cx - 62 * s, base - 160 * s);
        cairo_line_to(k, cx + 62 * s, base - 160 * s);
        cairo_curve_to(k, cx + 62 * s, base - 90 * s, cx + 30 * s, base - 62 * s, cx,
                       base - 60 * s);
        cairo_curve_to(k, cx - 30 * s, base - 62 * s, cx - 62 * s, base - 90 * s, cx - 62 * s,
                       base - 160 * s);
        cairo_close_path(k);
      },
      pal::gold, 2.8, 0.5, 0.25);
  shine(cr, cx - 30 * s, base - 130 * s, 12 * s, 22 * s, 0.6);
  // A golden egg in the cup.
  egg(cr, cx, base - 172 * s, 50 * s, 64 * s, 0, pal::goldLight, 2.5);
}

void confetti(cairo_t* cr, double x0, double y0, double x1, double y1, int n, unsigned seed) {
  Rng rng(seed);
  const Col cols[] = {pal::barnRed,     pal::straw,  pal::blueButton,
                      pal::greenButton, pal::purple, pal::orange};
  for (int i = 0; i < n; ++i) {
    cairo_save(cr);
    cairo_translate(cr, rng.range(x0, x1), rng.range(y0, y1));
    cairo_rotate(cr, rng.range(0, kPi));
    Col c = cols[i % 6];
    shaded(
        cr, [](cairo_t* k) { roundRect(k, -5, -2.5, 10, 5, 1.5); }, c, 1.2, 0.3, 0.2);
    cairo_restore(cr);
  }
}

void bunting(cairo_t* cr, double x0, double x1, double y, double sag) {
  cairo_save(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x0, y);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.33, y + sag, x0 + (x1 - x0) * 0.66, y + sag, x1, y);
  cairo_stroke(cr);
  cairo_restore(cr);
  const Col cols[] = {pal::barnRed, pal::straw, pal::blueButton, pal::greenButton};
  int n = static_cast<int>((x1 - x0) / 44);
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n;
    double px = x0 + (x1 - x0) * t;
    double py = y + sag * 4 * t * (1 - t) * 0.75;
    shaded(
        cr,
        [&](cairo_t* k) {
          cairo_move_to(k, px - 15, py);
          cairo_line_to(k, px + 15, py);
          cairo_line_to(k, px, py + 30);
          cairo_close_path(k);
        },
        cols[i % 4], 2);
  }
}

void congratulations(Output& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.cr();
  sky(cr, 0, 0, 800, 600);
  sun(cr, 720, 70, 42);
  cloud(cr, 30, 30, 170, 66, 2);
  landscape(cr, 800, 600, 420, 71, false);
  bunting(cr, -10, 810, 18, 60);
  // The hero with his trophy on a little stage of hay bales.
  for (int i = 0; i < 3; ++i)
    shaded(
        cr, [&](cairo_t* k) { roundRect(k, 30 + i * 92, 540, 96, 56, 10); }, pal::hay, 2.5);
  hero(cr, 150, 330, 1.0, true, true);
  trophy(cr, 275, 540, 0.9);
  hen(cr, 420, 520, 0.8, pal::cream, false);
  hen(cr, 560, 545, 0.75, pal::brownEgg, false);
  confetti(cr, 320, 40, 790, 330, 70, 5);
  confetti(cr, 0, 60, 330, 260, 25, 6);
  out.jpeg("gfx/inne/gratulacje.jpg", c, pal::skyMid, 90);
}

// A key cap with a word, or an arrow pointing `arrow` degrees (0 right, 90 down) when the word
// is empty.
void keyCap(cairo_t* cr, double x, double y, double w, const std::string& word, double arrow = 0) {
  const double h = 28;
  button(cr, x, y, w, h, pal::hex(0xe4dfd2), "", 16);
  if (word.empty()) {
    cairo_save(cr);
    cairo_translate(cr, x + w / 2 - 1.5, y + h / 2 - 1.5);
    cairo_rotate(cr, arrow * kPi / 180);
    setColor(cr, pal::woodDeep);
    cairo_move_to(cr, 8, 0);
    cairo_line_to(cr, 0, -7);
    cairo_line_to(cr, 0, -3);
    cairo_line_to(cr, -8, -3);
    cairo_line_to(cr, -8, 3);
    cairo_line_to(cr, 0, 3);
    cairo_line_to(cr, 0, 7);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  }
  TextStyle kt = colorText(16, pal::woodDeep);
  kt.top = pal::woodDeep;
  kt.lineW = 0;
  kt.shadowDy = 0;
  kt.size = std::min(16.0, fitSize(word, kt, w - 8, 20));
  textCentered(cr, word, x + (w - 3) / 2, y + h / 2 - 1.5, kt);
}

double keyCapWidth(const std::string& word) {
  return word.empty() ? 30 : std::max(30.0, measure(word, 16).w + 20);
}

// A wooden gutter sloping down from its outer end (ox, oy) towards the hero, dir +1 going
// right; it ends 110 px further in.
void gutter(cairo_t* cr, double ox, double oy, double dir) {
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, ox, oy - 6);
        cairo_line_to(k, ox + dir * 110, oy + 30);
        cairo_line_to(k, ox + dir * 110, oy + 42);
        cairo_line_to(k, ox, oy + 8);
        cairo_close_path(k);
      },
      pal::woodLight, 2);
  setColor(cr, pal::woodDark, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, ox + dir * 2, oy + 1);
  cairo_line_to(cr, ox + dir * 108, oy + 35);
  cairo_stroke(cr);
}

// The how-to-play page: the hero between the four gutters with the keys that send him to each
// corner, the other ways to move, and every egg kind with what it does. The instructions
// screen puts its check box and label at the lower left (40..230, 545..589) and its next
// button at the lower right (670..772, 562..594), so the page ends above them.
void instructions(Output& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.cr();
  sky(cr, 0, 0, 800, 600);
  landscape(cr, 800, 600, 470, 91, false);
  board(cr, 18, 22, 764, 512, 24, pal::wood, true, 14, 19);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 36, 40, 728, 476, 14); }, pal::hex(0xf7ecd2), 2.5, 0.15,
      0.08);
  // A fold down the middle of the page.
  setColor(cr, pal::creamShade, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 412, 66);
  cairo_line_to(cr, 412, 500);
  cairo_stroke(cr);
  banner(cr, 250, 4, 300, 50, pal::barnRed, "How to play", 32);

  TextStyle body = colorText(18, pal::woodDeep);
  body.top = pal::woodDeep;
  body.lineW = 0;
  body.shadowDy = 0;
  TextStyle small = body;
  small.size = 16;
  TextStyle head = colorText(24, pal::barnRed);
  head.lineW = 1.6;
  head.shadowDy = 0;
  TextStyle good = colorText(18, pal::grassDark);
  good.lineW = 0;
  good.shadowDy = 0;
  TextStyle bad = colorText(18, pal::barnRedDark);
  bad.lineW = 0;
  bad.shadowDy = 0;

  // ---- left: catching, and the keys ----
  textAt(cr, "Catch the eggs!", 56, 90, head);
  textAt(cr, "Eggs roll down four gutters. Move the", 56, 114, small);
  textAt(cr, "basket to the right one before they fall.", 56, 134, small);
  const double cxh = 224;  // the hero's middle
  const double gy[2] = {178, 264};
  const char* corner[2][2] = {{"Home", "Page Up"}, {"End", "Page Down"}};
  const double arrowsV[2] = {-90, 90}, arrowsH[2] = {180, 0};
  for (int row = 0; row < 2; ++row)
    for (int side = 0; side < 2; ++side) {
      const double dir = side == 0 ? 1 : -1;
      const double ox = side == 0 ? 66 : 382, oy = gy[row];
      gutter(cr, ox, oy, dir);
      // Eggs on their way down: a plain egg on top, another kind below.
      const int kinds[2][2] = {{1, 3}, {0, 5}};
      eggKindArt(cr, kinds[row][side], ox + dir * 40, oy + 2, 1.6, dir * 40);
      eggKindArt(cr, row == 0 ? 4 : 6, ox + dir * 86, oy + 16, 1.6, dir * 100);
      // The keys for this corner, above the outer end: the corner key, then the two arrows.
      const std::string key = corner[row][side];
      const double kw = keyCapWidth(key);
      // Above the upper gutters the corner key and the two arrows in a row; below the lower
      // ones the arrows go under the key, clear of the hero.
      const bool below = row == 1;
      const double ky = below ? oy + 22 : oy - 42;
      const double groupW = below ? std::max(kw, 64.0) : kw + 70;
      const double kx = side == 0 ? ox - 14 : ox + 14 - groupW;
      const double keyX = side == 0 ? kx : kx + groupW - kw;
      const double arrowX =
          below ? (side == 0 ? kx : kx + groupW - 64) : (side == 0 ? kx + kw + 6 : kx);
      const double arrowY = below ? ky + 32 : ky;
      keyCap(cr, keyX, ky, kw, key);
      keyCap(cr, arrowX, arrowY, 30, "", arrowsV[row]);
      keyCap(cr, arrowX + 34, arrowY, 30, "", arrowsH[side]);
    }
  hero(cr, cxh, 214, 0.5, true);
  // Other ways to move.
  textAt(cr, "Two arrow keys at once reach a corner;", 56, 372, small);
  textAt(cr, "W A S D work the same way.", 56, 392, small);
  const double wx = 80, wy = 404;
  keyCap(cr, wx + 34, wy, 30, "W");
  keyCap(cr, wx, wy + 32, 30, "A");
  keyCap(cr, wx + 34, wy + 32, 30, "S");
  keyCap(cr, wx + 68, wy + 32, 30, "D");
  const double ax = 200;
  keyCap(cr, ax + 34, wy, 30, "", -90);
  keyCap(cr, ax, wy + 32, 30, "", 180);
  keyCap(cr, ax + 34, wy + 32, 30, "", 90);
  keyCap(cr, ax + 68, wy + 32, 30, "", 0);
  // The mouse, flicked towards a corner.
  const double mx = 330, my = 432;
  shaded(
      cr, [&](cairo_t* k) { roundRect(k, mx - 14, my - 20, 28, 40, 13); }, pal::hex(0xe4dfd2), 2,
      0.3, 0.2);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, mx, my - 20);
  cairo_line_to(cr, mx, my - 6);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    setColor(cr, pal::barnRed, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, mx + 18 + i * 4, my - 16 - i * 8);
    cairo_line_to(cr, mx + 34 + i * 4, my - 28 - i * 8);
    cairo_stroke(cr);
  }
  textAt(cr, "Or flick the mouse towards a corner.", 56, 492, small);

  // ---- right: the eggs ----
  const double rx = 434;
  textAt(cr, "Good eggs", rx, 90, head);
  const int points[7] = {10, 15, 10, 15, 25, 50, 75};
  for (int k = 0; k < 7; ++k) {
    const double ex = rx + 22 + k * 44;
    eggKindArt(cr, k, ex, 120, 2.3);
    textCentered(cr, std::to_string(points[k]), ex, 150, good);
  }
  // A broken egg costs a life.
  brokenEggArt(cr, rx + 22, 198, 1.8);
  textAt(cr, "A broken egg costs a life!", rx + 50, 196, body);

  textAt(cr, "Bonus eggs", rx, 244, head);
  eggKindArt(cr, 9, rx + 22, 272, 2.0);
  textAt(cr, "money", rx + 42, 278, body);
  textAt(cr, "100", rx + 100, 278, good);
  eggKindArt(cr, 10, rx + 172, 272, 2.0);
  textAt(cr, "diamond", rx + 194, 278, body);
  textAt(cr, "150", rx + 268, 278, good);
  eggKindArt(cr, 11, rx + 22, 310, 1.6);
  textAt(cr, "speeds the game up,", rx + 42, 316, body);
  eggKindArt(cr, 12, rx + 22, 342, 1.6);
  textAt(cr, "slows it down again.", rx + 42, 348, body);

  textAt(cr, "Bad eggs", rx, 396, head);
  eggKindArt(cr, 7, rx + 22, 424, 2.3);
  textAt(cr, "rotten egg", rx + 42, 430, body);
  textAt(cr, "-5", rx + 130, 430, bad);
  eggKindArt(cr, 8, rx + 172, 424, 2.3);
  textAt(cr, "stone", rx + 194, 430, body);
  textAt(cr, "-25", rx + 246, 430, bad);
  textAt(cr, "They cost points, but no life.", rx, 456, small);

  keyCap(cr, rx, 470, 30, "P");
  textAt(cr, "pause", rx + 38, 490, body);
  keyCap(cr, rx + 120, 470, keyCapWidth("Esc"), "Esc");
  textAt(cr, "menu", rx + 128 + keyCapWidth("Esc"), 490, body);
  out.jpeg("gfx/inne/instrukcja.jpg", c, pal::skyMid, 90);
}

// ---- small shared pieces ----

void smallPieces(Output& out) {
  {  // Check box and its tick (drawn over the box). Its label starts 15 px below the box's
     // top, so the box is tall enough for a line of 16-px text to sit across its middle.
    Canvas box(44, 44);
    shaded(
        box.cr(), [](cairo_t* k) { roundRect(k, 2, 2, 40, 40, 8); }, pal::hex(0xf7ecd2), 2.4, 0.3,
        0.12);
    out.png("gfx/inne/checkbox.png", box);
    Canvas tick(44, 44);
    cairo_t* cr = tick.cr();
    for (int pass = 0; pass < 2; ++pass) {
      setColor(cr, pass == 0 ? pal::outline : pal::greenButton);
      cairo_set_line_width(cr, pass == 0 ? 10 : 5.5);
      cairo_move_to(cr, 11, 23);
      cairo_line_to(cr, 19, 32);
      cairo_line_to(cr, 36, 9);
      cairo_stroke(cr);
    }
    out.png("gfx/inne/checkboxselect.png", tick);
  }
  {  // The pointer: a cartoon glove whose fingertip is the hot spot (21, 4).
    Canvas c(40, 48);
    cairo_t* cr = c.cr();
    Col glove = pal::hex(0xfdf8ee);
    shaded(
        cr, [](cairo_t* k) { roundRect(k, 10, 20, 26, 24, 9); }, glove, 2.2, 0.1, 0.15);
    for (int i = 0; i < 3; ++i)
      shaded(
          cr, [&](cairo_t* k) { roundRect(k, 22 + i * 5.5, 17 + i * 1.5, 7, 12, 3.5); }, glove, 1.8,
          0.1, 0.15);
    shaded(
        cr, [](cairo_t* k) { roundRect(k, 16.5, 2, 9.5, 28, 4.75); }, glove, 2.2, 0.15, 0.12);
    shaded(
        cr,
        [](cairo_t* k) {
          cairo_move_to(k, 12, 30);
          cairo_curve_to(k, 2, 26, 2, 20, 6, 19);
          cairo_curve_to(k, 10, 19, 13, 24, 16, 27);
          cairo_close_path(k);
        },
        glove, 2.0, 0.1, 0.15);
    shaded(
        cr, [](cairo_t* k) { roundRect(k, 12, 40, 22, 7, 3); }, pal::barnRed, 1.8);
    out.png("gfx/3kubki/kursor.png", c);
  }
  {  // Menu button.
    Canvas c(100, 32);
    cairo_t* cr = c.cr();
    board(cr, 2, 2, 96, 28, 10, pal::woodLight, false, 1, 3);
    TextStyle st = whiteText(22);
    textCentered(cr, "Menu", 50, 15, st);
    out.png("gfx/inne/menu.png", c);
  }
  {  // Loading plate: the progress bar fills the slot at (41..225, 114..131).
    Canvas c(256, 150);
    cairo_t* cr = c.cr();
    board(cr, 2, 20, 252, 126, 18, pal::wood, true, 4, 23);
    hen(cr, 200, 26, 0.42, pal::cream, false, true);
    egg(cr, 50, 22, 18, 23, -12, pal::cream, 1.6);
    egg(cr, 68, 24, 16, 21, 14, pal::brownEgg, 1.6);
    TextStyle st = strawText(34);
    textCentered(cr, "Loading...", 128, 78, st);
    roundRect(cr, 38, 111, 190, 23, 6);
    setColor(cr, pal::woodDeep, 0.9);
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    out.png("gfx/inne/loading2.png", c);
  }
}

// ---- the target game's egg strips ----

void targetStrips(Output& out) {
  {  // The spinning egg, 15 frames a full turn.
    Canvas c(64 * 15, 64);
    for (int f = 0; f < 15; ++f) egg(c.cr(), 32 + 64 * f, 32, 38, 50, f * 24.0, pal::cream, 2.2);
    out.png("gfx/tarcza/eggs/jajo2.png", c);
  }
  auto splat = [](cairo_t* cr, double cx, double cy, double r, double sy, int frame,
                  unsigned seed) {
    Rng rng(seed);
    const int n = 11;
    double rs[n];
    for (double& v : rs) v = rng.range(0.7, 1.0);
    auto white = [&](cairo_t* k) {
      cairo_move_to(k, cx + r * rs[0], cy);
      for (int i = 1; i <= n * 2; ++i) {
        double a = i * kPi / n;
        double rr = (i % 2) ? r * 0.72 : r * rs[(i / 2) % n];
        cairo_line_to(k, cx + std::cos(a) * rr, cy + std::sin(a) * rr * sy);
      }
      cairo_close_path(k);
    };
    shaded(cr, white, pal::eggWhite, 2, 0.1, 0.12);
    // Drops flying off in the early frames.
    for (int i = 0; i < 6 - frame; ++i) {
      double a = rng.range(0, 2 * kPi), d = r * (1.15 + 0.15 * frame);
      shaded(
          cr,
          [&](cairo_t* k) {
            ellipse(k, cx + std::cos(a) * d, cy + std::sin(a) * d * sy, 3, 3 * sy + 0.5);
          },
          pal::eggWhite, 1.4);
    }
    shaded(
        cr, [&](cairo_t* k) { ellipse(k, cx + 2, cy + 1, r * 0.38, r * 0.38 * sy); }, pal::yolk, 2,
        0.4, 0.15);
    shine(cr, cx - r * 0.08, cy - r * 0.12 * sy, r * 0.14, r * 0.1 * sy, 0.8);
    // Shell pieces.
    for (int i = 0; i < 2; ++i) {
      double a = rng.range(0, 2 * kPi);
      double px = cx + std::cos(a) * r * 0.75, py = cy + std::sin(a) * r * 0.75 * sy;
      shaded(
          cr,
          [&](cairo_t* k) {
            cairo_move_to(k, px - 5, py);
            cairo_line_to(k, px, py - 4 * sy - 1);
            cairo_line_to(k, px + 5, py + 1);
            cairo_line_to(k, px + 1, py + 3 * sy);
            cairo_close_path(k);
          },
          pal::cream, 1.2);
    }
  };
  {
    Canvas c(256, 64);
    const double radii[4] = {16, 22, 26, 28};
    for (int f = 0; f < 4; ++f) splat(c.cr(), 32 + 64 * f, 32, radii[f], 1.0, f, 40 + f);
    out.png("gfx/tarcza/eggs/jajecznica4.png", c, Mask::Black);
  }
  {
    Canvas c(256, 32);
    const double radii[4] = {16, 22, 26, 28};
    for (int f = 0; f < 4; ++f) splat(c.cr(), 32 + 64 * f, 17, radii[f], 0.42, f, 50 + f);
    out.png("gfx/tarcza/eggs/jaja4ziemia.png", c, Mask::Black);
  }
}

// ---- plain files ----

std::vector<uint8_t> readAll(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot read " + path);
  std::vector<uint8_t> d;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) d.insert(d.end(), buf, buf + n);
  std::fclose(f);
  return d;
}

void fontAndData(Output& out) {
  out.bytes("gfx/comic.ttf", readAll(inputs().fontFile));
  out.bytes("gfx/comic.ttf-LICENSE.txt", readAll(inputs().licenceFile));
  // The delivered "data" folder: whatever is kept by hand under assets/data.
  std::filesystem::create_directories(out.path("data"));
  std::string src = inputs().assetsDir + "/data";
  if (std::filesystem::is_directory(src)) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(src))
      if (e.is_regular_file() && e.path().filename().string()[0] != '.') files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
      out.bytes("data/" + std::filesystem::relative(f, src).generic_string(), readAll(f.string()));
  }
}

}  // namespace

void addFrontendJobs(std::vector<Job>& jobs) {
  jobs.push_back({"menu words", menuWords});
  jobs.push_back({"menu frame", menuFrame});
  jobs.push_back({"sky", skyPicture});
  jobs.push_back({"clouds", clouds});
  jobs.push_back({"panel buttons", panelButtons});
  jobs.push_back({"bubble", [](Output& o) {
                    bubble(o);
                    changePlayerHighlight(o);
                  }});
  jobs.push_back({"player row", playerRow});
  jobs.push_back({"relaxed icons", relaxedIcons});
  jobs.push_back({"desktop icon", desktopIcon});
  jobs.push_back({"eyes", eyes});
  jobs.push_back({"title picture", titlePicture, 3});
  jobs.push_back({"options controls", optionsControls});
  jobs.push_back({"options background", optionsBackground, 3});
  jobs.push_back({"high-score board", highScoreBoard, 3});
  jobs.push_back({"story buttons", storyButtons});
  jobs.push_back({"logo pieces", logoPieces});
  jobs.push_back({"embedded logo", embeddedLogo});
  jobs.push_back({"credits", credits});
  jobs.push_back({"congratulations", congratulations, 3});
  jobs.push_back({"instructions", instructions, 3});
  jobs.push_back({"small pieces", smallPieces});
  jobs.push_back({"target strips", targetStrips});
  jobs.push_back({"font and data", fontAndData});
  addFrontendSoundJobs(jobs);
}
