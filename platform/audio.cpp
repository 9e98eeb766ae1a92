#include "platform/audio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/graphics.h"
#include "platform/resources.h"
#include "platform/timer.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

// What the main thread mixed ahead of the device while channels follow the clock: a ring of
// stereo frames. When the clock runs ahead of the device (a replay is not paced), the oldest
// frames make room; when it falls behind, the device plays silence.
class MixQueue {
 public:
  static constexpr size_t kFrames = kMixRate / 4;
  void Push(const int16_t* frames, size_t count) {
    for (size_t f = 0; f < count; ++f) {
      if (size_ == kFrames) {
        start_ = (start_ + 1) % kFrames;
        --size_;
      }
      const size_t at = (start_ + size_) % kFrames;
      ring_[at * 2] = frames[f * 2];
      ring_[at * 2 + 1] = frames[f * 2 + 1];
      ++size_;
    }
  }
  void Take(int16_t* out, size_t count) {
    for (size_t f = 0; f < count; ++f) {
      const bool have = size_ > 0;
      out[f * 2] = have ? ring_[start_ * 2] : 0;
      out[f * 2 + 1] = have ? ring_[start_ * 2 + 1] : 0;
      if (have) {
        start_ = (start_ + 1) % kFrames;
        --size_;
      }
    }
  }
  void Clear() { start_ = size_ = 0; }

 private:
  std::vector<int16_t> ring_ = std::vector<int16_t>(kFrames * kMixChannels);
  size_t start_ = 0, size_ = 0;
};

// Shared with the audio callback; the main thread touches the voices only under the device lock.
struct AudioState {
  enum class Mode { Closed, Device, Silent };
  Mode mode = Mode::Closed;
  SDL_AudioDeviceID device = 0;
  bool initedSubsystem = false;
  bool toldNoDevice = false;
  std::vector<TChannel> active;   // owned here so that sounds outlive the callback's use
  std::vector<MixVoice*> voices;  // what the callback mixes, parallel to active
  std::function<double()> clock;
  double lastClock = 0.0;
  // Channels follow the clock (see OnClock); the device then plays `queued`, which the main
  // thread mixes from copies of the voices, `owedFrames` being the fraction of a frame due.
  bool onClock = false;
  MixQueue queued;
  double owedFrames = 0.0;
  std::vector<MixVoice> copies;
  std::vector<MixVoice*> copyPointers;
  std::vector<int16_t> mixed;
  bool logOn = false;
  std::vector<TChannel> log;

  double Now() const { return clock ? clock() : ClockMs(); }

  static void Finish(Channel& c, double at, bool byCall) {
    c.voice_->active = false;
    if (c.stoppedAt_ < 0) {
      c.stoppedAt_ = at;
      c.stoppedByCall_ = byCall;
    }
  }
  static MixVoice& Voice(Channel& c) { return *c.voice_; }
  static const MixVoice& Voice(const Channel& c) { return *c.voice_; }
  static double StoppedAt(const Channel& c) { return c.stoppedAt_; }
  static bool ByCall(const Channel& c) { return c.stoppedByCall_; }
};

namespace {

AudioState g;

class AudioLock {
 public:
  AudioLock() : device_(g.mode == AudioState::Mode::Device ? g.device : 0) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~AudioLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

// The mixer casts volume times sample to an integer on the audio thread: only finite values in
// range may reach it.
float HeldTo(float value, float most) {
  if (std::isnan(value)) return 0.0f;
  return std::clamp(value, 0.0f, most);
}

void Callback(void*, Uint8* stream, int len) {
  auto* out = reinterpret_cast<int16_t*>(stream);
  const size_t frames = static_cast<size_t>(len) / (sizeof(int16_t) * kMixChannels);
  if (g.onClock)
    g.queued.Take(out, frames);
  else
    MixVoices(g.voices, out, frames);
}

// Channels play by the clock, not by the device, when there is no device or when the clock is
// virtual: a replayed run (or a test) then sees every channel start, play and end at the same
// moments whatever device plays them and however fast the machine is. Only a player's run on
// the real clock lets the device's callback move them.
bool OnClock() {
  return g.mode == AudioState::Mode::Silent ||
         (g.mode == AudioState::Mode::Device && VirtualClock());
}

// Mixes what the voices play in `frames` output frames into the device's queue, from copies, so
// that the voices themselves move by the clock alone. The caller holds the lock.
void QueueMix(double frames) {
  g.owedFrames += frames;
  // A frame that the clock's rounding leaves a hair short is due all the same.
  const double whole = std::floor(g.owedFrames + 1e-6);
  g.owedFrames -= whole;
  // More than the queue holds would only push itself out again.
  const size_t count = static_cast<size_t>(std::min(whole, static_cast<double>(MixQueue::kFrames)));
  if (count == 0) return;
  g.copies.assign(g.active.size(), MixVoice{});
  g.copyPointers.clear();
  for (size_t i = 0; i < g.active.size(); ++i) {
    g.copies[i] = AudioState::Voice(*g.active[i]);
    g.copyPointers.push_back(&g.copies[i]);
  }
  g.mixed.resize(count * kMixChannels);
  MixVoices(g.copyPointers, g.mixed.data(), count);
  g.queued.Push(g.mixed.data(), count);
}

// Drops channels that ended, on the main thread, so that no sound is freed in the callback.
// The caller holds the lock.
void Prune(double now) {
  size_t keep = 0;
  for (size_t i = 0; i < g.active.size(); ++i) {
    Channel& c = *g.active[i];
    if (!AudioState::Voice(c).active) {
      AudioState::Finish(c, now, false);
      continue;
    }
    g.active[keep] = g.active[i];
    g.voices[keep] = g.voices[i];
    ++keep;
  }
  g.active.resize(keep);
  g.voices.resize(keep);
}

void CatchUp() {
  if (g.mode == AudioState::Mode::Closed) return;
  const double now = g.Now();
  AudioLock lock;
  const bool onClock = OnClock();
  if (onClock != g.onClock) {
    g.onClock = onClock;
    g.queued.Clear();
    g.owedFrames = 0.0;
  }
  if (onClock) {
    const double elapsed = now - g.lastClock;
    if (elapsed > 0) {
      const double frames = elapsed * kMixRate / 1000.0;
      if (g.mode == AudioState::Mode::Device) QueueMix(frames);
      for (const TChannel& c : g.active) {
        MixVoice& v = AudioState::Voice(*c);
        if (!v.active) continue;
        const double played = AdvanceVoice(v, frames);
        if (!v.active) AudioState::Finish(*c, g.lastClock + played * 1000.0 / kMixRate, false);
      }
    }
  }
  // A clock set back by a test just restarts from there.
  g.lastClock = now;
  Prune(now);
}

bool OpenDevice() {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    g.initedSubsystem = true;
  }
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = kMixChannels;
  want.samples = 1024;
  want.callback = Callback;
  SDL_AudioSpec have{};
  g.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (g.device == 0) {
    if (g.initedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g.initedSubsystem = false;
    return false;
  }
  return true;
}

// Both decode paths scale and round as vorbisfile's own 16-bit output does.
int16_t ToSample(float s) {
  return static_cast<int16_t>(std::clamp(std::lrint(s * 32768.0f), -32768L, 32767L));
}

// How many frames `inFrames` at `rate` make at the mix rate.
double FramesAtMixRate(size_t inFrames, long rate) {
  if (rate == kMixRate || inFrames == 0) return static_cast<double>(inFrames);
  return std::ceil(static_cast<double>(inFrames) * kMixRate / static_cast<double>(rate));
}

// The stream frames the last LoadSound read from vorbisfile.
size_t g_streamFramesRead = 0;

// The channel count shared by every link of the stream when each is mono or stereo at the mix
// rate (what the game's own files are); 0 otherwise.
int ChannelsAtMixRate(OggVorbis_File& vf) {
  int channels = 0;
  for (long link = 0; link < ov_streams(&vf); ++link) {
    const vorbis_info* info = ov_info(&vf, static_cast<int>(link));
    if (info == nullptr || info->rate != kMixRate || info->channels < 1 || info->channels > 2 ||
        (channels != 0 && info->channels != channels))
      return 0;
    channels = info->channels;
  }
  return channels;
}

// Mono or stereo at the mix rate: vorbisfile writes 16-bit samples straight into the sound's
// buffer, made once at the claimed length and not cleared, and mono frames are spread to both
// sides where they lie. Every page of a new buffer costs on first touch and a sound can be
// megabytes, so only a stream that runs past its claim (a damaged file) makes the buffer grow,
// and only a claim far too long makes it shrink. The sound ends where the stream did, so no
// sample of it is left unwritten. Returns false for a damaged stream, or as soon as the sound
// would pass `mostFrames`.
bool DecodeAtMixRate(OggVorbis_File& vf, int channels, size_t claimedFrames, size_t mostFrames,
                     SampleBuffer& out) {
  constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  constexpr size_t kMostBytesARead = size_t{1} << 20;
  // Past the claim, reads land here first: where the claim holds, the one read made here is the
  // empty one that ends the stream.
  constexpr size_t kSpareFrames = 4096;
  int16_t spare[kSpareFrames * kMixChannels];
  out.resize(claimedFrames * kMixChannels);
  size_t frames = 0;
  for (int link = 0;;) {
    const size_t roomFrames = out.size() / kMixChannels - frames;
    int16_t* at = roomFrames > 0 ? out.data() + frames * kMixChannels : spare;
    const size_t room = (roomFrames > 0 ? roomFrames : kSpareFrames) * channels * sizeof(int16_t);
    const long got =
        ov_read(&vf, reinterpret_cast<char*>(at), static_cast<int>(std::min(room, kMostBytesARead)),
                kBigEndian, sizeof(int16_t), 1, &link);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the data: keep what follows
    if (got < 0) return false;
    const size_t n = static_cast<size_t>(got) / (sizeof(int16_t) * channels);
    g_streamFramesRead += n;
    if (n > mostFrames - frames) return false;
    if (channels == 1)
      for (size_t i = n; i-- > 0;) {
        const int16_t sample = at[i];
        at[i * 2] = sample;
        at[i * 2 + 1] = sample;
      }
    if (at == spare) out.insert(out.end(), spare, spare + n * kMixChannels);  // a short claim
    frames += n;
  }
  out.resize(frames * kMixChannels);
  // A copy of the whole sound is worth it only to give back much.
  if (out.capacity() - out.size() > out.size() / 8) out.shrink_to_fit();
  return true;
}

// Linear interpolation between two frames, rounded as the other samples are.
int16_t Between(float a, float b, float frac) { return ToSample(a + (b - a) * frac); }

// Any other stream: decoded to float, the first two channels kept (mono on both sides), and
// resampled to the mix rate from the first link's rate as it is read. Only the sound is held,
// never the stream: from a rate far above the mix rate a long stream is a short sound. The
// buffer is made for `claimedFrames` of the sound. Returns false for a damaged stream, or as
// soon as the sound would pass `mostFrames`.
bool DecodeAndResample(OggVorbis_File& vf, long rate, size_t claimedFrames, size_t mostFrames,
                       SampleBuffer& out) {
  const double step = static_cast<double>(rate) / kMixRate;
  out.clear();
  out.reserve(claimedFrames * kMixChannels);
  size_t read = 0;  // stream frames
  size_t made = 0;  // sound frames
  // The last frame read: the first of a pair that spans two reads, and the sound's tail.
  float last[2] = {0.0f, 0.0f};
  for (int link = 0;;) {
    float** pcm = nullptr;
    const long got = ov_read_float(&vf, &pcm, 4096, &link);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the data: keep what follows
    if (got < 0) return false;
    const vorbis_info* info = ov_info(&vf, link);
    const int channels = info != nullptr ? info->channels : 0;
    if (channels < 1) return false;
    const float* side[2] = {pcm[0], pcm[channels > 1 ? 1 : 0]};
    const size_t first = read;
    read += static_cast<size_t>(got);
    g_streamFramesRead += static_cast<size_t>(got);
    if (FramesAtMixRate(read, rate) > static_cast<double>(mostFrames)) return false;
    if (rate == kMixRate) {
      for (long i = 0; i < got; ++i)
        for (const float* s : side) out.push_back(ToSample(s[i]));
      made = read;
    } else {
      // Every sound frame whose two stream frames have both been read.
      for (;; ++made) {
        const double pos = static_cast<double>(made) * step;
        const auto i = static_cast<size_t>(pos);
        if (i + 1 >= read) break;
        const float frac = static_cast<float>(pos - static_cast<double>(i));
        for (int ch = 0; ch < 2; ++ch) {
          const float a = i < first ? last[ch] : side[ch][i - first];
          out.push_back(Between(a, side[ch][i + 1 - first], frac));
        }
      }
    }
    last[0] = side[0][got - 1];
    last[1] = side[1][got - 1];
  }
  // The frames after the last pair hold the last stream frame.
  const auto total = static_cast<size_t>(FramesAtMixRate(read, rate));
  for (; made < total; ++made) {
    const double pos = static_cast<double>(made) * step;
    const float frac = static_cast<float>(pos - static_cast<double>(read - 1));
    for (float s : last) out.push_back(Between(s, s, frac));
  }
  // A copy of the whole sound is worth it only to give back much.
  if (out.capacity() - out.size() > out.size() / 8) out.shrink_to_fit();
  return true;
}

}  // namespace

Sound::Sound(std::string path, SampleBuffer samples, bool loops)
    : path_(std::move(path)), samples_(std::move(samples)), loops_(loops) {}

Channel::Channel(std::shared_ptr<const Sound> sound, double startedAt)
    : sound_(std::move(sound)), voice_(std::make_unique<MixVoice>()), startedAt_(startedAt) {
  voice_->samples = sound_->samples().data();
  voice_->frameCount = sound_->frameCount();
  voice_->loop = sound_->loops();
  voice_->active = true;
}

Channel::~Channel() = default;

float Channel::volume() const {
  AudioLock lock;
  return voice_->volume;
}

float Channel::rate() const {
  AudioLock lock;
  return voice_->rate;
}

bool Channel::playing() const {
  CatchUp();
  AudioLock lock;
  return voice_->active;
}

double Channel::stoppedAt() const {
  CatchUp();
  AudioLock lock;
  return stoppedAt_;
}

bool Channel::stoppedByCall() const {
  AudioLock lock;
  return stoppedByCall_;
}

double Channel::position() const {
  CatchUp();
  AudioLock lock;
  return voice_->position;
}

TSound LoadSound(const std::string& path, int flags) {
  const std::string found = FindResource(path);
  if (found.empty()) FatalMissingResource(path);
  NoteDecodedResource(path);
  FILE* file = std::fopen(found.c_str(), "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "LoadSound: cannot open sound file \"%s\": %s\n", found.c_str(),
                 std::strerror(errno));
    return nullptr;
  }
  OggVorbis_File vf;
  if (ov_open_callbacks(file, &vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    std::fclose(file);
    std::fprintf(stderr, "LoadSound: \"%s\" is not a readable Ogg Vorbis file\n", found.c_str());
    return nullptr;
  }
  const vorbis_info* first = ov_info(&vf, -1);
  const long rate = first != nullptr ? first->rate : 0;
  // The sound is held to kMostSoundFrames as the stream is read. A rate below any real file's
  // is only a header's claim: from there the sound is also held to 256 frames a byte of its
  // file, so that a short file claiming one is damaged rather than stretched to minutes.
  constexpr long kLowestRealRate = 8000;
  size_t mostFrames = kMostSoundFrames;
  if (rate < kLowestRealRate) {
    std::error_code sizeError;
    const auto fileBytes = std::filesystem::file_size(found, sizeError);
    mostFrames =
        sizeError ? 0 : static_cast<size_t>(std::min<uintmax_t>(mostFrames, fileBytes * 256));
  }
  // Its buffer is sized once from the stream's length claim, held to that bound: a damaged
  // header's long claim costs only address space, and a short one just grows.
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  const size_t claimedFrames =
      rate > 0 && total > 0
          ? static_cast<size_t>(std::min(FramesAtMixRate(static_cast<size_t>(total), rate),
                                         static_cast<double>(mostFrames)))
          : 0;
  g_streamFramesRead = 0;
  SampleBuffer samples;
  bool damaged = rate <= 0;
  if (!damaged) {
    const int channels = ChannelsAtMixRate(vf);
    damaged = channels != 0 ? !DecodeAtMixRate(vf, channels, claimedFrames, mostFrames, samples)
                            : !DecodeAndResample(vf, rate, claimedFrames, mostFrames, samples);
  }
  ov_clear(&vf);
  if (damaged) {
    std::fprintf(stderr, "LoadSound: sound file \"%s\" is damaged\n", found.c_str());
    return nullptr;
  }
  return std::make_shared<Sound>(path, std::move(samples), (flags & 1) != 0);
}

TChannel PlaySound(const TSound& sound) {
  if (!sound) return nullptr;
  // Tests never reach for the machine's speakers.
  if (g.mode == AudioState::Mode::Closed)
    OpenAudio(HeadlessBackend() ? AudioOutput::Silent : AudioOutput::Device);
  CatchUp();
  auto channel = std::make_shared<Channel>(sound, g.Now());
  {
    AudioLock lock;
    g.active.push_back(channel);
    g.voices.push_back(&AudioState::Voice(*channel));
  }
  if (g.logOn || HeadlessBackend()) g.log.push_back(channel);
  return channel;
}

void SetChannelVolume(const TChannel& channel, float volume) {
  if (!channel) return;
  CatchUp();
  AudioLock lock;
  AudioState::Voice(*channel).volume = HeldTo(volume, kMaxChannelVolume);
}

void SetChannelRate(const TChannel& channel, float rate) {
  if (!channel) return;
  CatchUp();
  AudioLock lock;
  AudioState::Voice(*channel).rate = HeldTo(rate, kMaxChannelRate);
}

void StopChannel(const TChannel& channel) {
  if (!channel) return;
  CatchUp();
  const double now = g.Now();
  AudioLock lock;
  if (AudioState::Voice(*channel).active) AudioState::Finish(*channel, now, true);
}

bool ChannelPlaying(const TChannel& channel) { return channel && channel->playing(); }

bool OpenAudio(AudioOutput output) {
  CloseAudio();
  if (output == AudioOutput::Device && OpenDevice()) {
    g.mode = AudioState::Mode::Device;
    g.onClock = OnClock();
    g.queued.Clear();
    g.owedFrames = 0.0;
    SDL_PauseAudioDevice(g.device, 0);
  } else {
    if (output == AudioOutput::Device && !g.toldNoDevice) {
      std::fprintf(stderr, "No audio device could be opened (%s); the game runs without sound.\n",
                   SDL_GetError());
      g.toldNoDevice = true;
    }
    g.mode = AudioState::Mode::Silent;
  }
  g.lastClock = g.Now();
  return g.mode == AudioState::Mode::Device;
}

void CloseAudio() {
  if (g.mode == AudioState::Mode::Closed) return;
  CatchUp();
  const double now = g.Now();
  if (g.device != 0) {
    SDL_CloseAudioDevice(g.device);  // waits for the callback to return
    g.device = 0;
  }
  if (g.initedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g.initedSubsystem = false;
  g.mode = AudioState::Mode::Closed;
  for (const TChannel& c : g.active)
    if (AudioState::Voice(*c).active) AudioState::Finish(*c, now, true);
  g.active.clear();
  g.voices.clear();
}

bool AudioDeviceOpen() { return g.mode == AudioState::Mode::Device; }

void SetAudioClock(std::function<double()> milliseconds) {
  CatchUp();
  g.clock = std::move(milliseconds);
  g.lastClock = g.Now();
}

void UpdateAudio() { CatchUp(); }

void SetChannelLog(bool on) { g.logOn = on; }

std::vector<TChannel> ChannelLog() { return g.log; }

void ClearChannelLog() { g.log.clear(); }

size_t LastSoundStreamFrames() { return g_streamFramesRead; }
