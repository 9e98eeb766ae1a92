// The picture composited on the CPU with pixman, for machines whose OpenGL renderer is itself a
// software one (a CPU rasterizer spends far more on its thread hand-offs and general shaders
// than these few 2D layers need). Internal to platform/.
//
// Screens draw whole frames; most of a frame is what the last one drew. Draws are therefore
// kept until the frame ends and compared with the last frame's: only the boxes of the draws
// that differ (added, gone, or drawn otherwise) are composited again, and only they need
// showing. With QUILLOMAR_CHECK_DAMAGE=1 every frame is also composited whole, the way it was
// before, and any pixel that differs stops the program.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/internal/backend.h"

struct SoftwareFrames;

// One Clear or Quad of a frame, with all it needs to be composited later.
struct SoftwareDraw {
  std::shared_ptr<SoftwareFrames> frames;  // null for a clear or a solid quad
  uint64_t serial = 0;                     // the frames' own number, 0 for none
  int frame = 0;
  int flags = 0;  // the image's
  int blend = 0;  // of a quad; kClearBlend for a clear, its colour in q[0]
  QuadVertex q[4]{};
  pixman_box32_t box{};  // every pixel it may change
  bool opaque = false;   // replaces every pixel of its box with an opaque one
  bool covers = false;   // and its box is the whole picture

  // Whether two draws give the same pixels over the same picture.
  bool SameAs(const SoftwareDraw& other) const;
};

// Premultiplied ARGB pixels that persist from one frame to the next, as the framebuffer object
// does on the OpenGL path.
class SoftwarePicture {
 public:
  SoftwarePicture(int width, int height);
  ~SoftwarePicture();
  SoftwarePicture(const SoftwarePicture&) = delete;
  SoftwarePicture& operator=(const SoftwarePicture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void Clear(int r, int g, int b);
  // As Backend::Quad: tint and alpha from the first corner's colour.
  void Quad(const TImageData* image, int frame, const QuadVertex q[4], int blend);
  // Composites the draws made so far; the picture then holds them.
  void Resolve();
  // Ends the frame: its draws become the ones the next frame is compared with.
  void EndFrame();
  // What changed since the last TakeDamage (or since the picture was made, all of it); the
  // region is emptied.
  void TakeDamage(pixman_region32_t* region);
  // 8-bit RGBA, rows top-down, alpha opaque. Composites the draws made so far first.
  void Read(std::vector<uint8_t>& rgba);
  // Scales the picture into its letterbox of a target of 32-bit pixels (sharp at integer
  // scales, smoothed otherwise); the bars are made black only when clearBars is set. With a
  // region of the target (see TargetRegion), only its pixels are written.
  void Show(pixman_image_t* target, bool clearBars, const pixman_region32_t* only = nullptr) const;
  // The target's pixels that a show of the picture's region writes (what a scaled, smoothed
  // picture pixel reaches), within the letterbox.
  void TargetRegion(int targetWidth, int targetHeight, const pixman_region32_t* picture,
                    pixman_region32_t* target) const;
  // Whether every frame is also composited whole and compared (QUILLOMAR_CHECK_DAMAGE=1).
  bool Checking() const { return check_ != nullptr; }

 private:
  // Composites draws[first, last) into image, clipped to clip when given.
  void Composite(pixman_image_t* image, const std::vector<SoftwareDraw>& draws, size_t first,
                 size_t last, const pixman_region32_t* clip);
  // clip: the one set on image, if any.
  void Draw(pixman_image_t* image, const SoftwareDraw& draw, const pixman_region32_t* clip);
  // Whether this frame's opaque draws cover the picture, so that nothing before it shows.
  bool Whole();
  // Keeps drawn_[first, first + length) composited as the background that the next frames
  // start from, when those draws cover the picture.
  void KeepBackground(size_t length, size_t first);
  // Compares the picture with the one composited whole; stops the program on a difference.
  void CheckAgainstWhole();

  int width_, height_;
  std::vector<uint32_t> bits_;
  pixman_image_t* image_ = nullptr;
  std::vector<uint32_t> tinted_;     // scratch for tinted image areas
  std::vector<uint32_t> turned_;     // scratch for turned ones
  std::vector<SoftwareDraw> drawn_;  // this frame's draws
  size_t resolved_ = 0;              // how many of them the picture holds
  // What this frame's opaque draws cover, and whether one of them covers the whole picture.
  std::vector<pixman_box32_t> opaqueBoxes_;
  bool coverDrawn_ = false;
  size_t wholeBoxes_ = 0;  // how many of opaqueBoxes_ whole_ was found from
  bool whole_ = false;
  std::vector<pixman_box32_t> changedBoxes_;  // scratch for the region that changed
  std::vector<SoftwareDraw> last_;            // the last frame's, which the picture shows
  bool lastKnown_ = false;                    // whether the picture is what last_ alone makes
  pixman_region32_t damage_;
  // The draws that the last frames started with, composited once: a frame that starts with
  // them too restores what changed from there instead of compositing them again.
  std::vector<SoftwareDraw> background_;
  std::vector<uint32_t> backgroundBits_;
  pixman_image_t* backgroundImage_ = nullptr;
  // QUILLOMAR_CHECK_DAMAGE: the picture composited whole, every draw, as without comparing.
  std::vector<uint32_t> checkBits_;
  pixman_image_t* check_ = nullptr;
  int resolves_ = 0;  // composites checked
};
