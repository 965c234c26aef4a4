#pragma once
// A sound by name with its length in seconds. Clips are content: the audio
// system's clip table holds their lengths, so that sources know when a
// sound that does not loop has ended.

#include <memory>
#include <string>

namespace Engine {

class AudioClip {
 public:
  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length < 0 ? 0 : length) {}
  // Clips made at run time carry their samples (DecodedAudioClip).
  virtual ~AudioClip() = default;
  static std::shared_ptr<AudioClip> Create(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), length);
  }
  // The clip of that name from the running runtime's clip table; a name the
  // table does not know gives a clip of length 0.
  static std::shared_ptr<AudioClip> Find(const std::string& name);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }

 private:
  std::string name_;
  float length_;
};

}  // namespace Engine
