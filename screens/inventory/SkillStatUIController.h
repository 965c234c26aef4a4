#pragma once
// One stat row of a skill: icon, label and value; a skill not bought yet
// shows "..." and the whole row faded to alpha 0.25. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
class TextMesh;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class SkillStatUIController final : public ::Engine::Behaviour {
 public:
  static constexpr float NotBoughtAlpha = 0.25f;

  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> Label;
  ::Engine::Handle<::Engine::TextMesh> Value;
  ::Engine::Handle<::Engine::Sprite> Icon;

  // `sprite` names a picture of the icon's collection; `label` is a text key.
  void Setup(const std::string& sprite, const std::string& label, const std::string& labelValue, int32_t skillLevel,
             float scale);
};

}  // namespace Quenthal
