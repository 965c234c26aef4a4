/*
 * Ties the sources of a runtime to one clip table and one backend, and drives their clocks.
 * Sources register themselves on construction; OnRender drops handles that no longer lead to a
 * source, then advances the active ones by unscaled time. recorder_ only points into what backend_
 * owns, so the two change together.
 */
#include "engine/audio/AudioSystem.h"

#include <exception>

#include "engine/audio/AudioSource.h"
#include "engine/core/Guarded.h"
#include "engine/core/Runtime.h"

namespace Engine {

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime) {
  auto recorder = std::make_unique<NullAudioBackend>();
  recorder_ = recorder.get();
  backend_ = std::move(recorder);
}

AudioSystem& AudioSystem::Install(Runtime& runtime) {
  if (AudioSystem* existing = runtime.GetSystem<AudioSystem>()) return *existing;
  return *runtime.AddSystem(std::make_unique<AudioSystem>(runtime));
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
  // backend_ is never left null, since Backend() dereferences it unchecked.
  if (!backend) backend = std::make_unique<NullAudioBackend>();
  // Null for any other kind of backend. Taken before the move below empties the argument.
  recorder_ = dynamic_cast<NullAudioBackend*>(backend.get());
  backend_ = std::move(backend);
}

void AudioSystem::SetClipLength(const std::string& name, float seconds) {
  // Puts a new clip in the table; a source holding the earlier one keeps that one's length.
  clips_[name] = AudioClip::Create(name, seconds);
}

std::shared_ptr<AudioClip> AudioSystem::FindClip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  auto clip = AudioClip::Create(name, 0);
  // Stored even when unknown, so later lookups of the name share this clip.
  clips_.emplace(name, clip);
  return clip;
}

void AudioSystem::SetListenerVolume(float volume) { listenerVolume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }

void AudioSystem::Register(AudioSource& source) { sources_.emplace_back(&source); }

void AudioSystem::OnRender() {
  std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
  const float dt = runtime_.GetTime().unscaledDeltaTime;
  // Advancing can lead to new sources being registered. The fixed count leaves them for the next
  // frame, and indexing survives the vector's growth.
  const size_t count = sources_.size();
  for (size_t i = 0; i < count; ++i) {
    AudioSource* source = sources_[i].Get();
    if (!source || !source->IsActiveAndEnabled()) continue;
    Guarded("audio", [&] { source->Advance(dt, listenerPaused_); });
  }
}

}  // namespace Engine
