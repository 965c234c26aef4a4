#pragma once

namespace Engine {

// The ear of the game: a master volume and a pause for every source that
// does not ignore it. Acts on the running runtime's audio system.
class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float volume);
  static bool Pause();
  static void SetPause(bool paused);
};

}  // namespace Engine
