#pragma once
// A level shown as a row of dots, with minus and plus buttons (the options
// screen's music and sound levels). Dot i shows exactly when i < level; the
// buttons step by one between 0 and the number of dots; every change calls
// SetVolumeCallback with the new level. The buttons are bound while enabled.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"

namespace Engine {
class UIItem;
}

namespace Quenthal {

class ValueDotsController final : public ::Engine::Behaviour {
 public:
  std::function<void(int32_t)> SetVolumeCallback;
  std::vector<::Engine::Handle<::Engine::GameObject>> ActiveObjects;
  ::Engine::Handle<::Engine::UIItem> buttonDeacrease;
  ::Engine::Handle<::Engine::UIItem> buttonIncrease;

  int32_t Volume() const { return volume; }
  void SetVolume(int32_t value) { setVolume(value); }

  void setVolume(int32_t value);
  // A decimal integer; any other text leaves the level as it is.
  void setVolumeWithParameter(const std::string& value);
  void increaseVolume();
  void decreaseVolume();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int32_t volume = 0;
};

}  // namespace Quenthal
