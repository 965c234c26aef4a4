#pragma once
// The audio of one runtime: the clip length table, the listener's volume and
// pause, the backend, and the clock of every source (sounds run on real
// frame time, not game time, so a paused game keeps its music).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"

namespace Engine {

class AudioSource;
class Runtime;

class AudioSystem final : public FrameSystem {
 public:
  explicit AudioSystem(Runtime& runtime);
  static AudioSystem& Install(Runtime& runtime);

  void OnRender() override;

  // Clip lengths by name; FindClip gives one shared clip per name.
  void SetClipLength(const std::string& name, float seconds);
  std::shared_ptr<AudioClip> FindClip(const std::string& name);

  float ListenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool ListenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

  IAudioBackend& Backend() { return *backend_; }
  // The recording backend, when it is the one in use (the default).
  NullAudioBackend* Recorder() { return recorder_; }
  void SetBackend(std::unique_ptr<IAudioBackend> backend);

  void Register(AudioSource& source);

 private:
  Runtime& runtime_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
  std::unique_ptr<IAudioBackend> backend_;
  NullAudioBackend* recorder_ = nullptr;
  std::vector<Handle<AudioSource>> sources_;
};

}  // namespace Engine
