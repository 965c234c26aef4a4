#pragma once
// The game's built-in clip table (resources/Audio/clips.json, its format
// documented beside it): each clip's length, and which clips are the music,
// the click and the effects. Apply puts the lengths into the audio system and
// the clips into the audio manager's content fields. A table that breaks a
// rule of the format is refused whole, with the reason.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Forward.h"

namespace Engine {
class AudioSystem;
}

namespace Quenthal {

struct AudioClipTable {
  static constexpr const char* ResourcePath = "Audio/clips";

  struct Clip {
    std::string name;
    float length = 0;
  };
  std::vector<Clip> clips;
  std::string menuMusic;
  std::string cutSceneResurrectionMusic;
  std::string bossMusic;
  std::string worldBossMusic;
  std::vector<std::string> gameMusic;
  std::string click;
  std::vector<std::string> effects;

  // Nothing, with the reason in `error`, when the text is not a valid table.
  static std::optional<AudioClipTable> Parse(std::string_view text, std::string& error);
  // The shipped table.
  static std::optional<AudioClipTable> LoadBuiltIn(std::string& error);

  void Apply(Engine::AudioSystem& audio, VARNAudioManager& manager) const;
};

}  // namespace Quenthal
