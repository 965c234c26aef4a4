#pragma once
// Where sources send what they are asked to do. The null backend records
// the requests; a device backend would play them.

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;

struct AudioCommand {
  // Volume: the playing clip's volume or mute changed (fades send one a
  // frame); one-shots keep the volume they started with.
  enum class Kind { Play, Stop, Pause, UnPause, OneShot, Finished, Volume };
  Kind kind = Kind::Play;
  int source = 0;      // instance id of the audio source
  std::string clip;    // empty for Stop, Pause and UnPause of a source without clip
  // The clip itself, for one made at run time (decoded audio) that no file
  // holds; weak, so a recorded command keeps no sound in memory.
  std::weak_ptr<const AudioClip> clipObject;
  float length = 0;    // the clip's length in the clip table, seconds (0 when unknown)
  float volume = 1;    // the source's volume (times the scale, for one-shots)
  float pitch = 1;
  bool loop = false;
  bool mute = false;
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  virtual void Submit(const AudioCommand& command) = 0;
};

class NullAudioBackend final : public IAudioBackend {
 public:
  void Submit(const AudioCommand& command) override { log_.push_back(command); }
  const std::vector<AudioCommand>& Log() const { return log_; }
  void Clear() { log_.clear(); }

 private:
  std::vector<AudioCommand> log_;
};

}  // namespace Engine
