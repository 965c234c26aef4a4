#pragma once
// Holds the game's main font, set by the scene's builder. Instance is set
// when created and cleared when destroyed. Main thread.

#include <memory>

#include "engine/core/Behaviour.h"

namespace Engine {
class Font;
}

namespace Quenthal {

class FontManager final : public ::Engine::Behaviour {
 public:
  static FontManager* Instance() { return instance_; }

  FontManager() { instance_ = this; }
  ~FontManager() override {
    if (instance_ == this) instance_ = nullptr;
  }

  std::shared_ptr<::Engine::Font> mainFont;

 private:
  static inline FontManager* instance_ = nullptr;
};

}  // namespace Quenthal
