#include <gtest/gtest.h>

#include <limits>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/resources.h"
#include "platform/timer.h"
#include "platform/testing.h"

namespace fs = std::filesystem;

// Heap blocks of at least g_countFrom bytes taken through operator new while it is not 0 (the
// decoder's own buffers come from malloc and stay out of the count). While g_fillFrom is not 0,
// blocks of at least that size come filled with kFill, as reused memory can be, where fresh
// pages would read as zeros.
namespace {
std::atomic<size_t> g_countFrom{0};
std::atomic<int> g_bigBlocks{0};
std::atomic<size_t> g_fillFrom{0};
constexpr unsigned char kFill = 0x7F;
}  // namespace

void* operator new(std::size_t size) {
  const size_t from = g_countFrom.load(std::memory_order_relaxed);
  if (from != 0 && size >= from) g_bigBlocks.fetch_add(1, std::memory_order_relaxed);
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  const size_t fillFrom = g_fillFrom.load(std::memory_order_relaxed);
  if (fillFrom != 0 && size >= fillFrom) std::memset(p, kFill, size);
  return p;
}
// This operator new takes from malloc, so free is its match (GCC cannot see the pair).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// An Ogg Vorbis encoder writing into a file, its headers written: the caller feeds it audio
// and writes the pages. `made` is false when the encoder or the file could not be set up.
struct OggFile {
  OggFile(const std::string& path, int channels, long rate, float quality) {
    vorbis_info_init(&vi);
    vorbis_comment_init(&vc);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) return;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_init(&os, 7);
    encoding = true;
    f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    ogg_packet h, hc, hcode;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    Flush();
    made = true;
  }
  ~OggFile() {
    if (f) std::fclose(f);
    if (encoding) {
      ogg_stream_clear(&os);
      vorbis_block_clear(&vb);
      vorbis_dsp_clear(&vd);
    }
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
  }
  OggFile(const OggFile&) = delete;
  OggFile& operator=(const OggFile&) = delete;

  void Write(const ogg_page& og) const {
    std::fwrite(og.header, 1, og.header_len, f);
    std::fwrite(og.body, 1, og.body_len, f);
  }
  // Every page the stream holds, a short last one included.
  void Flush() {
    while (ogg_stream_flush(&os, &og) != 0) Write(og);
  }

  vorbis_info vi;
  vorbis_comment vc;
  vorbis_dsp_state vd;
  vorbis_block vb;
  ogg_stream_state os;
  ogg_page og;
  FILE* f = nullptr;
  bool encoding = false;
  bool made = false;
};

// Encodes interleaved float samples as an Ogg Vorbis file. A claim other than -1 replaces the
// last page's granule position, the stream's length as a reader finds it, so the file's length
// claim can lie as a damaged file's does.
bool WriteOgg(const std::string& path, const std::vector<float>& samples, int channels, long rate,
              int64_t claim = -1) {
  OggFile out(path, channels, rate, 0.5f);
  if (!out.made) return false;
  auto write = [&out, claim](ogg_page& og) {
    if (claim >= 0 && ogg_page_eos(&og)) {
      for (int i = 0; i < 8; ++i) og.header[6 + i] = static_cast<unsigned char>(claim >> (8 * i));
      ogg_page_checksum_set(&og);
    }
    out.Write(og);
  };
  const size_t frames = samples.size() / channels;
  for (size_t pos = 0;;) {
    const size_t n = std::min<size_t>(1024, frames - pos);
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&out.vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buf[c][i] = samples[(pos + i) * channels + c];
    }
    vorbis_analysis_wrote(&out.vd, static_cast<int>(n));
    pos += n;
    while (vorbis_analysis_blockout(&out.vd, &out.vb) == 1) {
      vorbis_analysis(&out.vb, nullptr);
      vorbis_bitrate_addblock(&out.vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&out.vd, &op) != 0) {
        ogg_stream_packetin(&out.os, &op);
        // A page for every packet when the claim lies: the first audio page is then not the
        // last, whose granule position a reader would otherwise take as the stream's start.
        while ((claim >= 0 ? ogg_stream_flush(&out.os, &out.og)
                           : ogg_stream_pageout(&out.os, &out.og)) != 0)
          write(out.og);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&out.os, &out.og) != 0) write(out.og);
  return true;
}

// Mono silence at 44100 Hz, `frames` long, as an Ogg Vorbis file made in a moment however long
// it is: a long block of silence encodes to a packet that needs nothing around it, so after
// the encoder's first second its last packet is repeated, a long block further on each time.
// The last page's granule position ends the sound at exactly `frames`.
bool WriteSilence(const std::string& path, int64_t frames) {
  constexpr int kRate = 44100;
  OggFile out(path, 1, kRate, -0.1f);
  if (!out.made) return false;
  float** buf = vorbis_analysis_buffer(&out.vd, kRate);
  std::fill(buf[0], buf[0] + kRate, 0.0f);
  vorbis_analysis_wrote(&out.vd, kRate);
  std::vector<unsigned char> block;
  int64_t granule = 0, step = 0;
  while (vorbis_analysis_blockout(&out.vd, &out.vb) == 1) {
    vorbis_analysis(&out.vb, nullptr);
    vorbis_bitrate_addblock(&out.vb);
    ogg_packet op;
    while (vorbis_bitrate_flushpacket(&out.vd, &op) != 0 && op.granulepos < frames) {
      ogg_stream_packetin(&out.os, &op);
      while (ogg_stream_pageout(&out.os, &out.og) != 0) out.Write(out.og);
      block.assign(op.packet, op.packet + op.bytes);
      step = op.granulepos - granule;
      granule = op.granulepos;
    }
  }
  const bool made = step > 0;
  while (made && granule < frames) {
    granule = std::min(granule + step, frames);
    ogg_packet op{
        block.data(), static_cast<long>(block.size()), 0, granule < frames ? 0 : 1, granule, 0};
    ogg_stream_packetin(&out.os, &op);
    while (ogg_stream_pageout(&out.os, &out.og) != 0) out.Write(out.og);
  }
  out.Flush();
  return made;
}

// A sine of amplitude 0.5 on the first channel; the second, if any, stays silent.
std::vector<float> Tone(size_t frames, int channels, long rate, double hz = 440.0) {
  std::vector<float> s(frames * channels, 0.0f);
  for (size_t i = 0; i < frames; ++i)
    s[i * channels] = static_cast<float>(0.5 * std::sin(2 * M_PI * hz * i / rate));
  return s;
}

// A sound made in memory: `ms` milliseconds of a constant level.
TSound MemorySound(double ms, bool loops, int16_t level = 8000) {
  const size_t frames = static_cast<size_t>(ms * kMixRate / 1000.0);
  return std::make_shared<Sound>("memory", SampleBuffer(frames * 2, level), loops);
}

// What vorbisfile's own 16-bit output gives, read to the stream's end whatever its length claim
// (returned in *claim), as stereo frames with mono on both sides.
std::vector<int16_t> VorbisfileSamples(const std::string& path, int64_t* claim) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return {};
  const int channels = ov_info(&vf, -1)->channels;
  *claim = ov_pcm_total(&vf, -1);
  std::vector<int16_t> read;
  int16_t buffer[2048];
  int link = 0;
  for (long got;
       (got = ov_read(&vf, reinterpret_cast<char*>(buffer), sizeof(buffer), 0, 2, 1, &link)) > 0;)
    read.insert(read.end(), buffer, buffer + got / 2);
  ov_clear(&vf);
  if (channels == 2) return read;
  std::vector<int16_t> stereo;
  for (int16_t s : read) stereo.insert(stereo.end(), {s, s});
  return stereo;
}

int Peak(std::span<const int16_t> samples, int channel) {
  int peak = 0;
  for (size_t i = channel; i < samples.size(); i += 2) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessBackend();
    dir_ = fs::temp_directory_path() /
           ("quillomar-audio-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    CloseAudio();
    ClearChannelLog();
    SetAudioClock([this] { return now_; });
    OpenAudio(AudioOutput::Silent);
  }
  void TearDown() override {
    CloseAudio();
    SetAudioClock(nullptr);
    ClearChannelLog();
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
  double now_ = 1000.0;
};

}  // namespace

TEST_F(AudioTest, DecodesOggFilesWholeToStereoAtTheMixRate) {
  struct Case {
    long rate;
    int channels;
    size_t frames;          // in the file
    size_t expectedFrames;  // after resampling to 44100
  } cases[] = {{44100, 2, 11025, 11025},
               {44100, 1, 11025, 11025},
               {22050, 1, 5513, 11026},
               {48000, 2, 12000, 11025}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
    const std::string path = Path("tone" + std::to_string(c.rate) + ".ogg");
    ASSERT_TRUE(WriteOgg(path, Tone(c.frames, c.channels, c.rate), c.channels, c.rate));
    TSound sound = LoadSound(path, 0);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->frameCount(), c.expectedFrames);
    EXPECT_FALSE(sound->loops());
    EXPECT_NEAR(sound->lengthMs(), 250.0, 0.1);
    EXPECT_NEAR(Peak(sound->samples(), 0), 16384, 2000);
    if (c.channels == 1)
      EXPECT_EQ(sound->samples()[2000], sound->samples()[2001]);  // mono goes to both sides
    else
      EXPECT_LT(Peak(sound->samples(), 1), 2000);  // the silent side stays silent
  }
  ASSERT_TRUE(WriteOgg(Path("loop.ogg"), Tone(4410, 1, 44100), 1, 44100));
  EXPECT_TRUE(LoadSound(Path("loop.ogg"), 1)->loops());
}

TEST_F(AudioTest, DecodedSoundPlaysToItsEndThroughTheMixer) {
  ASSERT_TRUE(WriteOgg(Path("tone.ogg"), Tone(11025, 1, 44100), 1, 44100));
  TSound sound = LoadSound(Path("tone.ogg"), 0);
  ASSERT_TRUE(sound);
  MixVoice voice;
  voice.samples = sound->samples().data();
  voice.frameCount = sound->frameCount();
  voice.active = true;
  MixVoice* voices[] = {&voice};
  std::vector<int16_t> out;
  std::vector<int16_t> block(1024 * 2);
  for (int guard = 0; voice.active && guard < 100; ++guard) {
    MixVoices(voices, block.data(), 1024);
    out.insert(out.end(), block.begin(), block.end());
  }
  ASSERT_FALSE(voice.active);
  // Exactly the decoded samples come out, then silence.
  ASSERT_GE(out.size(), sound->samples().size());
  EXPECT_TRUE(std::equal(sound->samples().begin(), sound->samples().end(), out.begin()));
  for (size_t i = sound->samples().size(); i < out.size(); ++i) ASSERT_EQ(out[i], 0);
  EXPECT_GT(Peak(out, 0), 10000);
}

// A damaged file's length claim can be short, long, or past belief: the sound is still every
// sample of the stream, and keeps no room worth giving back. Its memory is not cleared before
// decoding, so it comes filled with other values here: a sample left unwritten inside the sound
// (past the stream's end, where the claim was long) would show.
TEST_F(AudioTest, DecodedSamplesAreTheStreamsWhateverItsLengthClaim) {
  constexpr size_t kFrames = 30000;
  struct Case {
    const char* name;
    int64_t claim;  // -1: the encoder's own
  } cases[] = {
      {"exact", -1}, {"short", 1000}, {"long", kFrames + 50000}, {"past-belief", int64_t{1} << 40}};
  for (int channels : {1, 2}) {
    const std::vector<float> tone = Tone(kFrames, channels, 44100);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << channels << " channels");
      const std::string path = Path(std::string(c.name) + std::to_string(channels) + ".ogg");
      ASSERT_TRUE(WriteOgg(path, tone, channels, 44100, c.claim));
      int64_t claim = 0;
      const std::vector<int16_t> expected = VorbisfileSamples(path, &claim);
      const int64_t frames = static_cast<int64_t>(expected.size() / 2);
      ASSERT_GT(frames, 0);
      if (c.claim < 0)
        ASSERT_EQ(claim, frames);
      else if (c.claim < frames)
        ASSERT_LT(claim, frames);
      else
        ASSERT_GT(claim, frames);
      g_fillFrom = 4096;
      TSound sound = LoadSound(path, 0);
      g_fillFrom = 0;
      ASSERT_TRUE(sound);
      ASSERT_EQ(sound->samples().size(), expected.size());
      EXPECT_TRUE(std::ranges::equal(sound->samples(), expected));
      EXPECT_LE(sound->samples().capacity(), expected.size() + expected.size() / 8);
    }
  }
}

// A sound can be megabytes, and every page of a new buffer costs on its first touch: a sound
// whose length claim holds is decoded into one buffer of that length, never grown or copied.
TEST_F(AudioTest, SoundWhoseLengthClaimHoldsIsDecodedIntoOneBuffer) {
  for (int channels : {1, 2}) {
    SCOPED_TRACE(testing::Message() << channels << " channels");
    const std::string path = Path("held" + std::to_string(channels) + ".ogg");
    ASSERT_TRUE(WriteOgg(path, Tone(44100, channels, 44100), channels, 44100));
    g_bigBlocks = 0;
    g_countFrom = 44100 * kMixChannels * sizeof(int16_t);
    TSound sound = LoadSound(path, 0);
    g_countFrom = 0;
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->frameCount(), 44100u);
    EXPECT_EQ(g_bigBlocks.load(), 1);
  }
}

TEST_F(AudioTest, SilentChannelsPlayAndEndOnTheClock) {
  TSound sound = MemorySound(250, false);
  TChannel normal = PlaySound(sound);
  TChannel fast = PlaySound(sound);
  SetChannelRate(fast, 2.0f);
  TChannel dot = PlaySound(sound);
  SetChannelRate(dot, 1.3f);
  TChannel music = PlaySound(MemorySound(250, true));
  ASSERT_TRUE(normal && fast && dot && music);
  EXPECT_NE(normal, fast);  // every PlaySound is a fresh channel

  now_ += 120;
  EXPECT_TRUE(ChannelPlaying(normal));
  EXPECT_TRUE(ChannelPlaying(fast));
  now_ += 10;  // 130 ms: the double-rate one is over (125 ms)
  EXPECT_FALSE(ChannelPlaying(fast));
  EXPECT_NEAR(fast->stoppedAt(), 1125.0, 0.1);
  EXPECT_TRUE(ChannelPlaying(dot));
  now_ += 70;  // 200 ms: 250 / 1.3 = 192.3 ms
  EXPECT_FALSE(ChannelPlaying(dot));
  EXPECT_NEAR(dot->stoppedAt(), 1000 + 250 / 1.3, 0.1);
  EXPECT_TRUE(ChannelPlaying(normal));
  now_ += 60;
  EXPECT_FALSE(ChannelPlaying(normal));
  EXPECT_NEAR(normal->stoppedAt(), 1250.0, 0.1);
  EXPECT_FALSE(normal->stoppedByCall());

  now_ += 60000;  // a looped sound goes on and on
  EXPECT_TRUE(ChannelPlaying(music));
  StopChannel(music);
  EXPECT_FALSE(ChannelPlaying(music));
  EXPECT_TRUE(music->stoppedByCall());
  EXPECT_DOUBLE_EQ(music->stoppedAt(), now_);
}

TEST_F(AudioTest, RateChangedMidwayAppliesFromThatMoment) {
  TChannel c = PlaySound(MemorySound(200, false));
  now_ += 100;  // half played
  SetChannelRate(c, 2.0f);
  now_ += 49;
  EXPECT_TRUE(ChannelPlaying(c));
  now_ += 2;
  EXPECT_FALSE(ChannelPlaying(c));
  EXPECT_NEAR(c->stoppedAt(), 1150.0, 0.1);
}

// The audio thread turns volume times sample into an integer: what is not a finite number in
// range must never reach it.
TEST_F(AudioTest, VolumesAndRatesAreHeldToFiniteValuesInRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float given, volume, rate;
  };
  const Case cases[] = {
      {nan, 0, 0},   {inf, kMaxChannelVolume, kMaxChannelRate},   {-inf, 0, 0},
      {-0.5f, 0, 0}, {1e30f, kMaxChannelVolume, kMaxChannelRate}, {0.7f, 0.7f, 0.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    TChannel channel = PlaySound(MemorySound(200, true));
    SetChannelVolume(channel, c.given);
    SetChannelRate(channel, c.given);
    EXPECT_FLOAT_EQ(channel->volume(), c.volume);
    EXPECT_FLOAT_EQ(channel->rate(), c.rate);
    StopChannel(channel);
  }
}

TEST_F(AudioTest, AbsentStoppedAndFinishedChannelsAreHarmless) {
  TChannel none;
  StopChannel(none);
  SetChannelVolume(none, 0.5f);
  SetChannelRate(none, 2.0f);
  EXPECT_FALSE(ChannelPlaying(none));
  EXPECT_FALSE(PlaySound(nullptr));

  TChannel finished = PlaySound(MemorySound(50, false));
  now_ += 100;
  EXPECT_FALSE(ChannelPlaying(finished));
  StopChannel(finished);  // it ran out; stopping it now changes nothing
  EXPECT_FALSE(finished->stoppedByCall());
  EXPECT_NEAR(finished->stoppedAt(), 1050.0, 0.1);
  SetChannelVolume(finished, 0.3f);
  EXPECT_FALSE(ChannelPlaying(finished));

  TChannel twice = PlaySound(MemorySound(500, true));
  StopChannel(twice);
  now_ += 10;
  StopChannel(twice);
  EXPECT_DOUBLE_EQ(twice->stoppedAt(), 1100.0);
  EXPECT_FALSE(ChannelPlaying(twice));

  // A channel outlives the audio output and the sound it was given.
  TChannel orphan = PlaySound(MemorySound(500, false));
  CloseAudio();
  EXPECT_FALSE(ChannelPlaying(orphan));
  StopChannel(orphan);
  EXPECT_TRUE(orphan->stoppedByCall());
}

TEST_F(AudioTest, ChannelLogShowsWhatWasStartedAndHow) {
  ASSERT_TRUE(WriteOgg(Path("over.ogg"), Tone(4410, 1, 44100), 1, 44100));
  TSound hover = LoadSound(Path("over.ogg"), 0);
  TSound title = MemorySound(1000, true);
  TChannel a = PlaySound(hover);
  SetChannelVolume(a, 0.5f);
  now_ += 20;
  TChannel b = PlaySound(title);
  SetChannelVolume(b, 0.2f * 0.5f);
  SetChannelRate(b, 1.3f);
  now_ += 30;
  StopChannel(b);

  const std::vector<TChannel> log = ChannelLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], a);
  EXPECT_EQ(log[0]->sound()->path(), Path("over.ogg"));
  EXPECT_FLOAT_EQ(log[0]->volume(), 0.5f);
  EXPECT_FLOAT_EQ(log[0]->rate(), 1.0f);
  EXPECT_FALSE(log[0]->loops());
  EXPECT_DOUBLE_EQ(log[0]->startedAt(), 1000.0);
  EXPECT_TRUE(log[0]->playing());  // 100 ms long, 50 ms in
  EXPECT_LT(log[0]->stoppedAt(), 0.0);
  EXPECT_EQ(log[1]->sound(), title);
  EXPECT_FLOAT_EQ(log[1]->volume(), 0.1f);
  EXPECT_FLOAT_EQ(log[1]->rate(), 1.3f);
  EXPECT_TRUE(log[1]->loops());
  EXPECT_DOUBLE_EQ(log[1]->startedAt(), 1020.0);
  EXPECT_DOUBLE_EQ(log[1]->stoppedAt(), 1050.0);
  EXPECT_TRUE(log[1]->stoppedByCall());
  ClearChannelLog();
  EXPECT_TRUE(ChannelLog().empty());
}

TEST_F(AudioTest, HeadlessChannelsFollowTheVirtualClock) {
  SetAudioClock(nullptr);
  UseVirtualClock(true);
  SetVirtualTime(0);
  TChannel c = PlaySound(MemorySound(250, false));
  AdvanceVirtualTime(200);
  EXPECT_TRUE(ChannelPlaying(c));
  AdvanceVirtualTime(100);
  EXPECT_FALSE(ChannelPlaying(c));
  EXPECT_NEAR(c->stoppedAt(), 250.0, 0.1);
}

TEST_F(AudioTest, MissingSoundFileStopsWithALineNamingIt) {
  testing::internal::CaptureStderr();
  EXPECT_THROW(LoadSound(Path("nowhere.ogg"), 0), EndProgram);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("nowhere.ogg"), std::string::npos);
}

TEST_F(AudioTest, DamagedSoundFileGivesNullAndALineNamingIt) {
  ASSERT_TRUE(WriteOgg(Path("good.ogg"), Tone(44100, 2, 44100), 2, 44100));
  std::ifstream in(Path("good.ogg"), std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(good.size(), 2000u);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.ogg", ""},
      {"text.ogg", "this is not a sound at all\n"},
      {"headers-only.ogg", good.substr(0, 60)},
      {"wrong-magic.ogg", "XggS" + good.substr(4)},
      {"cut.ogg", good.substr(0, good.size() / 2)},
  };
  for (const Case& c : cases) {
    std::ofstream(Path(c.name), std::ios::binary) << c.bytes;
    testing::internal::CaptureStderr();
    TSound sound = LoadSound(Path(c.name), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sound) << c.name;
    EXPECT_NE(err.find(c.name), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

namespace {

// A game sound whose identification header claims another rate. The header is the first page's
// only packet: type, "vorbis", version, channels, then the rate (little-endian) at the body's
// 12th byte; the page's checksum is made anew, so vorbisfile reads the file as a sound.
std::string WithRate(std::string bytes, uint32_t rate) {
  constexpr size_t kBody = 28;  // the page header with its one lacing value
  if (bytes.size() < kBody + 30 || bytes.compare(0, 4, "OggS") != 0 || bytes[26] != 1 ||
      bytes.compare(kBody, 7, "\x01vorbis") != 0)
    return {};
  for (int i = 0; i < 4; ++i) bytes[kBody + 12 + i] = static_cast<char>(rate >> (8 * i));
  auto* data = reinterpret_cast<unsigned char*>(bytes.data());
  ogg_page page{data, static_cast<long>(kBody), data + kBody,
                static_cast<long>(static_cast<unsigned char>(bytes[27]))};
  ogg_page_checksum_set(&page);
  return bytes;
}

}  // namespace

// A header's rate is only a claim. At any rate real files use, even the lowest, the game's
// longest kind of sound (its music) is the stream stretched to the mix rate, as before; so is
// it at a lower rate while what it stretches to is no more than its file could hold. Past that
// (at 1 Hz the title music would take 267 GB) the sound is damaged like any damaged file, and
// no rate ends the program.
TEST_F(AudioTest, SoundsRateClaimIsBelievedOnlyWhereItsFileCouldHoldTheSound) {
  const std::string music = std::string(QUILLOMAR_RESOURCE_DIR) + "/sfx/inne/title.ogg";
  std::ifstream in(music, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(WithRate(bytes, kMixRate).empty()) << music;
  OggVorbis_File vf;
  ASSERT_EQ(ov_fopen(music.c_str(), &vf), 0);
  ASSERT_EQ(ov_info(&vf, -1)->rate, kMixRate);
  const double frames = static_cast<double>(ov_pcm_total(&vf, -1));
  ov_clear(&vf);
  struct Case {
    uint32_t rate;
    bool loads;
  } cases[] = {{8000, true}, {192000, true}, {22050, true}, {4000, true},
               {1, false},   {300, false},   {0, false},    {0xFFFFFFFF, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz");
    const std::string name = "title-at-" + std::to_string(c.rate) + ".ogg";
    std::ofstream(Path(name), std::ios::binary) << WithRate(bytes, c.rate);
    testing::internal::CaptureStderr();
    TSound sound;
    EXPECT_NO_THROW(sound = LoadSound(Path(name), 0));
    const std::string err = testing::internal::GetCapturedStderr();
    if (c.loads) {
      ASSERT_TRUE(sound) << err;
      EXPECT_NEAR(static_cast<double>(sound->frameCount()), std::ceil(frames * kMixRate / c.rate),
                  1.0);
      EXPECT_EQ(err, "");
    } else {
      EXPECT_FALSE(sound);
      EXPECT_NE(err.find(name), std::string::npos) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
  }
}

// Silence packs about 950 frames a byte: a 167 KB file holds an hour, which would take 1.3 GB
// at the mix rate and 3.5 GB from a claimed 8000 Hz. No sound is kept past ten minutes at the
// mix rate, far beyond the game's longest (53 s), whatever rate its stream claims; nor, from
// a claim below any real rate, past 256 frames a byte of its file. Decoding stops with the
// read that passes that: what was decoded shows it never got near the hour, and with the
// sound of exactly the bound loading, that the bound is exact.
TEST_F(AudioTest, SoundLongerThanItsBoundIsDamagedAsSoonAsDecodingPassesIt) {
  constexpr int64_t kHour = int64_t{3600} * 44100;
  constexpr auto kBound = static_cast<int64_t>(kMostSoundFrames);
  constexpr double kARead = 2048;  // a long block of this silence, what one read gives
  const auto bytesOf = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  ASSERT_TRUE(WriteSilence(Path("hour.ogg"), kHour));
  const std::string hour = bytesOf(Path("hour.ogg"));
  ASSERT_LT(hour.size(), 200000u);
  struct Case {
    const char* name;
    int64_t frames;  // of silence at 44100 Hz; 0: the hour
    uint32_t rate;   // what the header claims
    bool loads;
    bool heldToFile = false;  // refused at 256 frames a byte of the file, before the bound
  } cases[] = {
      {"hour", 0, 44100, false},
      {"hour-at-8000", 0, 8000, false},
      {"hour-at-4000", 0, 4000, false},
      {"bound", kBound, 44100, true},
      {"20s-at-4000", 20 * 44100, 4000, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string(c.name) + ".ogg";
    std::string bytes = hour;
    if (c.frames != 0) {
      ASSERT_TRUE(WriteSilence(Path(name), c.frames));
      bytes = bytesOf(Path(name));
    }
    if (c.rate != 44100) bytes = WithRate(bytes, c.rate);
    ASSERT_FALSE(bytes.empty());
    std::ofstream(Path(name), std::ios::binary) << bytes;
    testing::internal::CaptureStderr();
    TSound sound;
    EXPECT_NO_THROW(sound = LoadSound(Path(name), 0));
    const std::string err = testing::internal::GetCapturedStderr();
    const double read = static_cast<double>(LastSoundStreamFrames());
    if (c.loads) {
      ASSERT_TRUE(sound) << err;
      EXPECT_EQ(sound->frameCount(), kMostSoundFrames);
      EXPECT_EQ(err, "");
      continue;
    }
    EXPECT_FALSE(sound);
    EXPECT_NE(err.find("\"" + Path(name) + "\" is damaged"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // Where the sound passes its bound, in the stream's frames.
    const double bound = c.heldToFile ? static_cast<double>(bytes.size()) * 256 : kBound;
    const double passes = bound * c.rate / 44100;
    EXPECT_GT(read, passes);
    EXPECT_LE(read, passes + kARead);
  }
}

// From a claimed rate far above the mix rate, a long stream makes a short sound: resampling
// keeps only the sound, never a copy of the stream (two minutes of silence claiming 384 kHz
// would hold 42 MB of stream for a 2.4 MB sound; an hour, 1.3 GB).
TEST_F(AudioTest, ResamplingHoldsTheSoundNotTheStream) {
  constexpr int64_t kFrames = int64_t{120} * 44100;
  constexpr uint32_t kRate = 384000;
  ASSERT_TRUE(WriteSilence(Path("silence.ogg"), kFrames));
  std::ifstream in(Path("silence.ogg"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(Path("fast.ogg"), std::ios::binary) << WithRate(bytes, kRate);
  const auto soundFrames = static_cast<size_t>(std::ceil(kFrames * 44100.0 / kRate));
  // The sound's own buffer is less than twice the sound even where a short length claim makes
  // it grow; the stream as stereo floats would be 17 times the sound.
  g_bigBlocks = 0;
  g_countFrom = 2 * soundFrames * kMixChannels * sizeof(int16_t);
  TSound sound = LoadSound(Path("fast.ogg"), 0);
  g_countFrom = 0;
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->frameCount(), soundFrames);
  EXPECT_EQ(g_bigBlocks.load(), 0);
}

TEST_F(AudioTest, WithoutAnAudioDeviceTheGameRunsSilentlyAndSaysSoOnce) {
  CloseAudio();
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(OpenAudio(AudioOutput::Device));
  EXPECT_FALSE(OpenAudio(AudioOutput::Device));
  const std::string err = testing::internal::GetCapturedStderr();
  ::unsetenv("SDL_AUDIODRIVER");
  // Once per process (a repeated run of the suite has heard it already).
  static bool firstRun = true;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), firstRun ? 1 : 0) << err;
  if (firstRun) {
    EXPECT_NE(err.find("sound"), std::string::npos) << err;
  }
  firstRun = false;
  EXPECT_FALSE(AudioDeviceOpen());

  TChannel c = PlaySound(MemorySound(100, false));
  EXPECT_TRUE(ChannelPlaying(c));
  now_ += 150;
  EXPECT_FALSE(ChannelPlaying(c));
}
