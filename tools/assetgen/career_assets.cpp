// The career's pictures and sounds: the speed-up notice and the well-done banner of a career
// level, with the banner's jingle.
#include <cmath>
#include <string>
#include <vector>

#include "draw.h"
#include "egg_art.h"
#include "jobs.h"
#include "shared_art.h"
#include "synth.h"

namespace {

using namespace draw;

// The red speed-up spiral racing to the left of the words, with speed lines behind it.
void speedNotice(Output& out) {
  Canvas c(226, 44);
  cairo_t* cr = c.cr();
  setColor(cr, pal::outline, 0.7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double lines[][3] = {{14, 6, 2.2}, {23, 3, 2.6}, {32, 5, 2.2}};
  for (const auto& l : lines) {
    cairo_set_line_width(cr, l[2]);
    cairo_move_to(cr, l[1] + 1, l[0]);
    cairo_line_to(cr, l[1] + 13, l[0]);
    cairo_stroke(cr);
  }
  eggKindArt(cr, 11, 40, 22, 1.9, -30);
  const std::string word = "speed up!";
  TextStyle st = strawText(40);
  st.size = fitSize(word, st, 160, 42);
  const Ink ink = measure(word, st.size);
  textAt(cr, word, 223 - st.lineW - ink.w - ink.x, 22 - st.shadowDy / 2 - ink.h / 2 - ink.y, st);
  out.png("gfx/inne/speed.png", c);
}

// "Well done!" on a red ribbon with golden stars, shown over the coop in the last seconds of a
// level. It grows from half to double size, so the words are big and the edges bold.
void wellDoneBanner(Output& out) {
  Canvas c(400, 130);
  cairo_t* cr = c.cr();
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 14, 28, 372, 82, 20); }, pal::barnRed, 3.0, 0.35, 0.3);
  for (const double x : {38.0, 362.0}) {
    eggKindArt(cr, 0, x, 69, 1.1, x < 200 ? -20 : 20);
  }
  const std::string words = "Well done!";
  TextStyle st = strawText(64);
  st.size = fitSize(words, st, 280, 78);
  textCentered(cr, words, 200, 69, st);
  // Stars over the ribbon's top edge.
  const double stars[][3] = {{70, 18, 11}, {200, 12, 13}, {330, 18, 11}};
  for (const auto& s : stars) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
      const double a = (-90 + i * 36) * M_PI / 180.0;
      const double r = i % 2 == 0 ? s[2] : s[2] * 0.45;
      cairo_line_to(cr, s[0] + r * std::cos(a), s[1] + 2 + r * std::sin(a));
    }
    cairo_close_path(cr);
    setColor(cr, pal::straw);
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  out.png("gfx/inne/well-done.png", c);
}

// A short rising bell arpeggio over a soft chord.
void wellDoneJingle(Output& out) {
  using namespace synth;
  Buffer b(1.6);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) play(b, bell(noteHz(notes[i]), 0.9, 0.3), i * 0.11);
  play(b, pluck(noteHz(60), 0.9, 0.25), 0.0);
  play(b, pluck(noteHz(67), 0.9, 0.2), 0.33);
  echo(b, 0.15, 0.25, 0.2);
  fadeOut(b, 0.3);
  writeSound(out, "sfx/inne/welldone1.ogg", b, 0.8);
}

}  // namespace

void addCareerJobs(std::vector<Job>& jobs) {
  jobs.push_back({"career signs", [](Output& o) {
                    speedNotice(o);
                    wellDoneBanner(o);
                  }});
  jobs.push_back({"career jingles", [](Output& o) { wellDoneJingle(o); }});
}
