// No window and no device: drawing is recorded by draw.cpp's log, time is virtual.
#include "platform/internal/backend.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

class NoDisplayBackend final : public Backend {
 public:
  bool IsHeadless() const override { return true; }
  bool OpenDisplay(int, int, bool fullscreen) override {
    // A full-screen request fails when HeadlessRefusesFullScreen returns true, and open_ then
    // keeps its earlier value.
    if (fullscreen && HeadlessRefusesFullScreen()) return false;
    open_ = true;
    return true;
  }
  void CloseDisplay() override { open_ = false; }
  bool DisplayOpen() const override { return open_; }
  void SetTitle(const std::string&) override {}
  void ShowPointer(bool) override {}
  void WarpPointer(int, int) override {}
  void Clear(int, int, int) override {}
  void Quad(const TImageData*, int, const QuadVertex*, int) override {}
  void Present(int, bool) override {}
  // No pixels exist to read, so callers get false and an untouched buffer.
  bool ReadPicture(std::vector<uint8_t>&) override { return false; }
  void PumpEvents(bool) override {}
  double RealMs() override { return MonotonicMs(); }
  // Returns at once, so a frame loop pacing itself by deadlines never waits here, while RealMs
  // still follows the monotonic clock.
  void SleepUntilMs(double) override {}

 private:
  bool open_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<NoDisplayBackend>(); }
