#include "engine/platform/MixerAudioBackend.h"

#include <SDL.h>

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace Engine {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::Log(std::string("Sound: no sound device (") + SDL_GetError() + "), playing silently");
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Debug::Log(std::string("Sound: the sound device does not open (") + Mix_GetError() + "), playing silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(32);
  return std::make_unique<MixerAudioBackend>(Key{});
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  for (const char* ext : {".ogg", ".wav"}) {
    const auto file = Resources::Locate("Sounds/" + name + ext);
    if (!file) continue;
    chunk = Mix_LoadWAV(file->string().c_str());
    if (chunk) break;
    Debug::LogWarning("Sound " + file->string() + " cannot be read: " + Mix_GetError());
  }
  clips_.emplace(name, chunk);
  return chunk;
}

int MixerAudioBackend::ChannelOf(int source) const {
  auto it = channels_.find(source);
  if (it == channels_.end()) return -1;
  // A channel that finished may play another source's sound by now.
  const auto [channel, chunk] = it->second;
  return Mix_GetChunk(channel) == chunk ? channel : -1;
}

bool MixerAudioBackend::IsPlaying(int source) const {
  const int channel = ChannelOf(source);
  return channel >= 0 && Mix_Playing(channel);
}

void MixerAudioBackend::ApplyVolume(int channel, const AudioCommand& c) const {
  float listener = 1;
  if (Runtime* runtime = Runtime::Current())
    if (auto* audio = runtime->GetSystem<AudioSystem>()) listener = audio->ListenerVolume();
  const float volume = c.mute ? 0.0f : std::clamp(c.volume, 0.0f, 1.0f) * std::clamp(listener, 0.0f, 1.0f);
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void MixerAudioBackend::Submit(const AudioCommand& c) {
  switch (c.kind) {
    case AudioCommand::Kind::Play:
    case AudioCommand::Kind::OneShot: {
      if (c.kind == AudioCommand::Kind::Play)
        if (const int old = ChannelOf(c.source); old >= 0) Mix_HaltChannel(old);
      Mix_Chunk* chunk = Clip(c.clip);
      if (!chunk) break;
      const bool loop = c.kind == AudioCommand::Kind::Play && c.loop;
      const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
      if (channel < 0) break;  // every channel busy: this sound is dropped
      ApplyVolume(channel, c);
      if (c.kind == AudioCommand::Kind::Play) channels_[c.source] = {channel, chunk};
      break;
    }
    case AudioCommand::Kind::Stop:
    case AudioCommand::Kind::Finished:
      if (const int channel = ChannelOf(c.source); channel >= 0) Mix_HaltChannel(channel);
      channels_.erase(c.source);
      break;
    case AudioCommand::Kind::Pause:
      if (const int channel = ChannelOf(c.source); channel >= 0) Mix_Pause(channel);
      break;
    case AudioCommand::Kind::UnPause:
      if (const int channel = ChannelOf(c.source); channel >= 0) Mix_Resume(channel);
      break;
    case AudioCommand::Kind::Volume:
      if (const int channel = ChannelOf(c.source); channel >= 0) ApplyVolume(channel, c);
      break;
  }
}

}  // namespace Engine
