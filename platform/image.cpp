/*
 * Turns PNG or JPEG bytes into RGBA pixels, then into images of one or more frames, each with a
 * one-byte-per-pixel collision mask. LoadImage and LoadAnimImage go through LoadFrom: it reads the
 * resource, Decode picks a decoder from the first bytes, and BuildImage cuts the cells and applies
 * the mask colour and auto mid-handle from the shared ImageSettings. Those settings are read at
 * build time, so SetMaskColor and AutoMidHandle affect only later loads. The same path also builds
 * images from a caller's pixels and saves RGBA as PNG.
 */
#include "platform/image.h"

#include <png.h>
#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/resources.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

// Process-wide, read by every later BuildImage. ResetImageSettings restores these defaults: black
// mask colour and mid-handle off.
struct ImageSettings {
  int maskR = 0, maskG = 0, maskB = 0;
  bool autoMid = false;
};

ImageSettings& Settings() {
  static ImageSettings settings;
  return settings;
}

// A damaged header can claim any size; refuse what no picture of the game comes near rather
// than fail to allocate it.
constexpr unsigned kMaxSide = 16384;

// Buffer: std::vector<uint8_t> or PixelBytes (decoded in place, no zeroing first).
template <class Buffer>
bool DecodePng(const std::vector<uint8_t>& bytes, Buffer& rgba, int& width, int& height,
               std::string* error) {
  png_image image;
  // libpng's simplified API needs the struct zeroed and versioned before begin_read.
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    if (error) *error = image.message;
    return false;
  }
  if (image.width > kMaxSide || image.height > kMaxSide) {
    if (error) *error = "picture too large";
    // Once the header has been read, the png_image holds internal state, so every later failure
    // frees it.
    png_image_free(&image);
    return false;
  }
  // Asking for RGBA has libpng convert any palette, grey or 16-bit picture to 8-bit RGBA.
  image.format = PNG_FORMAT_RGBA;
  // For RGBA this is width * height * 4 bytes. The row stride of 0 passed to finish_read means
  // tightly packed rows.
  rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    if (error) *error = image.message;
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

struct JpegError {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg's default handler ends the process; report and unwind instead.
void JpegErrorExit(j_common_ptr info) {
  // The cast works because base is JpegError's first member. The formatted text is kept in message
  // for DecodeJpeg to report after the jump.
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings and trace output are dropped rather than printed.
void JpegQuiet(j_common_ptr, int) {}

template <class Buffer>
bool DecodeJpeg(const std::vector<uint8_t>& bytes, Buffer& rgba, int& width, int& height,
                std::string* error) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = JpegErrorExit;
  err.base.emit_message = JpegQuiet;
  err.message[0] = '\0';
  // Nothing with a destructor is made in this frame after setjmp, so the jump skips none.
  Buffer* out = &rgba;
  // setjmp returns non-zero when JpegErrorExit jumps back. Any libjpeg error in the header, start
  // or scanline reads lands here and destroys the decompressor.
  if (setjmp(err.jump)) {
    if (error) *error = err.message;
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  // TRUE requires an image, so a stream with only tables counts as an error.
  jpeg_read_header(&info, TRUE);
  if (info.image_width > kMaxSide || info.image_height > kMaxSide) {
    if (error) *error = "picture too large";
    jpeg_destroy_decompress(&info);
    return false;
  }
  // The decoder writes RGBA rows (alpha 255) straight into the picture.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  const int w = static_cast<int>(info.output_width);
  const int h = static_cast<int>(info.output_height);
  // Example: a 320-wide picture has 1280-byte rows, and scanline n goes to byte n * 1280.
  const size_t row = static_cast<size_t>(w) * 4;
  out->resize(row * h);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {out->data() + row * info.output_scanline};
    // Reads one row per call; output_scanline advances by the rows read.
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  width = w;
  height = h;
  return true;
}

template <class Buffer>
bool Decode(const std::vector<uint8_t>& bytes, Buffer& rgba, int& width, int& height,
            std::string* error) {
  // The decoder is chosen only by the leading signature bytes, never by the file name.
  static const uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), kPng, 4) == 0)
    return DecodePng(bytes, rgba, width, height, error);
  // A JPEG begins with the start-of-image marker FF D8, followed by the FF of its next marker.
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
    return DecodeJpeg(bytes, rgba, width, height, error);
  if (error) *error = "neither PNG nor JPEG";
  return false;
}

// Clears the pixels of the mask colour (when masked) and writes each pixel's collision byte:
// one pass over a frame.
void FinishFrame(uint8_t* pixels, uint8_t* mask, size_t count, bool masked,
                 const ImageSettings& settings) {
  if (!masked) {
    // Without MASKEDIMAGE, only alpha decides: a pixel with alpha 0 gets mask byte 0, any other
    // gets 1.
    for (size_t i = 0; i < count; ++i) mask[i] = pixels[i * 4 + 3] != 0 ? 1 : 0;
    return;
  }
  // Values outside 0..255 wrap in these casts, so 256 matches 0.
  const uint8_t r = static_cast<uint8_t>(settings.maskR);
  const uint8_t g = static_cast<uint8_t>(settings.maskG);
  const uint8_t b = static_cast<uint8_t>(settings.maskB);
  for (size_t i = 0; i < count; ++i) {
    uint8_t* p = pixels + i * 4;
    // The RGB must match exactly, whatever the alpha. The pixel becomes fully transparent black,
    // so its mask byte is 0.
    if (p[0] == r && p[1] == g && p[2] == b) p[0] = p[1] = p[2] = p[3] = 0;
    mask[i] = p[3] != 0 ? 1 : 0;
  }
}

// The frames of an image from decoded RGBA (size checked by the caller). When whole is given
// and one frame covers all of it, the decoded buffer becomes that frame without a copy.
TImage BuildImage(const uint8_t* rgba, PixelBytes* whole, int width, int height, int cellWidth,
                  int cellHeight, int first, int count, int flags, const std::string& name) {
  // Negative flags, including the -1 that means none, become 0.
  if (flags < 0) flags = 0;
  if (width <= 0 || height <= 0 || cellWidth <= 0 || cellHeight <= 0 || first < 0 || count <= 0)
    return nullptr;
  // Cells run left to right, then top to bottom. Partial cells at the right or bottom edge are
  // never used. Example: a 100x50 sheet with 32x32 cells gives across 3 and 3 cells available.
  const int across = width / cellWidth;
  const int available = across * (height / cellHeight);
  if (first >= available) return nullptr;
  // Extra frames are cut to the cells that exist: first 2 and count 5 with 3 cells available gives
  // 1 frame.
  if (first + count > available) count = available - first;

  auto image = std::make_shared<TImageData>();
  image->width = cellWidth;
  image->height = cellHeight;
  image->frames = count;
  image->flags = flags;
  image->path = name;
  image->pixels.resize(static_cast<size_t>(count));
  image->masks.resize(static_cast<size_t>(count));
  const ImageSettings& settings = Settings();
  const bool masked = (flags & MASKEDIMAGE) != 0;
  const size_t cellPixels = static_cast<size_t>(cellWidth) * cellHeight;
  const size_t cellRow = static_cast<size_t>(cellWidth) * 4;
  for (int f = 0; f < count; ++f) {
    PixelBytes& pixels = image->pixels[static_cast<size_t>(f)];
    if (whole && count == 1 && cellWidth == width && cellHeight == height) {
      // Only for a single frame covering the whole buffer. The decoded buffer is moved in, leaving
      // *whole empty, and the loop runs just once, so rgba is not read afterwards.
      pixels = std::move(*whole);
      pixels.resize(cellPixels * 4);
    } else {
      const int cell = first + f;
      // Example: cell 4 with across 3 is column 1, row 1, so cx is cellWidth and cy is cellHeight.
      const int cx = (cell % across) * cellWidth;
      const int cy = (cell / across) * cellHeight;
      pixels.resize(cellPixels * 4);
      for (int y = 0; y < cellHeight; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * cellRow,
                    rgba + (static_cast<size_t>(cy + y) * width + cx) * 4, cellRow);
    }
    PixelBytes& mask = image->masks[static_cast<size_t>(f)];
    mask.resize(cellPixels);
    FinishFrame(pixels.data(), mask.data(), cellPixels, masked, settings);
  }
  // Applied last, once width and height are set.
  if (settings.autoMid) MidHandleImage(image);
  return image;
}

TImage LoadFrom(const std::string& path, int cellWidth, int cellHeight, int first, int count,
                int flags, bool wholeImage) {
  NoteDecodedResource(path);
  const std::vector<uint8_t> bytes = ReadResourceBytes(path);
  PixelBytes rgba;
  int width = 0, height = 0;
  std::string error;
  // Undecodable bytes print one line naming the file, and the load gives null.
  if (!Decode(bytes, rgba, width, height, &error)) {
    std::fprintf(stderr, "quillomar: cannot decode picture \"%s\": %s\n", path.c_str(),
                 error.c_str());
    return nullptr;
  }
  // LoadImage's path: the cell is the whole picture, so BuildImage can take over the decoded
  // buffer without a copy.
  if (wholeImage) {
    cellWidth = width;
    cellHeight = height;
    first = 0;
    count = 1;
  }
  return BuildImage(rgba.data(), &rgba, width, height, cellWidth, cellHeight, first, count, flags,
                    path);
}

}  // namespace

// The std::vector form of Decode, for callers outside this file.
bool DecodePicture(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& rgba, int& width,
                   int& height, std::string* error) {
  return Decode(bytes, rgba, width, height, error);
}

bool SavePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
  // rgba needs at least width * height * 4 bytes; any extra is ignored. Rows are written tightly
  // packed.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
    return false;
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

TImage CreateImageFromPixels(const std::vector<uint8_t>& rgba, int width, int height, int cellWidth,
                             int cellHeight, int first, int count, int flags,
                             const std::string& name) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
    return nullptr;
  // Passing no whole buffer means the caller's pixels are always copied and never moved.
  return BuildImage(rgba.data(), nullptr, width, height, cellWidth, cellHeight, first, count, flags,
                    name);
}

TImage LoadImage(const std::string& path, int flags) {
  return LoadFrom(path, 0, 0, 0, 1, flags, true);
}

TImage LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int first, int count,
                     int flags) {
  return LoadFrom(path, cellWidth, cellHeight, first, count, flags, false);
}

void SetMaskColor(int r, int g, int b) {
  Settings().maskR = r;
  Settings().maskG = g;
  Settings().maskB = b;
}

void AutoMidHandle(bool on) { Settings().autoMid = on; }

void ResetImageSettings() { Settings() = ImageSettings{}; }

// The handle is the centre, in floats: a 15-wide image gets 7.5.
void MidHandleImage(const TImage& image) {
  if (!image) return;
  image->handleX = image->width / 2.0f;
  image->handleY = image->height / 2.0f;
}

void SetImageHandle(const TImage& image, float x, float y) {
  if (!image) return;
  image->handleX = x;
  image->handleY = y;
}

int ImageWidth(const TImage& image) { return image ? image->width : 0; }
int ImageHeight(const TImage& image) { return image ? image->height : 0; }
float ImageXHandle(const TImage& image) { return image ? image->handleX : 0.0f; }
float ImageYHandle(const TImage& image) { return image ? image->handleY : 0.0f; }
