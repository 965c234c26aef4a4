/*
 * Keeps the playback state of a sound and reports changes to the backend as commands. Nothing
 * comes back from the backend: Advance counts time itself, and the clip's length decides when a
 * sound has ended. playing_ stays set during a pause, with paused_ beside it, so that UnPause goes
 * on from the same position. Commands are sent after the state has changed.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace Engine {

AudioSource::AudioSource() : system_(&AudioSystem::Install(Runtime::Require())) { system_->Register(*this); }

void AudioSource::SetVolume(float volume) {
  const float kept = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
  // Compared after clamping, so a fade that pushes past a limit sends nothing more.
  if (kept == volume_) return;
  volume_ = kept;
  if (playing_) Send(AudioCommand::Kind::Volume, clip_, volume_);
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  if (playing_) Send(AudioCommand::Kind::Volume, clip_, volume_);
}

void AudioSource::Send(AudioCommand::Kind kind, const std::shared_ptr<AudioClip>& clip, float volume) const {
  AudioCommand c;
  c.kind = kind;
  c.source = GetInstanceID();
  if (clip) {
    c.clip = clip->Name();
    c.length = clip->Length();
    c.clipObject = clip;
  }
  c.volume = volume;
  c.pitch = pitch_;
  c.loop = kind == AudioCommand::Kind::Play && loop_;
  c.mute = mute_;
  system_->Backend().Submit(c);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  if (playing_ || !oneShots_.empty()) Stop();
}

void AudioSource::Play() {
  if (!clip_) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  Send(AudioCommand::Kind::Play, clip_, volume_);
}

void AudioSource::Stop() {
  // Read before the state is cleared, so stopping a silent source sends no command.
  const bool wasSounding = playing_ || !oneShots_.empty();
  playing_ = false;
  paused_ = false;
  time_ = 0;
  oneShots_.clear();
  if (wasSounding) Send(AudioCommand::Kind::Stop, clip_, volume_);
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  Send(AudioCommand::Kind::Pause, clip_, volume_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  Send(AudioCommand::Kind::UnPause, clip_, volume_);
}

bool AudioSource::IsPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }

void AudioSource::SetTime(float seconds) {
  // Without a clip the position can only be 0.
  const float length = clip_ ? clip_->Length() : 0.0f;
  time_ = seconds < 0 ? 0 : (seconds > length ? length : seconds);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  // The audio system advances only active and enabled sources; a one-shot added to another would
  // not run down, and IsPlaying would stay true.
  if (!clip || !IsActiveAndEnabled()) return;
  oneShots_.push_back({clip, clip->Length()});
  Send(AudioCommand::Kind::OneShot, clip, volume_ * volumeScale);
}

void AudioSource::Advance(float dt, bool listenerPaused) {
  if (listenerPaused && !ignoreListenerPause_) return;
  // The sign of the pitch is ignored. At pitch 2 a 3 s clip ends after 1.5 s; at pitch 0 time
  // stands still and it does not end.
  const float step = dt * std::fabs(pitch_);
  // Counted ahead of the paused check, so Pause holds the clip but not the one-shots.
  for (Voice& v : oneShots_) v.remaining -= step;
  std::erase_if(oneShots_, [](const Voice& v) { return v.remaining <= 0; });
  if (!playing_ || paused_ || !clip_) return;
  const float length = clip_->Length();
  time_ += step;
  // A clip of length 0, such as one the table does not know, finishes on its first advance unless
  // it loops.
  if (time_ < length) return;
  if (loop_) {
    // Keeps the overshoot so loops do not drift: length 2 and time 2.25 go on at 0.25. fmod by 0
    // would give NaN.
    time_ = length > 0 ? std::fmod(time_, length) : 0.0f;
    return;
  }
  playing_ = false;
  time_ = 0;
  Send(AudioCommand::Kind::Finished, clip_, volume_);
}

}  // namespace Engine
