#pragma once
// Holds the game's main font, set by the scene's builder. Instance is set
// when created and cleared when destroyed. Main thread.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Engine {
class Font;
}

namespace Quenthal {

class FontManager final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<FontManager> {
 public:
  FontManager() = default;

  std::shared_ptr<::Engine::Font> mainFont;

 private:
};

}  // namespace Quenthal
