// The career's pictures: the speed-up notice of a career level.
#include <string>
#include <vector>

#include "draw.h"
#include "egg_art.h"
#include "jobs.h"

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

}  // namespace

void addCareerJobs(std::vector<Job>& jobs) {
  jobs.push_back({"career signs", [](Output& o) { speedNotice(o); }});
}
