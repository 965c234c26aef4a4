/*
 * Turns audio commands into SDL_mixer calls. Submit routes each command one of three ways: clips
 * decoded at run time play from a chunk owned by their source, long clips go to the single music
 * stream, and the rest play from cached chunks on mixer channels. channels_ and streamed_ remember
 * which source holds what, so that later stop, pause and volume commands find their sound. A
 * channel can be reused once its sound ends, so ChannelOf checks an entry before it is used. Open
 * must have succeeded before the other methods run, because they reach the mixer through the table
 * it loaded.
 */
#include "engine/platform/MixerAudioBackend.h"


#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MpegDecoder.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {

// SDL_mixer and its decoders load with the first sound device: a run
// without a window never pulls them in.
struct MixerFunctions {
  decltype(&::Mix_Init) Mix_Init;
  decltype(&::Mix_Quit) Mix_Quit;
  decltype(&::Mix_OpenAudio) Mix_OpenAudio;
  decltype(&::Mix_CloseAudio) Mix_CloseAudio;
  decltype(&::Mix_AllocateChannels) Mix_AllocateChannels;
  decltype(&::Mix_LoadWAV) Mix_LoadWAV;
  decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW;
  decltype(&::Mix_FreeChunk) Mix_FreeChunk;
  decltype(&::Mix_PlayChannel) Mix_PlayChannel;
  decltype(&::Mix_HaltChannel) Mix_HaltChannel;
  decltype(&::Mix_Pause) Mix_Pause;
  decltype(&::Mix_Resume) Mix_Resume;
  decltype(&::Mix_Playing) Mix_Playing;
  decltype(&::Mix_GetChunk) Mix_GetChunk;
  decltype(&::Mix_Volume) Mix_Volume;
  decltype(&::Mix_LoadMUS) Mix_LoadMUS;
  decltype(&::Mix_FreeMusic) Mix_FreeMusic;
  decltype(&::Mix_PlayMusic) Mix_PlayMusic;
  decltype(&::Mix_HaltMusic) Mix_HaltMusic;
  decltype(&::Mix_PauseMusic) Mix_PauseMusic;
  decltype(&::Mix_ResumeMusic) Mix_ResumeMusic;
  decltype(&::Mix_PlayingMusic) Mix_PlayingMusic;
  decltype(&::Mix_VolumeMusic) Mix_VolumeMusic;
};

// Null when the library or one of its functions is missing.
const MixerFunctions* LoadMixer() {
  // Runs once per process, and a failure is remembered too: later calls return null without trying
  // again. The library object is static as well, so it outlives this lambda and the function
  // pointers taken from it.
  static const std::optional<MixerFunctions> loaded = []() -> std::optional<MixerFunctions> {
    static SharedLibrary library;
    if (!library.Open("libSDL2_mixer-2.0.so.0")) return std::nullopt;
    MixerFunctions f{};
    const bool all =
        library.Resolve("Mix_Init", f.Mix_Init) && library.Resolve("Mix_Quit", f.Mix_Quit) &&
        library.Resolve("Mix_OpenAudio", f.Mix_OpenAudio) && library.Resolve("Mix_CloseAudio", f.Mix_CloseAudio) &&
        library.Resolve("Mix_AllocateChannels", f.Mix_AllocateChannels) &&
        library.Resolve("Mix_LoadWAV", f.Mix_LoadWAV) && library.Resolve("Mix_LoadWAV_RW", f.Mix_LoadWAV_RW) &&
        library.Resolve("Mix_FreeChunk", f.Mix_FreeChunk) &&
        library.Resolve("Mix_PlayChannel", f.Mix_PlayChannel) &&
        library.Resolve("Mix_HaltChannel", f.Mix_HaltChannel) && library.Resolve("Mix_Pause", f.Mix_Pause) &&
        library.Resolve("Mix_Resume", f.Mix_Resume) && library.Resolve("Mix_Playing", f.Mix_Playing) &&
        library.Resolve("Mix_GetChunk", f.Mix_GetChunk) && library.Resolve("Mix_Volume", f.Mix_Volume) &&
        library.Resolve("Mix_LoadMUS", f.Mix_LoadMUS) && library.Resolve("Mix_FreeMusic", f.Mix_FreeMusic) &&
        library.Resolve("Mix_PlayMusic", f.Mix_PlayMusic) && library.Resolve("Mix_HaltMusic", f.Mix_HaltMusic) &&
        library.Resolve("Mix_PauseMusic", f.Mix_PauseMusic) && library.Resolve("Mix_ResumeMusic", f.Mix_ResumeMusic) &&
        library.Resolve("Mix_PlayingMusic", f.Mix_PlayingMusic) &&
        library.Resolve("Mix_VolumeMusic", f.Mix_VolumeMusic);
    if (!all) return std::nullopt;
    return f;
  }();
  return loaded ? &*loaded : nullptr;
}

// Only reached once Open found the library.
const MixerFunctions& Mix() { return *LoadMixer(); }

// Appends the lowest byte first, whatever the byte order of the machine: 44100 (0xAC44) in four
// bytes becomes 44 AC 00 00.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The samples as a WAV file in memory, which the mixer reads into its own
// format and rate; nothing for samples a WAV header or the mixer's int size
// cannot hold (the decoder's cap keeps real clips far below).
std::optional<std::string> WaveOf(const DecodedAudioClip& clip) {
  constexpr size_t headBytes = 44;
  const size_t sampleBytes = clip.Samples().size() * sizeof(int16_t);
  // The limit leaves room for the header, so the whole file size fits the int that RuntimeChunk
  // passes to SDL, and dataBytes and 36 + dataBytes fit 32 bits.
  if (sampleBytes > static_cast<size_t>(std::numeric_limits<int>::max()) - headBytes) return std::nullopt;
  const auto dataBytes = static_cast<uint32_t>(sampleBytes);
  const auto channels = static_cast<uint32_t>(clip.Channels());
  const auto rate = static_cast<uint32_t>(clip.SampleRate());
  std::string wave = "RIFF";
  // The RIFF size leaves out the first eight bytes of the file, hence 44 - 8 = 36 plus the
  // samples.
  PutLittleEndian(wave, 36 + dataBytes, 4);
  wave += "WAVEfmt ";
  PutLittleEndian(wave, 16, 4);
  PutLittleEndian(wave, 1, 2);  // PCM
  PutLittleEndian(wave, channels, 2);
  PutLittleEndian(wave, rate, 4);
  // Bytes per second, then bytes per frame, at two bytes a sample: 44100 Hz stereo gives 176400
  // and 4.
  PutLittleEndian(wave, rate * channels * 2, 4);
  PutLittleEndian(wave, channels * 2, 2);
  PutLittleEndian(wave, 16, 2);
  wave += "data";
  PutLittleEndian(wave, dataBytes, 4);
  const size_t head = wave.size();
  wave.resize(head + dataBytes);
  for (size_t i = 0; i < clip.Samples().size(); ++i) {
    // The unsigned cast keeps the bit pattern, so the shift brings in no sign bits: -2 becomes
    // 0xFFFE and is stored as FE FF.
    const auto sample = static_cast<uint16_t>(clip.Samples()[i]);
    wave[head + 2 * i] = static_cast<char>(sample & 0xFF);
    wave[head + 2 * i + 1] = static_cast<char>(sample >> 8);
  }
  return wave;
}

}  // namespace

// Each step needs the one before it, and a failure undoes the steps already taken. Both libraries
// are checked first, since Mix() dereferences the loaded table without a test.
std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (!LoadSdl() || !LoadMixer()) {
    Debug::Log("Sound: SDL_mixer is not available, playing silently");
    return nullptr;
  }
  if (Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::Log(std::string("Sound: no sound device (") + Sdl().SDL_GetError() + "), playing silently");
    return nullptr;
  }
  Mix().Mix_Init(MIX_INIT_OGG);
  // 44.1 kHz stereo with 1024 frames per buffer, about 23 ms of sound per buffer.
  if (Mix().Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Debug::Log(std::string("Sound: the sound device does not open (") + Sdl().SDL_GetError() + "), playing silently");
    Mix().Mix_Quit();
    Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The limit on sounds playing at once beside the music stream; StartOnFreeChannel drops a sound
  // when all of these are busy.
  Mix().Mix_AllocateChannels(32);
  return std::make_unique<MixerAudioBackend>(Key{});
}

// Playback is halted before music and chunks are freed, and they are freed before the device and
// the libraries' subsystems close. clips_ can hold null entries, while runtimeChunks_ only
// receives chunks that loaded.
MixerAudioBackend::~MixerAudioBackend() {
  Mix().Mix_HaltMusic();
  if (streamed_.music) Mix().Mix_FreeMusic(streamed_.music);
  Mix().Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_)
    if (chunk) Mix().Mix_FreeChunk(chunk);
  for (auto& [source, chunk] : runtimeChunks_) Mix().Mix_FreeChunk(chunk);
  Mix().Mix_CloseAudio();
  Mix().Mix_Quit();
  Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Tries .ogg before .wav and goes on to the second when the first is missing or unreadable. A null
// result is cached like a chunk, so a clip that failed costs no further file search and logs no
// further warning.
Mix_Chunk* MixerAudioBackend::Clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  for (const char* ext : {".ogg", ".wav"}) {
    const auto file = Resources::Locate("Sounds/" + name + ext);
    if (!file) continue;
    chunk = Mix().Mix_LoadWAV(file->string().c_str());
    if (chunk) break;
    Debug::LogWarning("Sound " + file->string() + " cannot be read: " + Sdl().SDL_GetError());
  }
  clips_.emplace(name, chunk);
  return chunk;
}

int MixerAudioBackend::StartOnFreeChannel(Mix_Chunk* chunk, int loops, int volume) {
  // The mixer thread mixes a channel from the moment a sound starts on it,
  // so its volume is set while it is still idle: set after the start, the
  // first buffer could sound at whatever the channel played last.
  const int channels = Mix().Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    if (Mix().Mix_Playing(channel)) continue;  // paused ones count as playing
    Mix().Mix_Volume(channel, volume);
    return Mix().Mix_PlayChannel(channel, chunk, loops);
  }
  return -1;
}

int MixerAudioBackend::ChannelOf(int source) const {
  auto it = channels_.find(source);
  if (it == channels_.end()) return -1;
  // A channel that finished may play another source's sound by now.
  const auto [channel, chunk] = it->second;
  // The mixer still reports a channel's last chunk after the sound has ended, so a match does not
  // mean that it is audible; IsPlaying asks Mix_Playing as well.
  return Mix().Mix_GetChunk(channel) == chunk ? channel : -1;
}

bool MixerAudioBackend::IsPlaying(int source) const {
  // Source 0 marks a stream without an owner and must not match. Paused music still counts as
  // playing, as paused channels do.
  if (streamed_.source != 0 && streamed_.source == source) return Mix().Mix_PlayingMusic() != 0;
  const int channel = ChannelOf(source);
  return channel >= 0 && Mix().Mix_Playing(channel);
}

// The source's volume times the listener's, each clamped to 0..1, scaled to the mixer's 0..128:
// 0.5 and 0.5 give 0.25, which is 32. Without a current runtime or audio system the listener
// counts as 1.
int MixerAudioBackend::MixerVolume(const AudioCommand& c) {
  float listener = 1;
  if (Runtime* runtime = Runtime::Current())
    if (auto* audio = runtime->GetSystem<AudioSystem>()) listener = audio->ListenerVolume();
  const float volume = c.mute ? 0.0f : std::clamp(c.volume, 0.0f, 1.0f) * std::clamp(listener, 0.0f, 1.0f);
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Reloads only when the clip differs from the one the stream holds; the same clip starts again
// from the music already open. A source that held the stream loses it here, since there is one
// owner at a time.
void MixerAudioBackend::PlayStream(const AudioCommand& c) {
  if (streamed_.name != c.clip) {
    Mix().Mix_HaltMusic();
    if (streamed_.music) Mix().Mix_FreeMusic(streamed_.music);
    // Clears the freed music pointer and the old owner before loading, so a clip that cannot be
    // loaded leaves no dangling pointer behind.
    streamed_ = Stream{c.clip};
    if (!unreadableStreams_.contains(c.clip)) {
      for (const char* ext : {".ogg", ".wav"}) {
        const auto file = Resources::Locate("Sounds/" + c.clip + ext);
        if (!file) continue;
        streamed_.music = Mix().Mix_LoadMUS(file->string().c_str());
        if (streamed_.music) break;
        Debug::LogWarning("Sound " + file->string() + " cannot be read: " + Sdl().SDL_GetError());
        unreadableStreams_.insert(c.clip);
      }
    }
  }
  // Set even when there is no music, so this source's later commands still go to the stream and
  // not to a channel.
  streamed_.source = c.source;
  if (!streamed_.music) return;
  Mix().Mix_VolumeMusic(MixerVolume(c));
  // The music call counts plays, so 1 means once; the channel calls count repeats, so there 0
  // means once. -1 loops forever in both.
  if (Mix().Mix_PlayMusic(streamed_.music, c.loop ? -1 : 1) != 0) {
    Debug::LogWarning("Sound " + c.clip + " does not play: " + Sdl().SDL_GetError());
    streamed_.source = 0;
  }
}

// Submit calls this only for the source that owns the stream, and handles Play and OneShot itself.
// Stopping gives up ownership but keeps the music loaded, so playing the same clip again needs no
// file access.
void MixerAudioBackend::SubmitToStream(const AudioCommand& c) {
  switch (c.kind) {
    case AudioCommand::Kind::Stop:
    case AudioCommand::Kind::Finished:
      Mix().Mix_HaltMusic();
      streamed_.source = 0;
      break;
    case AudioCommand::Kind::Pause:
      Mix().Mix_PauseMusic();
      break;
    case AudioCommand::Kind::UnPause:
      Mix().Mix_ResumeMusic();
      break;
    case AudioCommand::Kind::Volume:
      Mix().Mix_VolumeMusic(MixerVolume(c));
      break;
    case AudioCommand::Kind::Play:
    case AudioCommand::Kind::OneShot:
      break;
  }
}

Mix_Chunk* MixerAudioBackend::RuntimeChunk(const AudioCommand& c) {
  // Holds the clip alive while its samples are read. A clip that is gone gives null here, and the
  // cast then gives null as well, as it does for a clip of another type.
  const auto clip = c.clipObject.lock();
  const auto* decoded = dynamic_cast<const DecodedAudioClip*>(clip.get());
  if (!decoded) return nullptr;
  const std::optional<std::string> wave = WaveOf(*decoded);
  if (!wave) {
    Debug::LogWarning("Sound " + c.clip + " cannot be played: too long");
    return nullptr;
  }
  // SDL reads straight from wave without copying it, which works because the mixer converts the
  // whole sound into its own chunk before returning. The final 1 makes it close the SDL_RWops too.
  Mix_Chunk* chunk = Mix().Mix_LoadWAV_RW(Sdl().SDL_RWFromConstMem(wave->data(), static_cast<int>(wave->size())), 1);
  if (!chunk) Debug::LogWarning("Sound " + c.clip + " cannot be played: " + Sdl().SDL_GetError());
  return chunk;
}

// Looks at every channel instead of the one in channels_, so whichever channel holds the chunk is
// stopped.
void MixerAudioBackend::ReleaseRuntimeChunk(int source) {
  auto it = runtimeChunks_.find(source);
  if (it == runtimeChunks_.end()) return;
  // Halted first: a chunk must not be freed while a channel mixes it.
  const int channels = Mix().Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel)
    if (Mix().Mix_GetChunk(channel) == it->second) Mix().Mix_HaltChannel(channel);
  Mix().Mix_FreeChunk(it->second);
  runtimeChunks_.erase(it);
}

// The order of the tests matters: run-time clips come before the length test, so a long one never
// goes to the stream, and the stream's owner is checked before the channel switch, so its commands
// do not end up on a channel.
void MixerAudioBackend::Submit(const AudioCommand& c) {
  // Decoded audio plays from memory on a channel of its own source, however
  // long; the chunk goes when the source stops or plays something else.
  if (c.kind == AudioCommand::Kind::Stop || c.kind == AudioCommand::Kind::Finished ||
      c.kind == AudioCommand::Kind::Play)
    ReleaseRuntimeChunk(c.source);
  if (c.kind == AudioCommand::Kind::Play) {
    if (Mix_Chunk* chunk = RuntimeChunk(c)) {
      if (c.source == streamed_.source) {
        Mix().Mix_HaltMusic();
        streamed_.source = 0;
      }
      if (const int old = ChannelOf(c.source); old >= 0) Mix().Mix_HaltChannel(old);
      // The source's previous chunk was released above, so this assignment cannot overwrite one
      // that is still owned. The chunk is kept even if no channel is free, until the source's next
      // Play, Stop or Finished.
      runtimeChunks_[c.source] = chunk;
      const int channel = StartOnFreeChannel(chunk, c.loop ? -1 : 0, MixerVolume(c));
      if (channel >= 0) {
        channels_[c.source] = {channel, chunk};
      } else {
        channels_.erase(c.source);
      }
      return;
    }
  }
  // A clip of exactly 10 seconds streams, one of 9.9 does not. The source's channel sound is
  // halted and forgotten first, so that it does not sound together with its stream.
  if (c.kind == AudioCommand::Kind::Play && c.length >= StreamSeconds) {
    if (const int old = ChannelOf(c.source); old >= 0) Mix().Mix_HaltChannel(old);
    channels_.erase(c.source);
    PlayStream(c);
    return;
  }
  // A OneShot from the streaming source falls through to the switch below and plays on a channel
  // over the music.
  if (c.source != 0 && c.source == streamed_.source) {
    if (c.kind == AudioCommand::Kind::Play) {
      // The source that streamed plays a short clip now: the stream stops.
      Mix().Mix_HaltMusic();
      streamed_.source = 0;
    } else if (c.kind != AudioCommand::Kind::OneShot) {
      SubmitToStream(c);
      return;
    }
  }
  switch (c.kind) {
    case AudioCommand::Kind::Play:
    case AudioCommand::Kind::OneShot: {
      // Play replaces the source's current sound, while OneShot adds one beside it.
      if (c.kind == AudioCommand::Kind::Play)
        if (const int old = ChannelOf(c.source); old >= 0) Mix().Mix_HaltChannel(old);
      Mix_Chunk* chunk = Clip(c.clip);
      if (!chunk) break;
      const bool loop = c.kind == AudioCommand::Kind::Play && c.loop;
      const int channel = StartOnFreeChannel(chunk, loop ? -1 : 0, MixerVolume(c));
      if (channel < 0) break;  // every channel busy: this sound is dropped
      // One-shots are not recorded, so later Stop, Pause or Volume commands do not look them up;
      // they run to their end.
      if (c.kind == AudioCommand::Kind::Play) channels_[c.source] = {channel, chunk};
      break;
    }
    case AudioCommand::Kind::Stop:
    case AudioCommand::Kind::Finished:
      if (const int channel = ChannelOf(c.source); channel >= 0) Mix().Mix_HaltChannel(channel);
      channels_.erase(c.source);
      break;
    case AudioCommand::Kind::Pause:
      if (const int channel = ChannelOf(c.source); channel >= 0) Mix().Mix_Pause(channel);
      break;
    case AudioCommand::Kind::UnPause:
      if (const int channel = ChannelOf(c.source); channel >= 0) Mix().Mix_Resume(channel);
      break;
    case AudioCommand::Kind::Volume:
      if (const int channel = ChannelOf(c.source); channel >= 0) Mix().Mix_Volume(channel, MixerVolume(c));
      break;
  }
}

}  // namespace Engine
