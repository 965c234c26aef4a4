#pragma once
// Plays the voice line of a cutscene's text panel each time the panel is
// enabled: the clip "Audio/Cutscenes/{key}" of the key its typewriter label
// writes, loaded on first use and kept, played once on the voice channel
// without bringing the music back (the cutscene's end does that).
//
// Rules it keeps:
//   - The remote switch "_GAME_NO_VOICE_OVER" silences every panel.
//   - A key without a clip is logged with the path it was looked for at,
//     and the panel shows without sound.
// Main thread.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class AudioClip;
}  // namespace Engine

namespace Quenthal {

class TextMeshWriter;

class AutoPlayVO final : public Engine::Behaviour {
 public:
  static constexpr const char* ClipFolder = "Audio/Cutscenes/";

  // The panel's typewriter label; its localeKeyOnEnable names the line.
  Engine::Handle<TextMeshWriter> textComponent;
  // The voice clip; loaded from the label's key when not set.
  std::shared_ptr<Engine::AudioClip> audio;

  // The clip of a sound file at that resource path (".ogg" or ".wav"), or
  // none when there is no such file.
  static std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& path);

 protected:
  void OnEnable() override;
};

}  // namespace Quenthal
