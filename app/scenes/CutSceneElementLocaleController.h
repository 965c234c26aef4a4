#pragma once
// Picks the face of a cutscene element at its first frame: in English the
// artwork with its English lettering, in every other language the localized
// text meshes, with the speech bubble recoloured to suit them. Empty lists
// and an absent bubble are skipped.
// Main thread.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class CutSceneElementLocaleController final : public Engine::Behaviour {
 public:
  static constexpr const char* EnglishLanguage = "English";

  // --- content, set by the scene's builder ---
  // Renderers (sprites, text renderers) of the artwork with English text.
  std::vector<Engine::Handle<Engine::Behaviour>> EnglishGraphics;
  // Renderers of the localized texts.
  std::vector<Engine::Handle<Engine::Behaviour>> OthersText;
  Engine::Color otherBubbleColor = Engine::Color::white();
  Engine::Handle<Engine::Sprite> bubble;

 protected:
  void Start() override;
};

}  // namespace Quenthal
