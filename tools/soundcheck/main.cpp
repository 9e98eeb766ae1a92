// Prints what a generated sound is like, for checking by reading rather than listening:
// length, peak, RMS, DC, the step at the loop seam, and a coarse loudness and pitch curve.
//   soundcheck FILE.ogg...
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  for (int a = 1; a < argc; ++a) {
    OggVorbis_File vf;
    if (ov_fopen(argv[a], &vf) != 0) {
      std::printf("%s: cannot decode\n", argv[a]);
      continue;
    }
    vorbis_info* vi = ov_info(&vf, -1);
    int ch = vi->channels;
    long rate = vi->rate;
    std::vector<float> m;
    for (;;) {
      float** pcm;
      int sec;
      long n = ov_read_float(&vf, &pcm, 4096, &sec);
      if (n <= 0) break;
      for (long i = 0; i < n; ++i) {
        float s = 0;
        for (int c = 0; c < ch; ++c) s += pcm[c][i];
        m.push_back(s / ch);
      }
    }
    ov_clear(&vf);
    if (m.empty()) continue;
    double peak = 0, sum = 0, sq = 0, step = 0;
    for (size_t i = 0; i < m.size(); ++i) {
      peak = std::max(peak, static_cast<double>(std::fabs(m[i])));
      sum += m[i];
      sq += m[i] * m[i];
      if (i) step += std::fabs(m[i] - m[i - 1]);
    }
    std::printf(
        "%s: %ld Hz, %d ch, %.3f s, peak %.3f, rms %.3f, dc %.4f, mean step %.4f, seam step %.4f\n",
        argv[a], rate, ch, m.size() / static_cast<double>(rate), peak, std::sqrt(sq / m.size()),
        sum / m.size(), step / m.size(), std::fabs(m.back() - m.front()));
    // Loudness and zero-crossing pitch in 20 slices.
    size_t slices = 20, len = m.size() / slices;
    for (size_t s = 0; s < slices && len > 0; ++s) {
      double r = 0;
      int zc = 0;
      for (size_t i = s * len; i < (s + 1) * len; ++i) {
        r += m[i] * m[i];
        if (i > s * len && (m[i] >= 0) != (m[i - 1] >= 0)) ++zc;
      }
      r = std::sqrt(r / len);
      int bar = static_cast<int>(r * 120);
      std::printf("  %5.2fs %6.0f Hz |%.*s\n", s * len / static_cast<double>(rate),
                  zc / 2.0 / (len / static_cast<double>(rate)), std::min(bar, 60),
                  "############################################################");
    }
  }
  return 0;
}
