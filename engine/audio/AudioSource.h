#pragma once
// A sound player on an object: a clip, looping, volume, pitch, mute; play,
// stop, pause and unpause, and one-shots that play over whatever it plays.
// A clip that does not loop stops by itself after its length (divided by
// the pitch). Switching the source off or deactivating its object stops it.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class AudioSystem;

class AudioSource final : public Behaviour {
 public:
  AudioSource();

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float Volume() const { return volume_; }
  // Kept within 0..1; a change reaches the clip that plays at once.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  bool IgnoreListenerPause() const { return ignoreListenerPause_; }
  void SetIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }

  // Plays the clip from its start (restarting it when it plays already).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // True while the clip or a one-shot sounds (not while paused).
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // Position in the clip, seconds.
  float Time() const { return time_; }
  void SetTime(float seconds);
  // Plays a clip once over the current sound at volume x scale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

  // Driven by the audio system.
  void Advance(float realDeltaTime, bool listenerPaused);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float remaining;
  };
  void Send(AudioCommand::Kind kind, const std::shared_ptr<AudioClip>& clip, float volume) const;

  AudioSystem* system_;
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool ignoreListenerPause_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  std::vector<Voice> oneShots_;
};

}  // namespace Engine
